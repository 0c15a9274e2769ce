-- What the debug flag adds to the interface. It is for testers, and is not translated.
local ui = require "kit.ui"

local devtools = {}

-- A row of four buttons, 560 by 72, to be a direct child of the menu board: { at }
function devtools.menu_buttons(o)
    local function button(column, name, text, tap, component)
        return ui.button { name = name, text = text, tap = tap, size = { 134, 72 }, font = 24, color = ui.palette.blue,
            at = { (column - 2.5) * 142, 0 }, component }
    end
    return node { name = "GrpDebugButtonObj", at = o.at,
        button(1, "TestSkipButton", "SKIP", "OnTestSkipButton"),
        button(2, "DebugSaveButton", "SAVE", "OnSaveButton", C.DebugSaveButton {}),
        button(3, "DebugLoadButton", "LOAD", "OnLoadButton", C.DebugLoadButton { m_MenuBoardObj = "../.." }),
        button(4, "DispButtonAreaButton", "AREAS", "OnDispButtonAreaButton", C.DispButtonAreaButton {}),
    }
end

local function readout(name, x)
    return ui.label { name = name, text = "", font = 22, size = { 130, 30 }, at = { x, 440 }, color = ui.palette.white,
        outline = 3 }
end

devtools.overlay = node { name = "DebugUIObj", C.DebugUIObj {},
    node { name = "DebugUICanvas", readout("DebugFPSText", -250), readout("SceneText", 170),
        readout("DebugScreenText", 260) },
}

return devtools
