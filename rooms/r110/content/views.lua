-- The four views of the house, and the ways from them to each place.
local _ENV = require "kit.room.words"

local function wide(at, look)
    return camera { at = at, look = look, fov = 64 }
end

room:screen(100, { view = wide({ 0.2, 1.45, -1.6 }, { 0.2, 0.95, 2.2 }), left = 400, right = 200 })
room:screen(200, { view = wide({ 1.8, 1.45, 0.0 }, { 4.9, 0.95, -0.6 }), left = 100, right = 300 })
room:screen(300, { view = wide({ -1.0, 1.45, 1.2 }, { -1.0, 0.9, -2.4 }), left = 200, right = 400 })
room:screen(400, { view = wide({ -1.8, 1.45, 0.1 }, { -6.3, 0.95, 0.9 }), left = 300, right = 100 })

room:tile { view = 100 }
room:ending { view = 100 }
