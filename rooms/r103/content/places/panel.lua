-- The cabinet on the wall: behind its shutters the grid of shapes, and under that a hatch with the last key.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"

local CELL, PITCH, GAP, FRONT = 0.145, 0.155, 0.018, -0.15

the.panel = the.space.stand("ShikakeWallZukeiPanel", { 2.72, 2.0, 1.55 })

local function face(cell, number, z)
    local function along(index) return (index - 1.5) * PITCH + (index < 2 and -GAP or GAP) end
    return shape.decal { picture = clues.cells[number + 1], size = CELL, glow = 0.3,
        at = { along((cell - 1) % 4), -along((cell - 1) // 4), FRONT - z } }
end

local has_panel = {}
for _, cell in ipairs(codes.panel_cells) do
    has_panel[cell] = true
end
-- The cells that are given are tinted, and the quarters lie apart.
the.cells = times(16, function(cell)
    return has_panel[cell] and face(cell, 0, 0.004) or face(cell, codes.grid[cell], 0.004):set { color = "#c9bfe0" }
end)
local panels = node { name = "r103_wall_shikake_panel", active = false, times(12, function(i)
    return node { name = "r103_wall_shikake_panel" .. i, face(codes.panel_cells[i], 0, 0.01) }
end) }
local solved = node { name = "Solved", active = false, times(12, function(i)
    return face(codes.panel_cells[i], codes.grid[codes.panel_cells[i]], 0.007)
end) }

the.panel_doors = both(function(side)
    return node { name = side < 0 and "ShutterL" or "ShutterR", at = { side * 0.37, 0, FRONT - 0.03 },
        times(4, function(i)
            return shape.box { size = { 0.092, 0.74, 0.02 }, at = { -side * (i - 0.5) * 0.092, 0, 0 }, bevel = 0.008,
                color = color(colors.teal):lighter(i % 2 * 0.1) }
        end),
        both(function(y)
            return lock.symbol.shape(clues.SHAPES[(side + 3) // 2 + y + 1],
                { size = 0.13, at = { -side * 0.185, -y * 0.19, -0.01 } })
        end) }
end)
the.panel_keyhole = the.panel_doors[2]:add(the.keyhole_plate({ -0.37, 0, -0.018 }, "#8fa5f5"))

the.hatch = fixed.slide { name = "Hatch", at = { 0, -0.5, FRONT + 0.035 }, open = { 0, 3.676, 0 },
    travel = { 0, 0.22, 0 },
    shape.box { size = { 0.36, 0.22, 0.012 }, color = colors.gold, gloss = 0.5 },
    lock.symbol.shape("star", { size = 0.1, color = colors.plum, at = { 0, 0, -0.004 } }) }
the.exit_key = room:copy(item.exit_key, { name = "ExitKey", at = { 0, -0.52, -0.06 }, rot = 72 })
the.grid = shape.box { size = { 0.74, 0.74, 0.012 }, at = { 0, 0, FRONT + 0.006 }, color = colors.ink }

the.panel_case = the.panel:add(group { color = colors.wood, gloss = 0.2, the.grid, the.cells,
    group { at = { 0, 0, -0.08 }, parts.carcass(0.84, 1.08, 0.13, -0.66, colors.plum, 1) },
    shape.extrude { outline = outline.moved(outline.rect(0.86, 1.1, 0.02), 0, -0.12), depth = 0.03, bevel = 0.008,
        holes = { outline.rect(0.72, 0.72, 0.01), outline.moved(outline.rect(0.32, 0.18, 0.02), 0, -0.5) },
        at = { 0, 0, FRONT } },
    shape.box { size = { 0.94, 0.05, 0.21 }, on = { 0, 0.42, -0.105 }, color = colors.ink } })
the.panel:add(panels, solved, the.panel_doors, the.hatch.frame, the.exit_key,
    C.SolvedLook { m_EventNo = event.panel_solved, m_SolvedObj = solved },
    C.R103ShikakeZukeiPanel { m_ShikakeHirakiLObj = the.panel_doors[1], m_ShikakeHirakiRObj = the.panel_doors[2],
        m_ShikakeSlideObj = the.hatch, m_ShikakePanelGrpObj = panels, m_PanelImage = clues.cells })
the.panel_opened = { [the.panel_doors[1]] = { active = false }, [the.panel_doors[2]] = { active = false } }

room:bind { m_GetItemLastKeyObj = the.exit_key }

room:screen(750, { view = facing(the.panel_case, { fov = 52, margin = 0.04 }), back = 700,
    spot.unlock(the.panel_keyhole, item.panel_key, { sets = event.panel_open, next = 751, pad = 60 }),
    spot.stuck(the.hatch),
})
room:screen(751, { view = facing(the.panel_keyhole, { yaw = -25, pitch = 10, distance = 0.9 }), cinema = true,
    turning_key(item.panel_key,
        { on = the.panel_keyhole, at = { 0, 0.008, -0.045 }, rot = { -90, 0, 0 }, next = 752 }) })

-- One rule: the cells of a small grid that have to hold each shape once, ticked.
local function rule(y, cells, shapes)
    local function place(cell)
        local function along(index) return (index - 1.5) * 40 + (index < 2 and -3 or 3) end
        return { along((cell - 1) % 4) - 130, -along((cell - 1) // 4) }
    end
    return node { name = "Rule", at = { 0, y },
        ui.plate { size = 184, at = { -130, 0 }, radius = 12, color = "#2b2340" },
        times(16, function(cell) return ui.plate { size = 36, radius = 5, at = place(cell), color = "#6f6794" } end),
        times(4, function(i) return ui.image { picture = clues.cells[shapes[i] + 1], size = 38,
            at = place(cells[i]) } end),
        ui.icon { icon = "check", size = 50, color = ui.palette.teal, at = { 215, 40 } },
        ui.icon { icon = "close", size = 46, color = ui.palette.coral, at = { 215, -40 } },
        times(4, function(i) return {
            ui.image { picture = lock.symbol.picture(clues.SHAPES[shapes[i]]), size = 46, at = { i * 50 - 40, 40 } },
            ui.image { picture = lock.symbol.picture(clues.SHAPES[shapes[i == 4 and 1 or i]]), size = 46,
                at = { i * 50 - 40, -40 } } } end) }
end
the.rules = function()
    return { rule(205, { 1, 2, 3, 4 }, { 1, 2, 3, 4 }), rule(0, { 1, 5, 9, 13 }, { 4, 1, 2, 3 }),
        rule(-205, { 1, 2, 5, 6 }, { 2, 3, 4, 1 }) }
end
local guide = node { name = "ZukeiGuide", active = false, ui.backdrop {},
    ui.panel { name = "ZukeiGuideImage", size = { 560, 720 }, at = { 0, 30 }, the.rules() },
    ui.close_button { image = "Image", tap = "OnZukeiGuideCloseButton", at = { 0, -335 } } }

local buttons, fill = { name = "GrpButtonObj" }, {}
for i, cell in ipairs(codes.panel_cells) do
    local name = "PanelButton" .. i
    buttons[i] = spot.tap(the.cells[cell], "On" .. name, { name = name, pad = 2 })
    fill[i] = tap_until(name, entry(cell, codes.grid[cell]))
end
buttons[#buttons + 1] = ui.round_button { name = "GuideButton", tap = "OnGuideButton", icon = "question", size = 96,
    color = ui.palette.teal, at = { 235, -270 } }
the.fill_grid = { go(753), when(can_tap "ZukeiGuide/CloseButton", tap "ZukeiGuide/CloseButton"), fill }
room:opening(752, "OpenShikakeZukeiPanelHiraki", 753, { glide = 0.5 })
room:screen(753, { view = 750, pose = the.panel_opened, back = 700,
    once = { [event.panel_solved] = 755 },
    spot.group { unit = true, name = "UnitShikake", C.R103ShikakeZukeiPanelScreen { m_ZukeiGuideObj = guide },
        spot.group(buttons), spot.group { name = "Boards", layer = 2, guide } },
})
room:opening(754, "OpenShikakeZukeiPanelSlide", 755, { glide = 0.5 })
room:screen(755, { view = 750, pose = { the.panel_opened, the.hatch.opened }, back = 700,
    spot.take(the.exit_key, item.exit_key, { sets = event.exit_key_taken, hide = "UnDispGetItemLastKey", pad = 20 }) })
room:screen(760, { view = 750, cinema = true, class = "R103Screen760", leads = 754 })
