-- The window, and before it the stand with three planters that turn and the topiary that rises.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local decor = require "art.decor"
local symbols = require "kit.lock.symbols"
local signs = require "art.signs"
local treats = require "models.treats"
local ware = require "models.ware"

the.window = the.north:add(interior.window { at = { 0, 1.92, 0 }, width = 1.75, height = 1.2, panes = { 3, 2 },
    view = decor.street, curtains = colors.cherry, trim = colors.cream })
the.window_prints = both(function(x)
    return props.painting { name = x < 0 and "WindowPrint1" or "WindowPrint2", at = { x * 1.56, 1.85, 0 },
        size = { 0.26, 0.33 }, mat = 0.02,
        picture = decor.print(x < 0 and signs.dish.croissant or signs.dish.donut, x < 0 and "#a9d3c8" or "#f5d27c") }
end)
the.north:add(the.window_prints,
    group { detail = 0.5, props.plant { at = { 1.75, 0, -0.4 }, height = 1.4, pot = colors.cream } })

local TOP, PITCH, MARK_DISTANCE = 0.95, 0.37, 0.158

the.stand = the.north:add(node { name = "PlantStand", at = { 0, 0, -0.5 },
    shape.box { size = { 1.2, 0.32, 0.68 }, on = { 0, TOP - 0.34, 0.1 }, color = colors.oak },
    shape.box { size = { 1.25, 0.03, 0.73 }, on = { 0, TOP - 0.03, 0.1 }, color = colors.walnut },
    times(7, function(i)
        return shape.box { size = { 0.13, 0.25, 0.02 }, on = { (i - 4) * 0.16, TOP - 0.31, -0.24 },
            color = color(colors.oak):lighter(0.15) }
    end),
    options.corners(1.08, 0.56, function(x, z)
        return shape.box { size = { 0.06, TOP - 0.3, 0.06 }, on = { x, 0, z + 0.1 }, color = colors.walnut }
    end) })

-- A brass lock plate on the stand's face, and a turning arrow under each planter, so that from across the room the
-- planters read as the dials of a lock rather than as ornaments.
local FACE = -0.245
the.stand:add(group { name = "StandLockPlate",
    group { at = { 0, TOP - 0.245, FACE },
        shape.box { size = { 0.13, 0.1, 0.012 }, on = { 0, -0.05, 0 }, bevel = 0.004, material = palette.brass },
        symbols.shape({ "padlock", color = colors.walnut }, { size = 0.075, at = { 0, 0, -0.007 } }) },
    times(3, function(i)
        return group { at = { (i - 2) * PITCH, TOP - 0.1, FACE }, rot = { 90, 0, 0 },
            shape.cylinder { radius = 0.055, height = 0.012, on = { 0, 0, 0 }, material = palette.brass },
            group { rot = { -90, 0, 0 }, symbols.shape({ "turn_right", color = colors.walnut },
                { size = 0.075, at = { 0, 0, -0.007 } }) } }
    end) })

local function succulent()
    return times(11, function(i)
        return group { at = { 0, 0.125, 0 }, rot = { 68 - i * 5, i * 137.5, 0 },
            shape.ellipsoid { size = { 0.032, 0.07 - i * 0.002, 0.014 }, on = { 0, 0, 0 }, taper = 0.6, detail = 0.6,
                color = color(palette.leaf):lighter(i * 0.025) } }
    end)
end

-- The marks stand on the diagonals, where no planter hides one. Every spout starts at the near left.
local FIRST_HEADING = 135
local function planter(tint)
    return group { rot = { 0, FIRST_HEADING, 0 }, scale = { 0.9, 0.62, 0.9 }, ware.pot { color = tint, lid = false },
        succulent() }
