-- The skip board. The buttons are the board's; each room's panel lays its labels over them.
local ui = require "kit.ui"

local COLUMNS, ROWS, CELL = 4, 8, { 146, 96 }

-- A list of what `make` gives for each button's number and centre.
local function grid(make)
    local parts = {}
    for n = 1, COLUMNS * ROWS do
        local column, row = (n - 1) % COLUMNS, (n - 1) // COLUMNS
        parts[n] = make(n, { (column - (COLUMNS - 1) / 2) * CELL[1], ((ROWS - 1) / 2 - row) * CELL[2] })
    end
    return parts
end

local function panel(class)
    return node { name = class, C[class] {},
        node { name = "P1Obj", grid(function(n, at)
            return ui.label { name = "Text" .. n, text = "", language = "ja", font = 19, size = { 132, 60 },
                at = { at[1], at[2] - 9 } }
        end) },
    }
end

local panels = {}
for room = 101, 121 do
    panels[#panels + 1] = panel("TestSkipR" .. room)
end
-- Then those of the test rooms, 122 to 130.
for room = 122, 130 do
    panels[#panels + 1] = panel("TestSkipR" .. room)
end

return ui.board { name = "TestSkipBoard", size = { 620, 890 }, title = "SKIP", title_color = ui.palette.blue,
    C.TestSkipBoard { m_TestSkipPrefab = panels },
    grid(function(n, at)
        return ui.tap_area { name = "SkipButton" .. n, size = CELL, at = at, tap = "OnSkipButton" .. n,
            ui.plate { size = { CELL[1] - 8, CELL[2] - 8 }, radius = 14 },
            ui.label { text = tostring(n), font = 16, color = ui.palette.faint, size = { 60, 24 }, at = { 0, 31 } },
        }
    end),
    ui.close_button { at = { 0, -445 } },
}
