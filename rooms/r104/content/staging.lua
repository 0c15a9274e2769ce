-- How the room frames its compartments and its locks.
local _ENV = require "kit.room.words"

local staging = {}

-- A picture lying face up.
function staging.flat(picture, size, at)
    return shape.decal { picture = picture, size = size, at = at, rot = { 90, 0, 0 } }
end

-- A view into the compartment of a cupboard, `width` metres across.
function staging.inside(cubby, width)
    return front_view(cubby, { 0, 0.13, -0.2 }, { width, 0.4, 0.1 }, { pitch = 20, fov = 52 })
end

-- The kit's own view of a lock would stand behind the table.
function staging.lock_view(the_lock)
    return facing(the_lock.model,
        { fov = 62, margin = 0.08, safe = { left = -300, right = 300, bottom = -220, top = 380 } })
end

return staging