end
the.planters, the.planter_mats = {}, {}
-- The code sets the planters straight as the room is entered, so once solved they are shown by these.
local solved = room:add(node { name = "SolvedPlanters", active = false })
for i, tint in ipairs(codes.planters.colors) do
    local mat = the.stand:add(group { at = { (i - 2) * PITCH, TOP, -0.05 },
        shape.box { size = { 0.355, 0.006, 0.355 }, on = { 0, 0, 0 }, bevel = 0.003, color = colors.cream },
        shape.cylinder { radius = 0.066, height = 0.016, on = { 0, 0, 0 }, material = palette.brass },
        -- Each mark lies on a small plate, as the treats do on the trolley of pots.
        times(4, function(mark)
            return props.plate { radius = 0.052,
                at = vec(MARK_DISTANCE, 0.006, 0):turned { 0, FIRST_HEADING + (mark - 1) * 90, 0 },
                treats[codes.planters.marks[mark]] { scale = 0.85, at = { 0, 0.004, 0 } } }
        end) })
    the.planter_mats[i] = mat
    the.planters[i] = room:add(node { name = "r102_dial_plant" .. i, at = mat:point { 0, 0.016, 0 }, planter(tint) })
    solved:add(group { at = mat:point { 0, 0.016, 0 }, rot = { 0, codes.planters.turns[i] * 90, 0 }, planter(tint) })
    room.controller["m_DialPlant" .. i .. "Obj"] = the.planters[i]
end
the.stand:add(C.SolvedLook { m_EventNo = event.planter_up, m_UnsolvedObj = the.planters, m_SolvedObj = solved,
    m_OnlyAtStart = true })

-- A box sunk in the stand, with a clipped tree for a lid.
local SUNK = 0.08
the.winder = room:copy(item.winder, { name = "Winder", at = { 0, -0.215, -0.02 }, scale = 0.85 })
the.topiary = node { name = "Topiary", at = { 0, SUNK, 0 }, the.winder,
    group { color = colors.cherry,
        shape.box { size = { 0.34, 0.03, 0.22 }, at = { 0, 0.012, 0 } },
        shape.box { size = { 0.3, 0.02, 0.18 }, at = { 0, -0.226, 0 } },
        shape.box { size = { 0.3, 0.24, 0.02 }, at = { 0, -0.12, 0.08 }, color = "#7d2a28" },
        both(function(x) return shape.box { size = { 0.02, 0.24, 0.18 }, at = { x * 0.145, -0.12, 0 } } end) },
    props.pot { at = { 0, 0.025, 0 }, radius = 0.07, height = 0.08 },
    shape.cylinder { radius = 0.009, height = 0.12, on = { 0, 0.1, 0 }, color = colors.walnut },
    times(7, function(i)
        return shape.sphere { radius = 0.055, color = color(palette.leaf):lighter(i % 3 * 0.07), detail = 0.7,
            at = i == 7 and { 0, 0.29, 0 } or vec(0.048, 0.24, 0):turned { 0, i * 60, 0 } }
    end) }
the.stand:add(fixed.frame { name = "TopiarySpace", at = { 0, TOP, 0.26 }, point = { 0, SUNK, 0 }, the.topiary })
the.topiary_up = { [the.topiary] = { at = { 0, 0.319, 0 } } }
room:bind { m_DialPlantUeObj = room:slide_row(the.topiary, the.topiary_up) }

-- It is reached from the room and from the window, and Back returns to whichever it was.
room:screen(130, { view = facing(the.planter_mats, { pitch = 68, margin = 0, fov = 54 }), back = 100, history = true,
    once = { [event.planter_up] = 132 },
    lock.dials { parts = the.planters, areas = the.planter_mats, answer = codes.planters.turns, positions = 4,
        needs = event.pots_seen, sets = event.planter_up, next = 131,
        fields = { Type = "y", m_KaitenKakudo = { 0, 90, 180, 270 } } },
})
room:opening(131, "MoveUpDialPlantUe", 132)
room:screen(132, { view = facing(the.topiary, { pitch = 27, margin = 0.3, fov = 48 }), pose = the.topiary_up,
    back = 100,
    spot.take(the.winder, item.winder, { sets = event.winder_taken, pad = 20 }),
})

room:screen(140, { view = facing(the.window, { margin = -0.25, fov = 70, pitch = -4 }), back = 100,
    spot.go(the.planter_mats, 130) })
