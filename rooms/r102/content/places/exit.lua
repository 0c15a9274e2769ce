-- The street door, with a poster on its glass.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local colors = require "colors"
local decor = require "art.decor"

local W, H = the.doorway.width, the.doorway.height

the.entrance = the.south:add(group { at = { the.doorway.x, 0, 0 }, color = colors.cream,
    both(function(x) return shape.box { size = { 0.1, H, 0.2 }, on = { x * (W / 2 + 0.04), 0, 0.05 } } end),
    shape.box { size = { W + 0.26, 0.12, 0.22 }, on = { 0, H - 0.01, 0.05 } },
    shape.lathe { smooth = true, at = { 0, H + 0.13, -0.13 }, material = palette.brass,
        profile = { { 0.06, 0, sharp = true }, { 0.042, 0.03 }, { 0.032, 0.08 }, { 0, 0.1 } } },
    shape.tube { radius = 0.011, material = palette.iron,
        path = { { 0, H + 0.22, -0.13 }, { 0, H + 0.31, -0.08 }, { 0, H + 0.27, 0 } } },
    shape.extrude { outline = outline.rect(0.17, 0.26, 0.05), depth = 0.024, at = { 0, H + 0.24, -0.01 },
        color = colors.walnut },
    furniture.rug { at = { 0, 0, -0.42 }, size = { 0.9, 0.55 }, round = false,
        colors = { colors.walnut, colors.crema } } })
the.south:add(group { at = { the.doorway.x, 0, 0 }, shadow = false, glow = 0.9,
    shape.plane { size = { 5, 3.67 }, at = { 0.4, 1.4, 1.7 }, picture = decor.street },
    shape.plane { size = { 5, 1.6 }, at = { 0.4, -0.005, 0.94 }, rot = { 90, 0, 0 }, color = "#e4d8c2" } })

the.keyhole = group { at = { -W / 2 + 0.09, 0.92, -0.034 }, color = colors.ink,
    shape.extrude { outline = outline.circle(0.013), depth = 0.002 },
    shape.extrude { outline = { { 0, 0.01 }, { 0.012, -0.035 }, { -0.012, -0.035 } }, depth = 0.002 } }
the.door_handle = group { at = { -W / 2 + 0.09, 0.97, -0.025 }, material = palette.brass,
    shape.extrude { outline = outline.rect(0.09, 0.26, 0.04), depth = 0.016 },
    shape.extrude { outline = outline.heart(0.085), depth = 0.03, bevel = 0.012, at = { 0, 0.055, -0.05 } },
    shape.cylinder { radius = 0.012, from = { 0, 0.055, 0 }, to = { 0, 0.055, -0.04 } } }
the.door_poster = group { at = { 0, 1.52, 0.004 },
    shape.plane { size = { 0.52, 0.381 }, picture = clues.poster_from_behind, glow = 0.45 },
    options.corners(0.5, 0.36, function(x, y)
        return shape.plane { size = { 0.08, 0.03 }, at = { x, y, -0.002 }, rot = x * y > 0 and -40 or 40,
            color = "#f0cf74" }
    end) }
-- The code turns the door in the world's frame, so it hangs directly below the controller.
the.door = room:add(node { name = "Door", at = the.entrance:point { W / 2, 0, 0.04 }, group { rot = { 0, 180, 0 },
    group { at = { -W / 2, 0, 0 }, the.keyhole, the.door_handle, the.door_poster, gloss = 0.25,
        shape.extrude { outline = outline.moved(outline.rect(W, H, 0.004), 0, H / 2), depth = 0.05, bevel = 0.008,
            holes = { outline.moved(outline.arch(0.62, 0.86), 0, 1.56) }, color = colors.cherry },
        shape.box { size = { 0.6, 0.6, 0.07 }, at = { 0, 0.48, 0 }, bevel = 0.018, color = "#dd665c" },
        shape.plane { size = { 0.64, 0.88 }, at = { 0, 1.56, 0.012 }, color = "#e4f4f8", alpha = 0.3,
            shadow = false } } } })
the.flash = the.entrance:add(node { name = "Flash", active = false, at = { 0, 1.15, 0.2 },
    effects.glow { scale = 4, color = "#fff3c870" }, effects.sparkle { scale = 3, loop = true, at = { 0, 0, -0.3 } } })
the.door_open = { [the.door] = { rot = { 0, 110, 0 } } }
room:bind { m_DoorObj = room:hinge_row(the.door, the.door_open), m_FlashRoomObj = the.flash }

local function facing_door(things, o)
    o.world, o.yaw = true, 180 + (o.yaw or 0)
    return facing(things, o)
end

room:screen(510, { view = facing_door(the.door, { fov = 60, margin = 0.06, pitch = 8, yaw = 14 }), back = 500,
    spot.go(the.door_poster, 515, { pad = 16, layer = 3 }),
    spot.unlock(the.door_handle, item.last_key, { sets = event.door_unlocked, next = 511, delay = 0, pad = 24 }),
    spot.stuck(the.door, { shake = true, move = { 0.015, 0, 0 }, padlock = true, before = event.door_unlocked }),
    -- Until the key is found, the whole door, handle and all, rattles and shows the padlock.
    spot.stuck(the.door, { shake = true, padlock = true, before = event.last_key_taken, layer = 2 }),
})
room:screen(515, { view = facing(the.door_poster, { margin = 0.08 }), back = 510, glide = 0.4,
    sees = event.door_poster_seen })
room:screen(511, { view = facing(the.door_handle, { yaw = -30, pitch = 10, distance = 0.85 }), cinema = true,
    turning_key(item.last_key, { on = the.keyhole, at = { 0, 0, -0.045 }, rot = { 0, 90, -90 }, next = 512 }),
})
room:screen(512, { view = 510, cinema = true, on_arrive = "OpenDoor", leads = 513 })
room:screen(513, { view = camera { at = the.entrance:point { 0, 1.35, -0.5 }, rot = { 2, 180, 0 }, fov = 60 },
    cinema = true,
    glide = 3 })
