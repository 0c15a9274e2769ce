-- The north wall, behind the player at the start: the bench with the microscope and the rack of flasks, the medicine
-- shelf with its ten buttons, and valve 2.
local _ENV = require "kit.room.words"
local art, M = the.art, the.M

-- The bench, its top at 0.9 m.
local BENCH = vec(-14, 0, 1.0)
the.bench = room:add(group { name = "Bench", at = BENCH,
    M { shape.box { size = { 2.4, 0.06, 0.6 }, on = { 0, 0.84, 0 }, color = "#e8eef0" },
        shape.box { size = { 2.3, 0.84, 0.55 }, on = { 0, 0, 0.02 }, color = "#5f8f9a" },
        times(3, function(i) return shape.box { size = { 0.7, 0.7, 0.01 }, on = { -0.78 + (i - 1) * 0.78, 0.07, -0.26 },
            color = "#6f9fa9" } end) } })

-- The stage waits for a slide: a pale plate with a dark oblong of a slide's size on it, and a clip over each end.
local SLIDE = { 0.15, 0.054 }
local function stage_marks()
    local top, z, bar, dark = 0.14, -0.02, 0.004, "#1c2228"
    local parts = { shape.box { size = { 0.15, 0.002, 0.11 }, at = { 0, top + 0.001, z }, color = "#c4ced4" } }
    for _, side in ipairs { -1, 1 } do
        parts[#parts + 1] = shape.box { size = { SLIDE[1] + bar, 0.002, bar }, at = { 0, top + 0.002,
            z + side * SLIDE[2] / 2 }, color = dark }
        parts[#parts + 1] = shape.box { size = { bar, 0.002, SLIDE[2] + bar }, at = { side * SLIDE[1] / 2,
            top + 0.002, z }, color = dark }
        parts[#parts + 1] = shape.cylinder { radius = 0.006, height = 0.012, on = { side * 0.05, top, z + 0.045 },
            color = art.STEEL }
        parts[#parts + 1] = shape.box { size = { 0.016, 0.004, 0.045 }, at = { side * 0.05, top + 0.011, z + 0.028 },
            color = "#6f7d88", gloss = 0.9 }
    end
    return group(parts)
end

-- The microscope, and the slide that it shows once the slide is set. It is drawn larger than life, so that
-- it reads as a microscope, and its stage as a slide's place, from across the room; under the stage a lamp glows.
local SCOPE = 1.6
the.microscope = room:add(group { name = "Microscope", at = BENCH + vec(-1.9, 3.6, 0),
    M { group { scale = SCOPE,
        shape.cylinder { radius = 0.03, height = 0.004, on = { 0, 0.141, -0.02 }, color = "#fff1a8", gloss = 1 },
        shape.box { size = { 0.22, 0.03, 0.26 }, on = { 0, 0, 0 }, color = art.INK },
        shape.box { size = { 0.06, 0.32, 0.06 }, on = { 0, 0.03, 0.08 }, color = "#f2f2f2" },
        shape.box { size = { 0.16, 0.02, 0.12 }, on = { 0, 0.12, -0.02 }, color = art.INK },
        stage_marks(),
        shape.cylinder { radius = 0.03, from = { 0, 0.3, 0.06 }, to = { 0, 0.2, -0.04 }, color = "#f2f2f2" },
        shape.cylinder { radius = 0.018, from = { 0, 0.2, -0.04 }, to = { 0, 0.16, -0.05 }, color = art.STEEL },
        shape.cylinder { radius = 0.022, from = { 0, 0.3, 0.06 }, to = { 0, 0.4, 0.13 }, color = art.INK },
        shape.sphere { radius = 0.03, at = { 0.04, 0.12, 0.08 }, color = art.STEEL } } } })
the.eyepiece = region { on = the.microscope, at = { 0, 1.55 * SCOPE, 0.45 * SCOPE },
    size = { 0.3 * SCOPE, 0.3 * SCOPE, 0.3 * SCOPE } }
the.stage = region { on = the.microscope, at = { 0, 0.6 * SCOPE, -0.1 * SCOPE },
    size = { 0.8 * SCOPE, 0.2 * SCOPE, 0.6 * SCOPE } }
-- The set slide lies in the stage's oblong, under its clips, as the box showed it.
local placed = room:add(node { name = "SetItemPreparation", at = BENCH + vec(-1.9, 3.6 + 0.572 * SCOPE,
    -0.08 * SCOPE), active = false, M { group { scale = SCOPE, art.slide(SLIDE[1]) } } })
