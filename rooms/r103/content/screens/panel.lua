-- The shape panel, and the guide that shows its rules.
local _ENV = require "kit.room.words"
local options = require "kit.options"
local ui = require "kit.ui"
local clues = require "clues"
local codes = require "codes"
local common = require "screens.common"
local times = options.times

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
common.opening(752, "OpenShikakeZukeiPanelHiraki", { view = 750, pose = the.panel_opened, back = 700,
    once = { [event.panel_solved] = 755 },
    spot.group { unit = true, name = "UnitShikake", C.R103ShikakeZukeiPanelScreen { m_ZukeiGuideObj = guide },
        spot.group(buttons), spot.group { name = "Boards", layer = 2, guide } },
})
common.opening(754, "OpenShikakeZukeiPanelSlide",
    { view = 750, pose = { the.panel_opened, the.hatch.opened }, back = 700,
    common.take(the.exit_key, item.exit_key, event.exit_key_taken) })
room:screen(760, { view = 750, cinema = true, class = "R103Screen760", leads = 754 })
