-- The station. The room's code works in metres, in the room's own axes, so its numbers are places of the room:
--
--   upper deck   floor y 2.4; x -14.5..-4.5, z -3.5..5.5. North: the wall monitor over the power desk, the planet
--                stand, and the elevator in the north-west corner, whose reader takes the card at (-12.6, 3.2, 4.3).
--                East: the card monitor, the locker, the moon lamps. South: the stand light, the clock monitor and
--                the Roman-numeral case, under windows onto space.
--   hangar       floor y -29.95, 32.35 m below; the mouse's stage at y -28.89; x -30..-8, z -31..12. The elevator
--                arrives at the east end. The mouse
--                stands at (-19.6, 9.2), the moon ornament beside it; the work machine waits in its pit at
--                (-23.4, -1.5), nose west, over a tunnel that leads out through the west wall; the rocket bay lies to
--                the south behind the hangar door, with the rocket at (-27.3, -23.2) under the ceiling gate.
--   space        the machine turns about (-40.05, -27.15, -1.51), seen through the hangar's west window.
--   cockpit      the rocket's inside, floor y -41.19, round the mouse's seat at (-25.6, -30.1); the endings are
--                played before a planet sky at z -46, round (-9, -38, -34).
local _ENV = require "kit.room.words"
local space_art = require "art.space"

the.DECK, the.HANGAR, the.COCKPIT = 2.4, -29.95, -41.192
-- The mouse's own floor in the hangar: a stage over the work floor, as high as the catapult carries the mouse.
the.STAGE = -28.89
the.WALL, the.PANEL, the.TRIM, the.TEAL, the.ORANGE = "#e3e7ee", "#cdd4df", "#8d99ab", "#2aa79b", "#f08a24"
the.NAVY = "#23305a"

-- Panels with seams and rivets, for the station's walls.
local function panels(ground, seam)
    return { tile = 1.2, picture = svg { size = { 128, 128 }, density = 4,
        svg.rect { width = 128, height = 128, fill = ground },
        svg.rect { x = 3, y = 3, width = 122, height = 122, rx = 6, fill = "none", stroke = seam, stroke_width = 3 },
        svg.circle { cx = 12, cy = 12, r = 2.4, fill = seam }, svg.circle { cx = 116, cy = 12, r = 2.4, fill = seam },
        svg.circle { cx = 12, cy = 116, r = 2.4, fill = seam }, svg.circle { cx = 116, cy = 116, r = 2.4, fill = seam },
    } }
end
the.panels = panels("#f0ebe2", "#d5cab8")
the.floor_tiles = { tile = 1, picture = svg { size = { 128, 128 }, density = 4,
    svg.rect { width = 128, height = 128, fill = "#56627a" },
    svg.rect { x = 4, y = 4, width = 120, height = 120, rx = 8, fill = "#6a778f" },
    svg.path { d = "M20 64H108M64 20V108", stroke = "#5b6780", stroke_width = 5 } } }

-- A wall of panels from `a` to `b` (x and z), `height` tall from `y`, facing the side that turns left of a to b.
function the.wall(a, b, y, height, pattern, o)
    o = o or {}
    local dx, dz = b[1] - a[1], b[2] - a[2]
    local length = math.sqrt(dx * dx + dz * dz)
    local yaw = math.deg(math.atan(dx, dz)) - 90
    local p = pattern or the.panels
    return group { at = { (a[1] + b[1]) / 2, y, (a[2] + b[2]) / 2 }, rot = { 0, yaw, 0 }, shadow = false,
        shape.plane { size = { length, height }, at = { 0, height / 2, 0 }, picture = p.picture, tile = p.tile },
        shape.box { size = { length, 0.14, 0.06 }, on = { 0, 0, -0.03 }, color = the.TRIM },
        shape.box { size = { length, 0.08, 0.05 }, at = { 0, height - 0.04, -0.02 }, color = the.TRIM },
        o.stripe and shape.box { size = { length, 0.1, 0.02 }, at = { 0, o.stripe, -0.01 }, color = the.TEAL,
            glow = 0.3 },
    }
end