room:bind { m_SetItemPreparationObj = placed }

-- What the microscope shows: ten cells laid out as the shelf's buttons, joined from the marked one in their order,
-- under the shelf's red cross.
local function cell_at(b) return 40 + ((b - 1) % 5) * 60, 84 + math.floor((b - 1) / 5) * 80 end
the.cells = (function()
    local parts = { svg.rect { x = 151, y = 6, width = 18, height = 48, rx = 3, fill = "#d9483b" },
        svg.rect { x = 136, y = 21, width = 48, height = 18, rx = 3, fill = "#d9483b" } }
    local d = {}
    for i, b in ipairs(art.drawers) do
        local x, y = cell_at(b)
        d[#d + 1] = (i == 1 and "M" or "L") .. x .. " " .. y
    end
    parts[#parts + 1] = svg.path { d = table.concat(d, " "), fill = "none", stroke = "#9b5bc4", stroke_width = 7,
        stroke_linejoin = "round" }
    for b = 1, 10 do
        local x, y = cell_at(b)
        parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 18, fill = "#ffffff", stroke = "#6a3a9a",
            stroke_width = 5 }
    end
    -- Arrowheads along each leg, pointing the way it is walked; past the middle, where crossing legs meet.
    for i = 2, #art.drawers do
        local ax, ay = cell_at(art.drawers[i - 1])
        local bx, by = cell_at(art.drawers[i])
        local length = math.sqrt((bx - ax) ^ 2 + (by - ay) ^ 2)
        local dx, dy = (bx - ax) / length, (by - ay) / length
        local mx, my = ax + (bx - ax) * 0.72, ay + (by - ay) * 0.72
        parts[#parts + 1] = svg.path { d = string.format("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", mx + dx * 9, my + dy * 9,
            mx - dx * 7 - dy * 8, my - dy * 7 + dx * 8, mx - dx * 7 + dy * 8, my - dy * 7 - dx * 8), fill = "#6a3a9a" }
    end
    -- The walk starts at the red cell, numbered one.
    local x, y = cell_at(art.drawers[1])
    parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 18, fill = "#d9483b", stroke = "#6a3a9a", stroke_width = 5 }
    parts[#parts + 1] = svg.text { x = x, y = y + 9, font_size = 26, font_family = "Noto Sans", font_weight = "bold",
        text_anchor = "middle", fill = "#ffffff", "1" }
    local ex, ey = cell_at(art.drawers[#art.drawers])
    parts[#parts + 1] = svg.rect { x = ex - 7, y = ey - 7, width = 14, height = 14, fill = "#6a3a9a" }
    return svg { size = { 320, 220 }, parts }
end)()
-- The rack of five flasks: the second and third hang upside down. All hold the same blue, which lies at the bottom of
-- each, in its neck for those upside down, so that only the way up of a flask tells its switch.
the.flasks = room:add(group { name = "FlaskRack", at = BENCH + vec(1.8, 3.6, 0.2),
    M { shape.box { size = { 0.6, 0.02, 0.12 }, on = { 0, 0, 0 }, color = "#b98a5a" },
        shape.box { size = { 0.6, 0.02, 0.12 }, on = { 0, 0.22, 0 }, color = "#b98a5a" },
        times(5, function(i)
            local down = art.switches[i] == 1
            return group { at = { -0.24 + (i - 1) * 0.12, 0.12, 0 },
                group { rot = { down and 180 or 0, 0, 0 },
                    shape.lathe { profile = { { 0.04, -0.1 }, { 0.045, -0.04 }, { 0.015, 0.03 }, { 0.014, 0.1 } },
                        smooth = true, color = "#e9f6fb", alpha = 0.5 } },
                down and shape.lathe { profile = { { 0.012, -0.097 }, { 0.012, -0.06 }, { 0.0, -0.06 } },
                    smooth = true, color = "#4aa8e0" }
                    or shape.lathe { profile = { { 0.038, -0.095 }, { 0.04, -0.05 }, { 0.0, -0.05 } }, smooth = true,
                        color = "#4aa8e0" } }
        end),
        -- The switches' own mark, as on their strip.
        group { at = { -0.37, 0.12, -0.02 },
            shape.box { size = { 0.11, 0.11, 0.01 }, color = "#fbfbf6" },
            shape.decal { size = 0.1, at = { 0, 0, -0.006 }, picture = art.switch_mark() } } } })

-- The medicine shelf: a drawer below ten buttons, which open it when pressed in their order.
local SHELF = vec(-5.5, 0, 1.2)
the.shelf = room:add(group { name = "MedicineShelf", at = SHELF,
    M { shape.box { size = { 0.9, 1.2, 0.36 }, on = { 0, 0, 0 }, color = "#f2f2ee" },
        shape.box { size = { 0.94, 0.03, 0.4 }, on = { 0, 1.2, 0 }, color = "#d8dde3" },
        shape.extrude { outline = outline.rect(0.16, 0.05, 0.01), depth = 0.006, at = { 0, 1.05, -0.183 },
            color = "#d9483b" },
        shape.extrude { outline = outline.rect(0.05, 0.16, 0.01), depth = 0.006, at = { 0, 1.05, -0.183 },
            color = "#d9483b" } } })
local function shelf_button(name, b)
    local x = -0.24 + ((b - 1) % 5) * 0.12
    local y = 0.84 - math.floor((b - 1) / 5) * 0.14
    return node { name = name, at = { x, y, -0.19 }, shape.cylinder { radius = 0.035, height = 0.02, rot = { 90, 0, 0 },
        at = { 0, 0, 0 }, color = "#ffffff", gloss = 0.4 },
        times(b, function(k) return shape.sphere { radius = 0.006, at = { -0.02 + ((k - 1) % 5) * 0.01,
            0.045 + math.floor((k - 1) / 5) * 0.012, -0.002 }, color = art.INK } end) }
end
local drawer = node { name = "r121_kusuri_tana_hikidashi", at = SHELF + vec(0, 0, -0.3),
    M { shape.box { size = { 0.8, 0.3, 0.03 }, on = { 0, 0.15, -0.15 }, color = "#dfe6ea" },
        shape.box { size = { 0.76, 0.02, 0.32 }, on = { 0, 0.16, 0.02 }, color = "#b8c4ca" },
        shape.box { size = { 0.2, 0.03, 0.03 }, at = { 0, 0.32, -0.17 }, color = art.STEEL } } }
room:add(drawer)
the.medicine_drawer = room:drawer(drawer, { move = { 0, 0, -1.6 } })
drawer:set { tag = "Hikidashi3" }
-- The buttons stand on the shelf's face, not on the drawer, so that they stay there when it slides out.
local whole_buttons = room:add(node { name = "r121_kusuri_tana_hikidashi_buttonGrp", at = SHELF,
    M(times(10, function(b) return shelf_button("Whole" .. b, b) end)) })
the.shelf_buttons = times(10, function(b) return shelf_button("r121_kusuri_tana_hikidashi_button" .. b, b) end)
local button_set = room:add(node { name = "r121_kusuri_tana_hikidashi_button", at = SHELF, active = false,
    M(the.shelf_buttons) })
room:bind { m_KusuriTanaHikidashiButtonGrpObj = whole_buttons,
    m_KusuriTanaHikidashiButtonKoObj = button_set }
the.handle2 = drawer:add(room:copy(item.valve2_handle, { name = "Handle2", at = { 0, 1.0, 0.1 }, rot = { 90, 0, 0 },
    scale = 2.4 }))

-- Valve 2 by the north wall: its wheel is the handle that the player fits.
the.valve2_pipe = room:add(group { name = "Valve2Pipe", at = { -9.2, 0, 0.3 },
    -- Up from the floor into the wall, with a branch along the wall that turns towards the room in the stem that the
    -- wheel fits on.
    M { shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, 0.75, 0 }, color = art.COPPER, gloss = 0.5 },
        shape.cylinder { radius = 0.06, from = { 0, 0.75, 0 }, to = { 0, 0.75, 0.2 }, color = art.COPPER },
        shape.cylinder { radius = 0.05, from = { 0, 0.455, 0 }, to = { 0, 0.455, -0.4125 }, color = art.COPPER },
        shape.sphere { radius = 0.05, at = { 0, 0.455, -0.4125 }, color = art.COPPER } } })

-- The handle of valve 3, lying on the floor by valve 2's pipe: drawn at the size of the fitted wheels, flat on the
-- tiles with its shadow under it, so that it reads as a wheel and not a mark on the glass.
the.handle3 = room:add(node { name = "Handle3", at = { -10.8, 0.05, -2.2 },
    group { name = "Shadow", shadow = false,
        shape.cylinder { radius = 0.58, height = 0.004, at = { 0.05, -0.045, 0.05 }, color = "#55636b",
            alpha = 0.45 } },
    group { rot = { 80, 0, 0 }, scale = 5.5, room:copy(item.valve3_handle) } })
