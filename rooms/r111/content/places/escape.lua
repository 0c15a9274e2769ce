-- The storybook's last page, grown to the garden's size: its little door is the way out.
local _ENV = require "kit.room.words"

local INK = "#3a2a3a"
local door = node { name = "r111_escape_page_door", at = { -0.6, 0.2, -0.08 },
    shape.box { size = { 1.2, 2.2, 0.08 }, on = { 0.6, 0, 0 }, color = "#8a5a34", bevel = 0.03 },
    shape.sphere { radius = 0.07, at = { 1.05, 1.1, -0.06 }, color = "#e8b53c" },
    shape.box { size = { 0.06, 0.14, 0.02 }, at = { 1.05, 0.9, -0.05 }, color = INK } }
-- The sheet itself, which its views frame.
the.escape_sheet = node { name = "Sheet", shape.box { size = { 6.0, 4.6, 0.1 }, on = { 0, 0, 0 }, color = "#fbf3df" } }
the.escape_page = room:add(node { name = "r111_escape_page", at = { 0.5, 0, 3.0 }, rot = { 0, 180, 0 },
    the.escape_sheet,
    shape.box { size = { 0.2, 4.6, 0.2 }, on = { 0, 0, 0.05 }, color = "#6a3fa0" },
    shape.text { text = "The End?", height = 0.35, depth = 0.02, at = { -1.6, 3.6, -0.06 }, color = INK },
    shape.box { size = { 1.3, 2.3, 0.04 }, on = { 0, 0.15, -0.03 }, color = "#fff8dc", glow = 1 },
    door,
    -- A sky behind the hedge, which only these far-back views see over it.
    shape.plane { size = { 90, 40 }, at = { 0, 22, 24 }, color = "#cfe9fb", glow = 1 },
})
room:bind { m_EscapePageObj = the.escape_page }
-- As the clear picture has it: the door swung open toward the garden.
the.escape_open = { [the.escape_page] = { active = true }, [door] = { rot = { 0, 70, 0 } } }