-- A floor of tiles from corner `a` to corner `b`, at height y.
function the.floor(a, b, y, pattern)
    local p = pattern or the.floor_tiles
    return shape.plane { size = { b[1] - a[1], b[2] - a[2] }, at = { (a[1] + b[1]) / 2, y, (a[2] + b[2]) / 2 },
        rot = { 90, 0, 0 }, picture = p.picture, tile = p.tile, gloss = 0.3, shadow = false }
end
function the.ceiling(a, b, y, tint)
    return shape.plane { size = { b[1] - a[1], b[2] - a[2] }, at = { (a[1] + b[1]) / 2, y, (a[2] + b[2]) / 2 },
        rot = { -90, 0, 0 }, color = tint or "#dfe4ec", glow = 0.45, shadow = false }
end

-- A window onto space: a frame on the wall, stars behind it.
function the.space_window(width, height, seed)
    return group { shadow = false,
        shape.plane { size = { width, height }, at = { 0, 0, 0.02 }, picture = space_art.stars(seed, 256, 70),
            glow = 0.9 },
        shape.extrude { outline = outline.rect(width + 0.24, height + 0.24, 0.12), holes = { outline.rect(width,
            height, 0.1) }, depth = 0.12, color = the.TRIM, gloss = 0.5 },
        shape.box { size = { 0.06, height, 0.05 }, at = { 0, 0, -0.02 }, color = the.TRIM },
    }
end

-- A warning lamp that blinks on and off for good, as the station's lamps do.
function the.beacon(name, at, tint)
    local lamp = node { name = "Lamp",
        shape.sphere { radius = 0.07, color = tint or "#ff5a3c", glow = 1, shadow = false } }
    return node { name = name, at = at,
        shape.cylinder { radius = 0.06, height = 0.05, on = { 0, -0.07, 0 }, color = "#5b6478" }, lamp,
        anim.animator { anim.state { "Blink", loop = true, length = 0.8,
            anim.active(lamp, { [0] = true, [0.4] = false, [0.8] = true }, "step") } } }
end

the.CharaObj = room:add(node { name = "CharaObj" })
the.HirakiObj = room:add(node { name = "HirakiObj" })

room:light { sky = "#e8ecff", ground = "#b0a89a", ambient = 0.6, key = "#ffeed8", keyStrength = 0.75, vignette = 0.25 }
room:music(require "music")

-- The upper deck's shell. The elevator's wall cuts off the north-west corner.
the.deck = room:add(node { name = "Deck", detail = 0.7 })
local D = the.DECK
the.ELEVATOR_WALL = { { -14.5, 1.53 }, { -11.89, 5.5 } }
the.deck:add(
    the.floor({ -14.5, -3.5 }, { -4.5, 5.5 }, D),
    the.ceiling({ -14.5, -3.5 }, { -4.5, 5.5 }, D + 3.2),
    the.wall({ -11.89, 5.5 }, { -4.5, 5.5 }, D, 3.2, nil, { stripe = 1.0 }),
    the.wall({ -4.5, 5.5 }, { -4.5, -3.5 }, D, 3.2, nil, { stripe = 1.0 }),
    the.wall({ -4.5, -3.5 }, { -14.5, -3.5 }, D, 3.2, nil, { stripe = 1.0 }),
    the.wall({ -14.5, -3.5 }, { -14.5, 1.53 }, D, 3.2, nil, { stripe = 1.0 }),
    -- The elevator's wall, with the doorway at two metres along it.
    (function()
        local a, along = the.ELEVATOR_WALL[1], { 0.549, 0.836 }
        local function at(t) return { a[1] + along[1] * t, a[2] + along[2] * t } end
        local tint = panels("#d5dbe5", "#aab4c3")
        return { the.wall(at(0), at(1.25), D, 3.2, tint), the.wall(at(2.75), at(4.75), D, 3.2, tint),
            the.wall(at(1.25), at(2.75), D + 2.5, 0.7, tint) }
    end)()
)
-- Ceiling lamps.
the.deck:add(group { shadow = false, times(3, function(i)
    return shape.box { size = { 1.6, 0.05, 0.3 }, at = { -12 + i * 2.2, D + 3.17, 1 }, color = "#fffbe8", glow = 1 }
end) })

