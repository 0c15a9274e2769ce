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
    front_view = sight.front_view,
    region = sight.region,
    -- What a photo note takes in, as a `safe` for the view of a clue. It leaves room for a lock's OK below it, too.
    PHOTO_AREA = { left = -310, right = 310, bottom = -227, top = 445 },
})

-- The parts of the kit that a room's files use most, each by the name that they give it. Locks and hint pages are
-- written in this language too, so all are loaded only when first named.
local KIT = { lock = "kit.lock", options = "kit.options", palette = "kit.palette", props = "kit.props",
    furniture = "kit.furniture", parts = "kit.furniture.parts", interior = "kit.interior", fixed = "kit.room.fixed",
    effects = "kit.effects", mouse = "kit.mouse", japan = "kit.japan", ui = "kit.ui" }
-- And the two makers of lists that most of them use.
local OPTIONS = { both = true, times = true }

local function look_up(_, name)
    if KIT[name] then
        return require(KIT[name])
    elseif OPTIONS[name] then
        return require("kit.options")[name]
    end
    return rawget(_G, name) or require("kit.hint").words[name] or _G[name]
end

return setmetatable(words, { __index = look_up, __newindex = _G })
