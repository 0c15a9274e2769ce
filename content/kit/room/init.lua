-- The language in which rooms are written; docs/rooms.md is its manual. A package holds one room, so this module
-- and the words of words.lua speak of that one.
local Room = require "kit.room.room"
local names = require "kit.room.names"
local words = require "kit.room.words"

local kit = {}

function kit.cook(o)
    check_options(o, "number names files version controller item_controller zoom_board clear_canvas", "a room")
    local room = Room.new(o)
    local event, item = names.read(read_file(o.names))
    rawset(words, "room", room)
    rawset(words, "event", event)
    rawset(words, "item", item)
    for _, file in ipairs(o.files) do
        require(file)
    end
    room:finish()
end

return kit