-- The hangar, with pits in its floor for the work machine and the rocket.
the.hangar = room:add(node { name = "Hangar", detail = 0.6 })
local H, TOP = the.HANGAR, the.HANGAR + 12
local steel = panels("#e2ddd3", "#bdb4a5")
the.hangar:add(
    the.floor({ -30, 0.4 }, { -8, 12 }, H), the.floor({ -30, -20.7 }, { -8, -3.8 }, H),
    the.floor({ -30, -31 }, { -8, -25.7 }, H), the.floor({ -24.5, -25.7 }, { -8, -20.7 }, H),
    the.floor({ -22.2, -3.8 }, { -8, 0.4 }, H), the.floor({ -30, -3.8 }, { -25.6, 0.4 }, H),
    the.wall({ -8, 12 }, { -8, -31 }, H, 12, steel, { stripe = 1.2 }),
    the.wall({ -30, 12 }, { -8, 12 }, H, 12, steel, { stripe = 1.2 }),
    the.wall({ -8, -31 }, { -30, -31 }, H, 12, steel, { stripe = 1.2 }),
    the.wall({ -30, -31 }, { -30, -5 }, H, 12, steel, { stripe = 1.2 }),
    the.wall({ -30, 2 }, { -30, 12 }, H, 12, steel, { stripe = 1.2 }),
    the.wall({ -30, -5 }, { -30, 2 }, H + 6, 6, steel),
    the.ceiling({ -30, -15 }, { -8, 12 }, TOP, "#c6cdd8"),
    the.ceiling({ -22.5, -31 }, { -8, -15 }, TOP, "#c6cdd8"),
    the.ceiling({ -30, -31 }, { -22.5, -15 }, TOP + 3, "#0c1230"),
    -- The sides of the well over the rocket, up to where the gate opens.
    the.wall({ -22.5, -31 }, { -22.5, -15 }, TOP, 3, steel), the.wall({ -22.5, -15 }, { -30, -15 }, TOP, 3, steel),
    the.wall({ -22.5, -31 }, { -30, -31 }, TOP, 3, steel), the.wall({ -30, -31 }, { -30, -15 }, TOP, 3, steel),
    group { shadow = false, times(4, function(i)
        return shape.box { size = { 6, 0.08, 0.4 }, at = { -19, TOP - 0.05, 12 - i * 8 }, color = "#fffbe8", glow = 1 }
    end) }
)
-- The big window of the west wall, onto space, over the machine's tunnel.
the.hangar:add(group { at = { -29.98, H + 2.9, -1.5 }, rot = { 0, -90, 0 }, the.space_window(6.6, 5.4, 11) })
-- The pit of the machine and the rocket's launch pit, and their walls.
the.hangar:add(group { color = "#5b6478", shadow = false,
    shape.box { size = { 3.4, 3, 0.1 }, on = { -23.9, H - 3, 0.45 } },
    shape.box { size = { 3.4, 3, 0.1 }, on = { -23.9, H - 3, -3.85 } },
    shape.box { size = { 0.1, 3, 4.3 }, on = { -22.15, H - 3, -1.7 } },
    shape.box { size = { 3.4, 0.1, 4.3 }, on = { -23.9, H - 3, -1.7 } },
    shape.box { size = { 5.5, 0.1, 5 }, on = { -27.27, H - 1.6, -23.2 } },
    shape.box { size = { 0.1, 1.6, 5 }, on = { -24.5, H - 1.6, -23.2 } },
    shape.box { size = { 5.5, 1.6, 0.1 }, on = { -27.27, H - 1.6, -20.7 } },
})

-- The sky round the station: stars far off on every side of the space outside the west window.
room:add(node { name = "Sky", group { shadow = false, glow = 1,
    shape.plane { size = { 80, 60 }, at = { -75, -27, -1.5 }, rot = { 0, -90, 0 },
        picture = space_art.stars(5, 512, 220),
        tile = 20 },
    shape.sphere { radius = 5, at = { -66, -16, 14 }, color = "#e0a060" },
    shape.sphere { radius = 1.4, at = { -64, -34, -18 }, color = "#c7d1e0" },
} })
