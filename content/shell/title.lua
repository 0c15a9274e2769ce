-- The title: the sign on a hallway wall, and under the rail a tile for each room. Code moves some parts to fixed places
-- on the tallest screens, and the offsets of their layers are chosen to suit those.
local ui = require "kit.ui"
local links = require "links"
local logo = require "art.logo"
local scenery = require "art.scenery"
local palette = ui.palette

-- After the rooms come the tiles of the test rooms, hidden unless the store holds their room.
local ROOMS, TEST_ROOMS, COLUMNS = 21, 9, 3
local PITCH = { x = 198, y = 234 }
local RAIL_Y = 120
-- The list runs to the foot of the tallest screen, so its end is padded for the shortest.
local LIST_TOP, LIST_BOTTOM, LIST_PADDING = RAIL_Y - 22, -700, { top = 12, bottom = 240 }

-- A card with an arched opening, which lies over a square picture of 156 at its origin.
local card = ui.art.draw(212, 252, [[
    <mask id="opening"><rect width="212" height="252" fill="#fff"/><path d="M30 182V104a76 76 0 0 1 152 0v78z"/></mask>
    <g mask="url(#opening)">
        <rect x="16" y="20" width="180" height="218" rx="24" fill="#14241b" opacity=".4" filter="url(#soft)"/>
        <rect x="14" y="12" width="184" height="222" rx="24" fill="$sand"/>
        <rect x="14" y="12" width="184" height="216" rx="24" fill="$cream"/>
    </g>
    <path d="M30 182V104a76 76 0 0 1 152 0v78z" fill="none" stroke="$wood" stroke-width="5"/>
]])

local rosette = ui.art.draw(80, 88, [[
    <path d="M26 50l-9 32 13-5 8 9 6-32zM54 50l9 32-13-5-8 9-6-32z" fill="$coral"/>
    <circle cx="40" cy="34" r="29" fill="$gold" stroke="$cream" stroke-width="5"/>
    <path d="M40 17l5 11 12 1.5-9 8 2.5 12L40 43.5l-10.5 6 2.5-12-9-8 12-1.5z"
        fill="#fff" stroke="#fff" stroke-width="2"/>
]])

local function tile(stage, at)
    local number = tostring(101 + stage)
    return ui.tap_area { name = "Room" .. number .. "Button", tag = "StageTile", size = { 188, 226 }, at = at,
        active = stage < ROOMS, tap = "OnRoomButton",
        C.SelectStageRoomButton { m_RoomNo = stage, m_RoomSprite = scenery.door, m_RoomGreySprite = scenery.grey_door },
        ui.image { name = "RoomImage", picture = scenery.grey_door, size = 156, at = { 0, 20 },
            ui.image { name = "Card", picture = card, at = { 0, -21 } },
            ui.label { name = "Number", text = number, font = 30, size = { 120, 44 }, at = { 0, -100 } },
        },
        ui.image { name = "ClearImage", picture = rosette, at = { 64, 72 }, rot = -12, active = false },
    }
end

local function stage_list()
    local height = LIST_PADDING.top + math.ceil(ROOMS / COLUMNS) * PITCH.y + LIST_PADDING.bottom
    local view_height = LIST_TOP - LIST_BOTTOM
    local content = node { name = "Content", size = { 640, height }, at = { 0, (view_height - height) / 2 } }
    for stage = 0, ROOMS + TEST_ROOMS - 1 do
        local x = (stage % COLUMNS - (COLUMNS - 1) / 2) * PITCH.x
        content:add(tile(stage, { x, height / 2 - LIST_PADDING.top - (stage // COLUMNS + 0.5) * PITCH.y }))
    end
    return node { name = "StageList", size = { ui.art.WALL[1], view_height }, at = { 0, LIST_TOP - view_height / 2 },
        C.Image { color = palette.clear, takesTaps = true }, C.ClipRect {},
        C.ScrollView { content = content }, content }
end

local invitation = node { name = "SelectTapImage", at = { 197, 69 },
    ui.image { name = "Mouse", picture = scenery.mouse, size = 132, at = { 30, 0 } },
    ui.plate { name = "Tail", size = 30, radius = 4, rot = 45, color = palette.white, at = { -57, -14 } },
    ui.plate { name = "Bubble", size = { 320, 64 }, radius = 28, color = palette.white, at = { -210, -14 },
        ui.label { text = tr "Choose a door!", font = 28, size = { 290, 56 }, at = { 0, 1 } },
    },
}

return node { name = "TitleUIObj", tag = "TitleLocalize", active = false, C.TitleUIObj {},
    node { name = "TitleUIStaticCanvas", scenery.wall(), scenery.wainscot(RAIL_Y) },
    node { name = "TitleUITitleCanvas",
        node { name = "Title",
            scenery.ropes(),
            ui.image { name = "LogoImageENG", picture = logo.english, at = logo.AT },
            ui.image { name = "LogoImageJPN", picture = logo.japanese, at = logo.AT, active = false },
        },
    },
    stage_list(),
    scenery.rail(RAIL_Y),
    node { name = "SelectStageUIObj", at = { 0, RAIL_Y - 6 }, C.SelectStageUIObj {}, invitation,
        ui.round_button { name = "TitleHowToPlayButton", icon = "question", size = 76, at = { -262, 58 },
            tap = "OnHowToPlayButton", C.HowToPlayButton {} },
    },
    node { name = "TitleUIDynamicCanvas",
        node { name = "TitleMenuButtonObj", at = { 0, 294 },
            ui.round_button { name = "MenuButton", icon = "menu", size = 76, at = { 268, 222 }, tap = "OnMenuButton",
                C.TitleMenuButton {},
                -- A child, so that it keeps level with the menu button.
                ui.round_button { name = "TitleLanguageButton", icon = "language", size = 76, at = { -530, 0 },
                    tap = "OnLanguageButton", C.LanguageButton {} },
            },
        },
    },
    node { name = "TitleUIBannerCanvas", at = { 0, -1070 }, links.title_banner { at = { 0, 550 } } },
    node { name = "TitleUISelectStageBGCanvas",
        node { name = "SelectStageBG", active = false, scenery.hallway() },
    },
}
