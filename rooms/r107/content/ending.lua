-- The title's tile and the clear picture: the mouse asleep by its mat, under the open ceiling.
local _ENV = require "kit.room.words"

room:tile { view = 100 }
room:ending { view = 900 }
