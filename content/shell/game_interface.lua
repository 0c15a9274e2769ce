-- What surrounds a room in play. Code moves the menu, the move buttons and the item bar to fixed places on some screen
-- shapes; the offsets of their layers turn those places into the top and bottom edges of the screen.
local ui = require "kit.ui"
local palette = ui.palette

local TOP_LAYER, MENU_ROW = { 0, 88 }, { 0, 418 }

local function padlock_picture(shackle, body, shine)
    return ui.art.draw(112, 124, ([[
        <g fill="#2e1a0e" opacity=".4" filter="url(#soft)"><rect x="20" y="54" width="72" height="58" rx="14"/></g>
        <g fill="none"><path d="%s" stroke="$cream" stroke-width="19"/>
        <rect x="22" y="50" width="68" height="54" rx="13" stroke="$cream" stroke-width="8"/>
        <path d="%s" stroke="#8b939c" stroke-width="11"/></g>
        <rect x="22" y="50" width="68" height="54" rx="13" fill="%s"/>
        <rect x="22" y="50" width="68" height="46" rx="13" fill="%s"/>
        <circle cx="56" cy="69" r="8" fill="$ink"/><path d="M56 70v15" stroke="$ink" stroke-width="7"/>
    ]]):format(shackle, shackle, body, shine))
end

local locked = padlock_picture("M38 54V40a18 18 0 0 1 36 0v14", "#cf9226", palette.gold)
local unlocked = padlock_picture("M38 54V29a18 18 0 0 1 36 0v3", "#3f9a62", "#62c487")

local function padlock(name, at)
    return node { name = name, at = at, active = false,
        C.LockImageObj { m_LockSprite = locked, m_UnLockSprite = unlocked },
        C.AudioSource { clip = require("sounds").Padlock },
        ui.image { picture = locked, scale = 0.86 },
    }
end

local function move_button(name, icon, at)
    return ui.round_button { name = name .. "Button", icon = icon, at = at, size = 76, active = false,
        tap = "On" .. name .. "Button", target = "../../../../../PanelWall" }
end

local function item_bar()
    local background = ui.plate { name = "ItemFrameBG", size = { 632, 116 }, radius = 40, color = "#fff7e6ee" }
    local content = node { name = "Content", tag = "ItemContent" }
    local slots = node { name = "EmptySlots" }
    for slot = 1, 7 do
        slots:add(ui.plate { name = "Slot" .. slot, size = 84, radius = 40, color = "#e3c9a04d" })
    end
    local view = node { name = "ScrollView", size = { 600, 110 }, C.ClipRect {},
        C.Image { color = palette.clear, takesTaps = true }, slots, content }

    local function arrow(name, side, operation, x)
        return ui.tap_area { name = name, size = { 56, 110 }, at = { x, 0 }, tap = operation, target = view,
            ui.icon { icon = side, size = 36, color = palette.coral, at = { x > 0 and -7 or 7, 0 } },
        }
    end
    local right = arrow("Robj", "right", "OnRightArrow", 305)
    view:add(C.ItemBarView { m_Content = content, m_EmptySlots = slots, m_Background = background,
        m_RightArrow = right })

    return node { name = "ItemObj", at = { 0, -334 }, background, view,
        node { name = "ArrowObj", active = false, right, arrow("Lobj", "left", "OnLeftArrow", -305) },
    }
end

return node { name = "GameUIObj", active = false, C.GameUIObj {},
    node { name = "GameUICanvas", at = TOP_LAYER,
        node { name = "MenuObj", at = MENU_ROW,
            ui.round_button { name = "MenuButton", icon = "menu", at = { -260, 0 }, tap = "OnMenuButton",
                C.MenuButton {} },
            ui.round_button { name = "HintButton", icon = "hint", color = palette.gold, at = { 160, 0 },
                tap = "OnHintButton", C.HintButton {} },
            padlock "LockImageObj",
        },
    },
    node { name = "GameScreenShotCanvas", at = TOP_LAYER, C.GameScreenShotCanvas {},
        ui.round_button { name = "ScreenShotButton", icon = "camera", at = { 260, MENU_ROW[2] },
            tap = "OnScreenShotButton", C.ScreenShotButton {} },
    },
    node { name = "GameUIMoveButtonCanvas", at = { 0, -190 },
        node { name = "MoveButtonObj", at = { 0, -206 },
            move_button("Left", "left", { -266, 0 }),
            move_button("Right", "right", { 266, 0 }),
            move_button("Back", "down", { 0, 0 }),
            move_button("Up", "up", { 0, 800 }),
        },
    },
    node { name = "GameUIItemCanvas", at = { 0, -170 }, item_bar() },
    node { name = "GameUICinemaCanvas", active = false, ui.backdrop { color = palette.clear } },
    node { name = "GameUILockImageCanvas", at = TOP_LAYER, padlock("CinemaLockImageObj", MENU_ROW) },
}
