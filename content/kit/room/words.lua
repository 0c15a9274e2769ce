-- The environment of a room's files: `local _ENV = require "kit.room.words"`.
local messages = require "kit.room.messages"
local sight = require "kit.room.sight"
local util = require "kit.room.util"

local words = util.joined("room word", require "kit.room.play", {
    the = util.strict({}, "shared thing"),
    spot = require "kit.room.spots",
    turning_key = require "kit.room.turning_key",
    send = messages.send,
    facing = sight.facing,
    region = sight.region,
    -- What a photo note takes in, as a `safe` for the view of a clue. It leaves room for a lock's OK below it, too.
    PHOTO_AREA = { left = -310, right = 310, bottom = -227, top = 445 },
})

-- Locks and hint pages are written in this language too, so they are loaded only when first named.
local function look_up(_, name)
    if name == "lock" then
        return require "kit.lock"
    end
    return rawget(_G, name) or require("kit.hint").words[name] or _G[name]
end

return setmetatable(words, { __index = look_up, __newindex = _G })
