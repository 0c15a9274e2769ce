-- The light picture on the west wall: twelve regions of a mouse's portrait under six coloured covers, each lit by a
-- switch on the frame. Its spotlight wants a bulb. Once the picture is whole, it fades and shows the meters' card.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local west = the.house.west

local W, H = 0.8, 0.6
-- It hangs high enough that the card below its switches clears the armchair's back.
local at = west:add(group { at = { -0.8, 1.8, -0.02 } })
at:add(shape.box { size = { W + 0.1, H + 0.1, 0.04 }, color = "#6b3f22" },
    shape.box { size = { W, H, 0.01 }, at = { 0, 0, -0.021 }, color = "#3a3440" })
-- The twelve regions, in a grid of four by three, and the covers that each switch lights.
local function cell(r) return (r % 4 - 1.5) * W / 4, (1 - math.floor(r / 4)) * H / 3 end
local LIGHTS = { { 0, 1, 3 }, { 2, 4, 5, 7 }, { 4, 6, 7, 8 }, { 6, 9 }, { 2, 4, 5 }, { 8, 10, 11 } }
local portrait = svg { size = { 400, 300 },
    svg.rect { width = 400, height = 300, fill = "#f7e7b4" },
    svg.circle { cx = 120, cy = 60, r = 55, fill = "#b9b2bd" }, svg.circle { cx = 280, cy = 60, r = 55,
        fill = "#b9b2bd" },
    svg.circle { cx = 120, cy = 60, r = 32, fill = "#f4aab4" }, svg.circle { cx = 280, cy = 60, r = 32,
        fill = "#f4aab4" },
    svg.ellipse { cx = 200, cy = 180, rx = 130, ry = 105, fill = "#c8c1cc" },
    svg.circle { cx = 150, cy = 160, r = 16, fill = "#2a2026" }, svg.circle { cx = 250, cy = 160, r = 16,
        fill = "#2a2026" },
    svg.circle { cx = 200, cy = 210, r = 18, fill = "#ee6f8c" } }
the.switch_colors = { "red", "orange", "yellow", "green", "blue", "purple" }
local covers, lit, marks, lamps = {}, {}, {}, {}
for s, regions in ipairs(LIGHTS) do
    local parts = {}
    for _, r in ipairs(regions) do
        local x, y = cell(r)
        parts[#parts + 1] = shape.decal { size = { W / 4, H / 3 }, at = { x, y, -0.034 },
            picture = svg { size = { 100, 100 }, svg.embed(portrait, -(r % 4) * 100, -math.floor(r / 4) * 100, 400,
                300) } }
    end
    lit[s] = at:add(node { name = "LitCover" .. s, active = false, table.unpack(parts) })
end
-- An overlap mark stands on the region that it tells of: 2, 4 (twice and more), 5, 6, 7 and 8.
for i, r in ipairs { 2, 4, 4, 5, 6, 7, 8 } do
    local x, y = cell(r)
    marks[i] = at:add(node { name = "Kaburi" .. i, active = false,
        shape.decal { picture = lock.symbol.picture("cross", i == 3 and "purple" or "red"), size = 0.07,
            at = { x, y, -0.038 } } })
end
-- The six switches below the frame, each with a lamp in its colour.
the.switches = {}
for s, tint in ipairs(the.switch_colors) do
    local x = (s - 3.5) * 0.12
    covers[s] = at:add(node { name = "SwitchCover" .. s, at = { x, -H / 2 - 0.12, -0.02 },
        shape.box { size = { 0.09, 0.07, 0.03 }, color = lock.symbol.color(tint) } })
    lamps[s] = at:add(node { name = "SwitchLamp" .. s, at = { x, -H / 2 - 0.065, -0.03 },
        shape.sphere { radius = 0.014, color = "#ffd84a" } })
    the.switches[s] = covers[s]
end
-- Below the switches, a card that works the rule through on a small board.
at:add(shape.decal { picture = riddles.light_example, size = { 0.52, 0.176 }, at = { 0, -H / 2 - 0.27, -0.021 } })
the.light_card = region { on = at, at = { 0, -H / 2 - 0.27, -0.03 }, size = { 0.52, 0.176, 0.02 } }
the.light_card_at = { 0, -H / 2 - 0.27, -0.03 }
-- The spotlight over the frame, and its bulb.
local spot_lamp = at:add(group { at = { 0, H / 2 + 0.2, -0.15 },
    shape.box { size = { 0.04, 0.04, 0.16 }, at = { 0, 0, 0.07 }, material = palette.brass },
    -- The arm's plate on the wall, which shows above the shade from the front.
    shape.box { size = { 0.1, 0.14, 0.012 }, at = { 0, 0.04, 0.145 }, material = palette.brass, bevel = 0.004 },
    shape.cone { radius = 0.07, height = 0.1, at = { 0, -0.03, 0 }, rot = { 150, 0, 0 }, material = palette.brass } })
local set_bulb = spot_lamp:add(node { name = "SetBulb", at = { 0, -0.07, -0.02 }, active = false,
    models.bulb():set { scale = 0.7 } })
the.spot_lamp, the.picture = spot_lamp, at
-- The mouse's portrait that fades, and what it leaves: the card of the meters. Until then the dark board covers the
-- card.
local fading = at:add(node { name = "NezumiKieruPicture", active = false,
    shape.decal { picture = portrait, size = { W, H }, at = { 0, 0, -0.036 } } })
at:add(shape.decal { picture = riddles.meter_sign, size = { W - 0.05, (W - 0.05) * 0.24 }, at = { 0, 0, -0.027 } })
local wall_gear = at:add(node { name = "WallHaguruma", at = { 0, 0, -0.03 },
    shape.box { size = { W, H, 0.002 }, color = "#3a3440" },
    -- Only the portrait's outline shows faintly on the dark board: lit whole, the picture comes back.
    shape.decal { picture = svg { size = { 400, 300 }, svg.circle { cx = 120, cy = 60, r = 55, fill = "none",
        stroke = "#5e5668", stroke_width = 5, stroke_dasharray = "14 10" }, svg.circle { cx = 280, cy = 60, r = 55,
        fill = "none", stroke = "#5e5668", stroke_width = 5, stroke_dasharray = "14 10" },
        svg.ellipse { cx = 200, cy = 180, rx = 130, ry = 105, fill = "#3a3440", stroke = "#5e5668",
            stroke_width = 5, stroke_dasharray = "14 10" } }, size = { W, H }, at = { 0, 0, -0.002 } } })
the.wall_gear = wall_gear
the.meter_card = region { on = at, at = { 0, 0, -0.03 }, size = { W, H, 0.02 } }
the.picture_mech = room.mechanisms:add(node { name = "ShikakePicture", C.R107ShikakePicture { m_PictureObj = lit,
    m_KaburiObj = marks,
    m_CoverObj = covers, m_AkariObj = lamps, m_CoverOnColor = "#ffffff", m_CoverOffColor = "#8a8a8a",
    m_AkariOnColor = "#ffd84a", m_AkariOffColor = "#444444", m_SpotLightSetAkariObj = set_bulb,
    m_WallHagurumaObj = wall_gear, m_NezumiKieruPictureObj = fading } })
