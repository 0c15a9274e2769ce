-- The board of lettered targets at the end of the garden, and the shuriken that are thrown at it.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local palette = japan.palette

the.board = the.garden:add(node { name = "Mato", at = { 0, 1.15, 5.2 },
    times(6, function(i)
        return shape.box { size = { 1.55, 0.165, 0.04 }, at = { 0, (i - 3.5) * 0.167, 0.045 },
            color = color(palette.pale_wood):darker(i % 2 * 0.1) }
    end),
    both(function(side)
        return shape.cylinder { radius = 0.045, height = 1.75, on = { side * 0.8, -1.15, 0.05 },
            color = palette.timber }
    end),
    shape.box { size = { 1.85, 0.06, 0.26 }, at = { 0, 0.6, 0.03 }, color = "#3f6b62", shadow = false } })
the.board:add(shape.decal { picture = art.target, size = 0.24, at = { 0, 0.75, 0 } })

-- The code throws along a line at 120 degrees to its z axis.
local UNIT = 0.4
local HITS = { { -25.354, 0.95, -6.272 }, { -25.341, 1.73, -6.355 }, { -25.048, 0.654, -6.856 },
    { -24.184, 1.039, -8.358 }, { -24.42, 1.936, -7.939 } }
the.throws = fixed.rig { name = "ShikakeShuriken", on = the.board, at = { 0, 0, -0.015 },
    anchor = { -24.78, 1.3, -7.32 }, unit = UNIT, turn = 120 }

local function target(letter, x, y)
    return the.board:add(group { at = { x, y, 0.015 },
        shape.extrude { outline = outline.circle(0.125), depth = 0.03, color = palette.vermilion, detail = 1.4 },
        shape.extrude { outline = outline.circle(0.092), depth = 0.032, bevel = 0, color = "#fff", detail = 1.4 },
        shape.text { text = letter, height = 0.105, bold = true, color = palette.ink, at = { 0, 0, -0.018 } } })
end
-- Each shuriken sticks in its target's face, beside the upper right of the letter, so that it is plainly on that
-- target and the letter still reads.
local RIM = { { -0.066, -0.062 }, { -0.066, -0.062 }, { -0.066, -0.062 }, { -0.066, -0.062 }, { -0.066, -0.062 } }
the.targets = times(#HITS, function(i)
    local hit = the.board:to_local(the.throws:point(HITS[i]))
    return target(riddles.letters:sub(i, i), hit.x + RIM[i][1], hit.y + RIM[i][2])
end)
for letter, at in pairs { E = { 0.06, 0.3 }, S = { -0.24, -0.3 }, R = { -0.17, -0.03 }, I = { 0.2, 0.02 } } do
    target(letter, at[1], at[2])
end

local blade = node { name = "Blade", japan.shuriken { radius = 0.06 / UNIT / 1.5, color = "#2f3542" } }
local thrown = node { name = "ThrowShuriken", C.R104ThrowShuriken { m_ShurikenObj = blade },
    node { name = "Slant", rot = { 0, -72, 0 }, blade } }
the.throws:add(C.AudioSource { clip = sound { sound.knock { pitch = 260 }, sound.clank { pitch = 1500, gain = 0.3 } } },
    C.R104ShikakeShuriken { m_ThrowShurikenPrefab = thrown, m_HitPos = HITS })

local targets_view = camera { on = the.board, at = { 0.2, 0.28, -3.75 }, look = { 0.03, -0.1, 0 }, fov = 47 }
room:screen(625, { view = targets_view, back = 610,
    spot.use(the.board, item.shuriken, { sets = event.shuriken_thrown, next = 626, cinema = true }),
    -- Until there is a shuriken to throw, a tap only knocks the board.
    spot.stuck(the.board, { sound = "PlayTakeBookSound", shake = true, turn = { 0, 0, 1.5 },
        before = event.shuriken_taken, layer = 2 }) })
room:screen(626, { view = 625, cinema = true, on_arrive = "ThrowShuriken", leads = 630 })
-- The order of the throws is the clue, so they can be watched again.
local AGAIN = { 0, -270, 110, 110 }
room:screen(630, { view = 625, back = 610,
    ui.plate { size = 104, radius = 50, color = palette.vermilion, at = { AGAIN[1], AGAIN[2] },
        ui.image { picture = art.again, size = 76 } },
    spot.go(nil, 626, { rect = AGAIN }),
    spot.go(the.board, 626),
})
