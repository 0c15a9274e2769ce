-- A picture with three faces, set in the wall. The left button turns up the birds, and the right one the bee.
local _ENV = require "kit.room.words"
local birds = require "art.birds"
local garden = require "art.garden"
local paintings = require "art.paintings"

local WIDTH, HEIGHT, SIDE = 0.8, 0.6, 0.62
local AXIS_DEPTH = WIDTH / 2 / math.sqrt(3)
local FACE_ON = { 90, 0, 0 }

local hole = the.opening.picture
local wall = the.wall.south:add(group { at = { hole.x, hole.y + hole.height / 2, 0 },
    interior.niche { size = { 0.96, 0.64, 0.72 }, at = { 0, -0.32, 0.002 }, color = "#4a3428" } })

local function face(picture, yaw)
    return group { rot = { 0, yaw, 0 },
        shape.plane { size = { WIDTH, HEIGHT }, at = { 0, 0, -AXIS_DEPTH }, picture = picture, glow = 0.15 } }
end
local prism = node { name = "Picture", face(paintings.cottage, 0), face(birds.picture, 120),
    face(garden.picture, -120) }
wall:add(node { name = "PictureAxis", at = { 0, 0, AXIS_DEPTH }, prism })
the.picture = wall:add(group { gloss = 0.4,
    shape.extrude { outline = outline.rect(0.96, 0.76, 0.02), holes = { outline.rect(0.83, 0.63, 0.004) }, depth = 0.07,
        bevel = 0.014, color = palette.walnut },
    shape.extrude { outline = outline.rect(0.85, 0.65, 0.004), holes = { outline.rect(WIDTH, HEIGHT + 0.004, 0.002) },
        depth = 0.04, bevel = 0.006, material = palette.brass } })

-- A place on whichever face shows, from the corner of its picture.
function the.in_picture(place, size)
    local at = vec(place[1] - 160, 120 - place[2], 0) * (WIDTH / 320)
    return region { on = the.picture, at = at, size = { size, size, 0 } }
end

-- The code colours the shade.
local function lamp(name, x)
    wall:add(group { at = { x, 0.08, 0 }, material = palette.brass,
        shape.ellipsoid { size = { 0.07, 0.11, 0.03 } },
        shape.tube { radius = 0.008, path = { { 0, 0, 0 }, { 0, -0.03, -0.05 }, { 0, 0, -0.09 }, { 0, 0.1, -0.09 } } },
        shape.cylinder { radius = 0.012, top = 0.03, height = 0.018, on = { 0, 0.02, -0.09 } },
        shape.torus { radius = 0.08, thickness = 0.01, at = { 0, 0.08, -0.09 } },
        shape.torus { radius = 0.042, thickness = 0.01, at = { 0, 0.2, -0.09 } } })
    return wall:add(node { name = name, at = { x, 0.16, -0.09 },
        shape.cylinder { radius = 0.08, top = 0.042, height = 0.12, on = { 0, 0, 0 }, color = "#ffffff",
            glow = 0.6 } })
end

-- Empty, it shows a shadow of the button that belongs in it.
local function socket(x, tint, creature)
    return wall:add(group { at = { x, -0.17, 0 },
        shape.cylinder { radius = 0.082, height = 0.024, rot = FACE_ON, material = palette.brass },
        shape.cylinder { radius = 0.064, height = 0.026, rot = FACE_ON, color = color(tint):darker(0.45) },
        shape.decal { picture = creature, size = 0.066, at = { 0, 0.002, -0.013 }, alpha = 0.4 },
        the.pins(function(at)
            return shape.cylinder { radius = 0.009, height = 0.028, at = at, rot = FACE_ON, color = palette.ink }
        end) })
end

local function button(name, x, tint, creature)
    return wall:add(node { name = name, at = { x, -0.17, -0.017 },
        group { at = { 0, 0, -0.01 }, the.push_button(tint, creature) } })
end

local PINK, BLUE = "#f07ad8", "#4f97fa"
local left_socket, right_socket = socket(-SIDE, PINK, birds.singer), socket(SIDE, BLUE, garden.bee)
local left = button("r101_wall_buttonL", -SIDE, PINK, birds.singer)
local right = button("set_item_button", SIDE, BLUE, garden.bee)
the.picture_buttons = { left = left, right = right_socket }

room:bind { m_PictureObj = prism, m_SetItemButtonObj = right,
    m_LampL_Renderer = lamp("LampL", -SIDE), m_LampR_Renderer = lamp("LampR", SIDE) }

room:screen(501, { view = facing({ the.picture, left_socket, right_socket }, { margin = 0.06 }), back = 100,
    glide = true,
    C.Screen501 {},
    spot.go(the.picture, 503),
    spot.tap(left, "OnLeftButton", { sets = event.birds_shown, pad = 14 }),
    spot.tap(right_socket, "OnRightButton", { sets = event.arrows_shown, pad = 14,
        leads = { { 502, when = no(happened(event.button_set)) } } }),
})
room:screen(502, { view = facing(right_socket, { yaw = 12, pitch = 8, margin = 0.55 }), back = 501, glide = true,
    spot.use(right_socket, item.button, { sets = event.button_set, send = "DispSetItemButton", next = 501, delay = 0.8,
        cinema = true }),
})
-- Seen a little from below, so that the bird house stays clear of the back button.
room:screen(503, { view = facing(the.picture, { pitch = -14, margin = 0.02 }), back = 501, glide = true })
