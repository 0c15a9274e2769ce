-- The cabinet on the wall: behind its shutters the grid of shapes, and under that a hatch with the last key.
local _ENV = require "kit.room.words"
local options = require "kit.options"
local parts = require "kit.furniture.parts"
local clues = require "clues"
local codes = require "codes"
local colors = require "colors"
local mount = require "mount"
local both, times = options.both, options.times

local CELL, PITCH, GAP, FRONT = 0.145, 0.155, 0.018, -0.15

the.panel = mount.stand("ShikakeWallZukeiPanel", { 2.72, 2.0, 1.55 })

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

local rail, slide = mount.slide("Hatch", { 0, -0.5, FRONT + 0.035 }, { 0, 3.676, 0 }, { 0, 0.22, 0 }, {
    shape.box { size = { 0.36, 0.22, 0.012 }, color = colors.gold, gloss = 0.5 },
    lock.symbol.shape("star", { size = 0.1, color = colors.plum, at = { 0, 0, -0.004 } }) })
the.hatch = slide
the.exit_key = room:copy(item.exit_key, { name = "ExitKey", at = { 0, -0.52, -0.06 }, rot = 72 })
the.grid = shape.box { size = { 0.74, 0.74, 0.012 }, at = { 0, 0, FRONT + 0.006 }, color = colors.ink }

the.panel_case = the.panel:add(group { color = colors.wood, gloss = 0.2, the.grid, the.cells,
    group { at = { 0, 0, -0.08 }, parts.carcass(0.84, 1.08, 0.13, -0.66, colors.plum, 1) },
    shape.extrude { outline = outline.moved(outline.rect(0.86, 1.1, 0.02), 0, -0.12), depth = 0.03, bevel = 0.008,
        holes = { outline.rect(0.72, 0.72, 0.01), outline.moved(outline.rect(0.32, 0.18, 0.02), 0, -0.5) },
        at = { 0, 0, FRONT } },
    shape.box { size = { 0.94, 0.05, 0.21 }, on = { 0, 0.42, -0.105 }, color = colors.ink } })
the.panel:add(panels, solved, the.panel_doors, rail, the.exit_key,
    C.SolvedLook { m_EventNo = event.panel_solved, m_SolvedObj = solved },
    C.R103ShikakeZukeiPanel { m_ShikakeHirakiLObj = the.panel_doors[1], m_ShikakeHirakiRObj = the.panel_doors[2],
        m_ShikakeSlideObj = room:slide_row(slide, slide.opened), m_ShikakePanelGrpObj = panels,
        m_PanelImage = clues.cells })
the.panel_opened = { [the.panel_doors[1]] = { active = false }, [the.panel_doors[2]] = { active = false } }
