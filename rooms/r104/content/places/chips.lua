-- The panel for the kunai chips, which slides up from a cupboard on the east wall.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local slots = require "kit.room.slots"
local palette = japan.palette

the.chip_case = the.house.east:add(group { at = { 1.02, 1.2, 0 }, color = palette.timber,
    shape.box { size = { 0.44, 0.42, 0.02 }, at = { 0, 0, -0.01 }, color = "#8f2f3a", glow = 0.3 },
    both(function(side) return {
        shape.box { size = { 0.04, 0.88, 0.17 }, at = { side * 0.225, 0.21, -0.085 } },
        shape.box { size = { 0.45, 0.03, side > 0 and 0.125 or 0.17 },
            at = { 0, side * 0.215, side > 0 and -0.062 or -0.085 } },
    } end) })
the.coins1 = the.chip_case:add(room:copy(item.coins1,
    { name = "Coins1", at = { 0, -0.115, -0.04 }, rot = { 12, 0, 0 }, scale = 1.15 }))

-- The code's slots are three corners of a square that stands at 60 degrees to its x axis.
local UNIT, RAISED, MIDDLE, HALF = 0.125, 4.513, vec(-0.0545, 0, 0.031), 0.717
local LOWERED = RAISED - 0.42 / UNIT
local rig = fixed.rig { name = "ShikakeKunaiChip", on = the.chip_case, at = { 0, 0, -0.16 }, unit = UNIT, turn = 60,
    anchor = MIDDLE + vec(0, LOWERED, 0) }
local face = group { shape.box { size = { 0.41, 0.41, 0.024 }, at = { 0, 0, 0.018 }, color = palette.indigo },
    group { at = { 0, 0, 0.006 }, japan.fittings(0.41, 0.41) },
    shape.extrude { outline = outline.circle(0.04), depth = 0.006, at = { 0, 0, 0.005 }, color = palette.paper },
    shape.decal { picture = art.kunai_pair, size = 0.07, at = { 0, 0, 0.002 } } }
the.chip_slots = times(#riddles.corners, function(i)
    return face:add(group { at = { riddles.corners[i][1] * HALF * UNIT, riddles.corners[i][2] * HALF * UNIT, 0 },
        shape.torus { radius = 0.072, thickness = 0.012, rot = { 90, 0, 0 }, at = { 0, 0, 0.004 },
            material = palette.gold },
        shape.extrude { outline = outline.circle(0.07), depth = 0.002, bevel = 0, at = { 0, 0, 0.005 },
            color = "#191c30" },
        i == 4 and the.chip(i) })
end)
local chips = times(3, function(i)
    return node { name = "r104_set_item_kunai_chip" .. i, active = false, rig.metres(the.chip(i)) }
end)
the.chip_panel = rig:add(node { name = "r104_kunai_chip_panel", at = { 0, LOWERED, 0 }, chips,
    group { at = MIDDLE, rig.metres(face) } })
the.chip_panel_raised = { [the.chip_panel] = { at = { 0, RAISED, 0 } } }

-- Where the code puts a chip in each slot, in the panel's space.
local CHIP_SLOTS = { vec(-0.412797, 0.717348, -0.589299), vec(0.303875, -0.716595, 0.652014),
    vec(-0.413151, -0.716595, -0.589912) }
rig:add(C.R104ShikakeKunaiChip { m_KunaiChipPanelObj = room:slide_row(the.chip_panel, the.chip_panel_raised),
    m_SetItemKunaiChipObj = chips, m_KunaiObjPos = CHIP_SLOTS })

local NO_CHIP = 9
local chips = { sets = event.chips_solved, next = 211 }
function chips:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R104ShikakeKunaiChipScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        node { name = "GrpButtonObj", times(3, function(i)
            return screen:area(the.chip_slots[i], { name = "Button" .. i, tap = "OnButton" .. i })
        end) } }
end
function chips.play()
    return { slots.clear(3, NO_CHIP), times(3, function(i) return slots.put(item["chip" .. i], i) end) }
end
-- The panel is reached from the east wall and from the low shelf below it, and Back returns to whichever it was.
room:screen(210, { view = front_view(the.chip_case, { 0, 0, -0.16 }, { 0.56, 0.5, 0 }, { pitch = 4 }), back = 200,
    history = true, once = { [event.chips_solved] = 212 }, chips })
room:opening(211, "MoveUpKunaiChipPanel", 212)
room:screen(212, { view = front_view(the.chip_case, { 0, 0.15, -0.16 }, { 0.56, 0.8, 0 }, { pitch = 8 }), back = 200,
    pose = the.chip_panel_raised,
    spot.take(the.coins1, item.coins1, { sets = event.coins1_taken }) })
