-- The title's tile and the clear picture.
local _ENV = require "kit.room.words"

room:tile { view = camera { on = the.house.north, at = { 0.4, 1.2, -3.2 }, look = { 0, 1.0, 0 }, fov = 48 } }
room:ending { view = 131, pose = the.clear_pose }
