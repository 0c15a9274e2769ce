-- The room's puzzles, corner by corner, with the parents in which the code's numbers hold.
local _ENV = require "kit.room.words"
local symbol = lock.symbol
local codes = the.codes

local WOOD, DARK = "#8a5a34", "#5a3a22"

---------------------------------------------------------------- north: the bay window, the moon stand, the picture
-- The view beyond the window, by night; in the dark a deeper one with the stars of the board.
the.north:add(shape.plane { size = { 1.6, 1.4 }, at = { 0, 1.55, 0.3 }, rot = { 0, 180, 0 }, color = "#24305e",
    glow = 0.5, shadow = false })
the.dark_window = the.north:add(node { name = "LightOffMado", active = false,
    shape.plane { size = { 1.6, 1.4 }, at = { 0, 1.55, 0.28 }, rot = { 0, 180, 0 }, color = "#0a1030", glow = 0.6 } })
-- Painted on the wall beside the switch, and seen only in the dark: the three moons on their stand, and the colour
-- that they bring back. It glows in its own colours over the grey, as the stand's rings do. It lies on the east wall,
-- but goes out and on with the dark window.
the.dark_window:add(node { name = "MoonStory", layer = the.COLOUR_LAYER, at = { 2.49, 1.72, -1.45 }, rot = { 0, 90, 0 },
    shape.decal { picture = the.moon_story_picture(), size = { 1.0, 0.42 }, glow = 1 } })
-- The bare eye sees only faint stars; the telescope brings out the board's constellation, which shows only through it.
the.dark_bay = the.north:add(node { name = "LightOffDemado", active = false, at = { 0, 1.6, 0.26 },
    shape.decal { picture = the.faint_sky_picture(), size = { 1.2, 0.9 }, glow = 1 } })
the.scope_sky = the.dark_bay:add(node { name = "ScopeSky", active = false, at = { 0, 0, -0.005 },
    shape.decal { picture = the.sky_picture(), size = { 1.2, 0.9 }, glow = 1 } })
the.mech_ScopeSky = node { name = "ShikakeScopeSky", C.R115ShikakeScopeSky { m_SkyObj = the.scope_sky } }
the.window_glass = region { on = the.north, at = { 0, 1.6, 0.26 }, size = { 1.2, 0.9, 0 } }
the.sill = the.north:add(group { at = { 0, 0.9, -0.12 }, color = "#efe6d6",
    shape.box { size = { 1.8, 0.05, 0.4 }, on = { 0, -0.05, 0 } } })

-- The moon stand: three cradles, the colour of each moon drawn by the second camera.
local MOON_X = { -0.22, 0, 0.22 }
local MOON_COLORS = { "#e0443c", "#3fbf4a", "#3d6fe0" }
the.stand = the.sill:add(group { name = "MoonDai", at = { 0, 0, -0.02 },
    shape.box { size = { 0.66, 0.04, 0.16 }, on = { 0, 0, 0 }, color = WOOD } })
the.stand_dark = the.sill:add(node { name = "MoonDaiLightOff", active = false, at = { 0, 0.045, -0.02 },
    shape.box { size = { 0.66, 0.004, 0.16 }, color = "#3a2a66", glow = 0.4 } })
the.stand_lit = the.sill:add(node { name = "MoonDaiLightOn",
    shape.box { size = { 0.66, 0.004, 0.16 }, at = { 0, 0.042, -0.02 }, color = "#b08a5a" } })
the.stand_moons, the.cradles, the.cradle_marks = {}, {}, {}
for i = 1, 3 do
    -- Each cradle shows the crescent that it wants, in that moon's colour, which the second camera keeps. The
    -- curtain shows them as it opens, since that camera would draw them through it.
    the.cradle_marks[i] = node { name = "Ring" .. i, layer = the.COLOUR_LAYER, active = false,
        shape.torus { radius = 0.062, thickness = 0.012, rot = { 90, 0, 0 }, at = { 0, 0.032, 0 },
            color = MOON_COLORS[i], glow = 0.8 },
        shape.extrude { outline = outline.path("M58 2A50 50 0 1 0 96 72A42 42 0 0 1 58 2Z", 0.07), depth = 0.004,
            at = { 0, 0.034, 0.012 }, color = MOON_COLORS[i] .. "80", glow = 0.5 } }
    -- A cup with a dark hollow, so that it reads as a place to put something and not as a button.
    the.cradles[i] = the.stand:add(node { name = "Cradle" .. i, at = { MOON_X[i], 0.04, 0 },
        shape.cylinder { radius = 0.06, height = 0.03, on = { 0, 0, 0 }, color = "#d8c8a8" },
        shape.cylinder { radius = 0.047, height = 0.004, at = { 0, 0.03, 0 }, color = "#3b3128" },
        the.cradle_marks[i] })
    the.stand_moons[i] = the.cradles[i]:add(node { name = "StandMoon" .. i, active = false, at = { 0, 0.08, 0 },
        room:copy(item["moon_" .. ({ "red", "green", "blue" })[i]], {}) })
end
-- Each moon flares in its own colour, drawn by the second camera over the grey, and then keeps a breathing halo until
-- the colour comes back.
local shine = function(i)
    return node { name = "Shine" .. i,
        effects.sparkle { scale = 1.2, color = MOON_COLORS[i], layer = the.COLOUR_LAYER },
        effects.glow { name = "Halo", scale = 0.45, color = MOON_COLORS[i] .. "c0", layer = the.COLOUR_LAYER } }
end
the.mechanisms = room.mechanisms
room.mechanisms:add(the.mech_ScopeSky)
the.mech_SetMoon = room.mechanisms:add(node { name = "ShikakeSetMoon", C.AudioSource {},
    C.R115ShikakeSetMoon { m_MoonObj = the.stand_moons, m_CradleObj = the.cradles, m_MarkObj = the.cradle_marks,
    m_ShineSound = times(3, function(i) return sound { sound.sparkle { pitch = 1568 * 1.25 ^ (i - 1) } } end),
    m_ColourSound = sound { sound.sparkle { pitch = 2093, length = 1.6 } },
    m_EffShinePrefab = { shine(1), shine(2), shine(3) },
    m_EffStarsPrefab = node { name = "Stars", effects.sparkle { scale = 3, color = "#fff3a0" } },
    m_ShinePos = { { -0.22, 1.05, 2.34 }, { 0, 1.05, 2.34 }, { 0.22, 1.05, 2.34 } }, m_StarsPos = { 0, 1.6, 2.2 } } })

-- The curtains, tied by three ribbons, which draw apart to the sides.
local function curtain(name, side)
    -- Soft folds: a row of pleats under a heading tape, gathered at the hem.
    return node { name = name, at = { side * 0.38, 0.95, -0.2 },
        times(7, function(k)
            local x = (k - 4) * 0.105
            return shape.capsule { radius = 0.062, from = { x, 0.06, 0 }, to = { x, 1.44, 0 }, color = k % 2 == 0
                and "#6a4a98" or "#7a5aa8" }
        end),
        shape.box { size = { 0.8, 0.08, 0.1 }, on = { 0, 1.42, 0 }, color = "#5e4290", bevel = 0.02 },
        shape.box { size = { 0.78, 0.05, 0.12 }, on = { 0, 0, 0 }, color = "#5e4290", bevel = 0.02 } }
end
the.curtain_l, the.curtain_r = curtain("CurtainL", -1), curtain("CurtainR", 1)
-- Each ribbon is a band across both curtains, tied in a bow in the middle.
the.ribbons = times(3, function(i)
    return node { name = "Ribbon" .. i, at = { 0, 1.2 + i * 0.3, -0.27 }, color = "#e8c040", gloss = 0.5,
        shape.box { size = { 0.56, 0.05, 0.02 }, bevel = 0.008 },
        shape.torus { radius = 0.042, thickness = 0.014, rot = { 90, 0, 30 }, at = { -0.048, 0.012, -0.016 } },
        shape.torus { radius = 0.042, thickness = 0.014, rot = { 90, 0, -30 }, at = { 0.048, 0.012, -0.016 } },
        shape.box { size = { 0.018, 0.1, 0.008 }, at = { -0.02, -0.06, -0.016 }, rot = { 0, 0, -15 } },
        shape.box { size = { 0.018, 0.1, 0.008 }, at = { 0.02, -0.06, -0.016 }, rot = { 0, 0, 15 } },
        shape.sphere { radius = 0.022, at = { 0, 0.005, -0.022 }, color = "#d8a830" } }
end)
-- The scissors that cut them, seen at each bow in turn.
the.cutting = node { name = "Cutting", active = false, rot = { 0, 0, 90 },
    room:copy(item.scissors, { name = "CuttingScissors", scale = 1.6 }) }
the.curtains = the.north:add(group { name = "Curtains", the.curtain_l, the.curtain_r, the.ribbons, the.cutting,
    shape.cylinder { radius = 0.02, from = { -0.95, 2.5, -0.22 }, to = { 0.95, 2.5, -0.22 }, color = DARK } })
the.curtains_open = { [the.curtain_l] = { at = { -0.72, 0.95, -0.2 }, scale = { 0.2, 1, 1 } },
    [the.curtain_r] = { at = { 0.72, 0.95, -0.2 }, scale = { 0.2, 1, 1 } } }
the.mech_Curtain = node { name = "ShikakeCurtain", C.AudioSource {},
    C.R115ShikakeCurtain { m_CurtainLObj = the.curtain_l, m_CurtainRObj = the.curtain_r,
        m_CurtainLOpen = room:pose_row(the.curtain_l, the.curtains_open),
        m_CurtainROpen = room:pose_row(the.curtain_r, the.curtains_open), m_RibbonObj = the.ribbons,
        m_ScissorsObj = the.cutting, m_CradleMarkObj = the.cradle_marks,
        m_CutSound = sound { sound.click { length = 0.15 } },
            m_OpenCurtainSound = sound { sound.rustle { length = 1 } } } }
room.mechanisms:add(the.mech_Curtain)

-- On the sill behind the curtain: the memo and an owl part.
the.memo = the.sill:add(room:copy(item.memo_folded, { name = "Memo", at = { 0.44, 0.01, -0.05 }, rot = { 90, 20, 0 },
    scale = 1.5 }))
the.owl_part2 = the.sill:add(room:copy(item.owl_part2, { name = "OwlPart2", at = { -0.44, 0.04, -0.05 }, scale = 1.5 }))

-- The picture of nine tiles; its frame rises to show the scissors behind it once it is whole.
local PIC = fixed.frame { name = "PictureSpace", at = { -1.45, 1.55, -0.03 }, point = { 0, 4.9, 0 } }
the.north:add(PIC)
the.gaku = PIC:add(node { name = "Gaku", at = { 0, 4.9, 0 } })
the.tiles = times(9, function(i)
    local x, y = ((i - 1) % 3 - 1) * 0.21, (1 - (i - 1) // 3) * 0.21
    return the.gaku:add(node { name = "Tile" .. i, at = { x, y, -0.03 },
        shape.decal { picture = the.tile_picture(i), size = 0.2, at = { 0, 0, -0.006 } },
        shape.box { size = { 0.205, 0.205, 0.01 }, color = "#1f2a55" } })
end)
the.gaku:add(group { color = "#b8943c", gloss = 0.5,
    shape.box { size = { 0.72, 0.05, 0.05 }, at = { 0, 0.345, -0.02 } },
    shape.box { size = { 0.72, 0.05, 0.05 }, at = { 0, -0.345, -0.02 } },
    shape.box { size = { 0.05, 0.72, 0.05 }, at = { -0.345, 0, -0.02 } },
    shape.box { size = { 0.05, 0.72, 0.05 }, at = { 0.345, 0, -0.02 } },
    shape.box { size = { 0.7, 0.7, 0.02 }, at = { 0, 0, 0 }, color = "#20243a" } })
-- The place of the missing tile keeps a light edge, which swells when it is tapped with nothing to put in.
the.empty_place = the.gaku:add(node { name = "EmptyPlace", at = { 0, -0.21, -0.012 }, color = "#efe2b0", glow = 0.5,
    shape.box { size = { 0.19, 0.012, 0.006 }, at = { 0, 0.089, 0 } },
    shape.box { size = { 0.19, 0.012, 0.006 }, at = { 0, -0.089, 0 } },
    shape.box { size = { 0.012, 0.19, 0.006 }, at = { -0.089, 0, 0 } },
    shape.box { size = { 0.012, 0.19, 0.006 }, at = { 0.089, 0, 0 } } })
the.scissors = PIC:add(room:copy(item.scissors, { name = "Scissors", at = { 0, 4.7, 0.02 }, rot = { 0, 0, 30 },
    scale = 2 }))
the.picture = PIC
the.mech_Picture = room.mechanisms:add(node { name = "ShikakePicture", C.R115ShikakePicture { m_PictureObj = the.tiles,
    m_GakuObj = the.gaku, m_EmptyPlaceObj = the.empty_place } })

-- The shape box on a low cabinet right of the window, and its poster above.
the.cabinet = the.north:add(furniture.cabinet { name = "ShapeCabinet", at = { 1.5, 0, -0.25 }, size = { 0.7, 0.7, 0.4 },
    doors = 1, rows = 1, color = WOOD })
the.poster = the.north:add(group { name = "Poster", at = { 1.5, 1.75, -0.01 },
    shape.box { size = { 0.62, 0.26, 0.01 }, color = "#f4ecd6" },
    group { at = { 0, 0, -0.008 }, the.row_of(codes.shapes) } })
-- A box with walls round a dark inside, and a lid hinged at the back that rises once the shapes are right.
local BOX = "#3a5a8a"
the.shape_box = the.cabinet.top:add(group { name = "ShapeBox", at = { 0, 0, 0 }, color = BOX,
    shape.box { size = { 0.36, 0.02, 0.24 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.36, 0.2, 0.015 }, on = { 0, 0, -0.1125 } },
    shape.box { size = { 0.36, 0.2, 0.015 }, on = { 0, 0, 0.1125 } },
    shape.box { size = { 0.015, 0.2, 0.24 }, on = { -0.1725, 0, 0 } },
    shape.box { size = { 0.015, 0.2, 0.24 }, on = { 0.1725, 0, 0 } },
    shape.box { size = { 0.33, 0.1, 0.21 }, on = { 0, 0.02, 0 }, color = "#1c2433" } })
the.shape_lid = room:door(the.cabinet.top:add(node { name = "ShapeBoxLid", at = { 0, 0.2, 0.12 },
    shape.box { size = { 0.37, 0.025, 0.25 }, at = { 0, 0.0125, -0.125 }, color = "#34527e", bevel = 0.006 },
    shape.box { size = { 0.06, 0.012, 0.02 }, at = { 0, 0.031, -0.2 }, color = "#e2b340", gloss = 0.7 } }),
    { turn = { 105, 0, 0 }, open_once = event.shape_box_open, sound = "PlayOpenBoxSound" })
the.picture_part = the.cabinet.top:add(node { name = "PicturePartHolder", at = { 0, 0.13, 0 },
    room:copy(item.picture_part, { name = "PicturePart", rot = { 90, 0, 0 } }) })

---------------------------------------------------------------- east: the switch, the desk, the computer, the owl
-- Large enough, with its lamp, to be found from across the room, in the light and in the dark.
-- A bulb drawn over it says what it does, and its rocker stands tilted, ready to be pressed.
local bulb = svg { size = { 100, 100 }, [[<circle cx="50" cy="40" r="26" fill="#fff3b0" stroke="#333" stroke-width="6"/>
    <rect x="38" y="66" width="24" height="18" rx="4" fill="#999" stroke="#333" stroke-width="5"/>
    <path d="M50 4v-0M14 14l6 6M86 14l-6 6M4 42h8M88 42h8" stroke="#333" stroke-width="6" stroke-linecap="round"/>]] }
the.switch_plate = the.east:add(group { name = "SwitchPlate", at = { -1.9, 1.1, -0.01 }, scale = 1.4,
    shape.box { size = { 0.19, 0.29, 0.018 }, color = "#f4f0e6", bevel = 0.006 },
    shape.box { size = { 0.09, 0.13, 0.03 }, at = { 0, -0.03, -0.014 }, rot = { 12, 0, 0 }, color = "#e6dfd0",
        bevel = 0.008 },
    shape.decal { picture = bulb, size = 0.1, at = { 0, 0.205, 0.004 } } })
-- The lamp keeps its own colour over the grey, as the stand's rings do: green while the light is on, orange while off.
-- It is white here, since the code tints it.
the.switch_lamp = the.switch_plate:add(node { name = "DentoSwitchLamp", at = { 0, 0.09, -0.014 },
    layer = the.COLOUR_LAYER,
    shape.sphere { radius = 0.03, color = "#ffffff", glow = 1 } })
the.mech_DentoSwitch = room.mechanisms:add(node { name = "ShikakeDentoSwitch", C.R115ShikakeDentoSwitch {
    m_DentoSwitchLampObj = the.switch_lamp, m_TenjoLightAkariGrpObj = the.ceiling_glow,
    m_LightOffMadoObj = the.dark_window, m_LightOffDemadoObj = the.dark_bay,
    m_MoonDaiObj = the.stand_lit, m_MoonDaiLightOffObj = the.stand_dark } })

the.desk = the.east:add(furniture.desk { name = "Desk", at = { 0.3, 0, -0.35 }, size = { 1.3, 0.78, 0.62 },
    color = WOOD })
the.monitor = the.desk.top:add(group { name = "Monitor", at = { 0.25, 0, 0.12 },
    shape.box { size = { 0.5, 0.34, 0.04 }, on = { 0, 0.1, 0 }, color = "#2a2a30" },
    shape.box { size = { 0.06, 0.1, 0.06 }, on = { 0, 0, 0 }, color = "#2a2a30" } })
the.pc_password = the.monitor:add(node { name = "Password", at = { 0, 0.27, -0.021 },
    shape.plane { size = { 0.44, 0.28 }, color = "#2a4a8a", glow = 0.7 },
    shape.decal { picture = svg { size = { 200, 120 }, [[<rect width="200" height="120" fill="#2a4a8a"/>
        <text x="100" y="52" font-size="26" font-family="Noto Sans" text-anchor="middle" fill="#fff">* * *</text>
        <rect x="30" y="70" width="140" height="30" fill="#fff"/>]] }, size = { 0.42, 0.26 }, at = { 0, 0, -0.001 } } })
the.pc_hint = the.monitor:add(node { name = "HintScreen", active = false, at = { 0, 0.27, -0.021 },
    shape.decal { picture = the.dial_picture(), size = { 0.44, 0.1 }, glow = 0.8 },
    shape.plane { size = { 0.44, 0.28 }, at = { 0, 0, 0.001 }, color = "#0e2a1c", glow = 0.6 } })
the.mech_PcScreen = room.mechanisms:add(node { name = "ShikakePcScreen", C.AudioSource {}, C.R115ShikakePcScreen {
    m_PasswordObj = the.pc_password, m_HintScreenObj = the.pc_hint,
    m_ScreenSound = sound { sound.sparkle { length = 0.4 } } } })

-- The owl with its four sockets and its little door, behind which the green moon waits.
-- The owl stands on a plinth, raised off the desk so that its sockets sit clear of the desk top. Each socket is a dark
-- hollow in the plinth's face, in front of which its part stands out whole; the shape it takes is cut small into the
-- plinth above it, dark and flat, so that it never reads as a part.
local OWL = node { name = "OwlSpace", at = { -0.35, 0.825, 0 }, scale = 0.15 }
the.desk:add(OWL)
the.owl = OWL:add(group { name = "Owl",
    shape.ellipsoid { size = { 2.2, 3.2, 1.6 }, at = { 0, 1.6, 0.6 }, color = "#8a6a48" },
    shape.ellipsoid { size = { 1.5, 1.9, 0.4 }, at = { 0, 1.3, -0.15 }, color = "#d9c09a" },
    shape.box { size = { 1.9, 0.8, 0.9 }, on = { 0, -0.3, 0.53 }, color = "#b89a70", bevel = 0.03 },
    -- Its face: great round eyes, a beak and two ear tufts, so that it reads as an owl from across the room.
    times(2, function(k)
        local x = (k * 2 - 3) * 0.36
        return group { at = { x, 2.78, 0.02 },
            shape.cylinder { radius = 0.3, height = 0.06, rot = { 90, 0, 0 }, color = "#f4ecd6" },
            shape.cylinder { radius = 0.2, height = 0.08, rot = { 90, 0, 0 }, at = { 0, 0, -0.02 },
                color = "#e9a23b" },
            shape.cylinder { radius = 0.12, height = 0.1, rot = { 90, 0, 0 }, at = { 0, 0, -0.03 },
                color = "#1a1410" } }
    end),
    shape.cone { radius = 0.1, from = { 0, 2.56, -0.02 }, to = { 0, 2.5, -0.26 }, color = "#e9a23b" },
    shape.cone { radius = 0.22, from = { -0.6, 2.9, 0.5 }, to = { -0.85, 3.55, 0.5 }, color = "#7a5a3a" },
    shape.cone { radius = 0.22, from = { 0.6, 2.9, 0.5 }, to = { 0.85, 3.55, 0.5 }, color = "#7a5a3a" } })
the.sockets = times(4, function(i)
    local x = ({ 0.648214, 0.215335, -0.217542, -0.650419 })[i]
    return OWL:add(node { name = "Socket" .. i, at = { x, -0.005, 0.078 },
        shape.cylinder { radius = 0.2, height = 0.01, rot = { 90, 0, 0 }, color = "#120c08" },
        shape.torus { radius = 0.2, thickness = 0.025, rot = { 90, 0, 0 }, color = "#5a4028" },
        symbol.shape(({ "circle", "diamond", "triangle", "heart" })[i], { size = 0.11, at = { 0, 0.34, -0.006 },
            color = "#3a2a1c" }) })
end)
the.owl_parts = times(4, function(i)
    return OWL:add(node { name = "FukuroParts" .. i, active = false,
        group { scale = 5.5, room:copy(item["owl_part" .. i], {}) } })
end)
-- The little door slides up out of the way of the niche in the owl's chest.
OWL:add(group { at = { 0, 2.25, -0.33 },
    shape.box { size = { 0.5, 0.36, 0.04 }, color = "#2a1e14" },
    shape.box { size = { 0.6, 0.05, 0.3 }, at = { 0, -0.2, -0.13 }, color = "#5a4028" } })
the.owl_door = OWL:add(node { name = "FukuroHiraki", at = { 0, 4.55, -0.68 },
    shape.box { size = { 0.52, 0.34, 0.06 }, at = { 0, -2.3, 0 }, color = "#6a4a30" },
    shape.sphere { radius = 0.04, at = { 0, -2.38, -0.04 }, color = "#e2b340" } })
the.green_moon = OWL:add(node { name = "GetItemMoonGreen", active = false, at = { 0, 2.25, -0.48 },
    group { scale = 2.7, room:copy(item.moon_green, {}) } })
the.mech_FukuroParts = room.mechanisms:add(node { name = "ShikakeFukuroParts",
    C.R115ShikakeFukuroParts { m_FukuroPartsObj = the.owl_parts,
    m_FukuroPartsPos = { { 0.648214, -0.005014, 0.038443 }, { 0.215335, -0.005014, 0.038443 },
        { -0.217542, -0.005014, 0.038443 }, { -0.650419, -0.005014, 0.038443 } },
    m_SocketObj = the.sockets, m_FukuroHirakiObj = the.owl_door, m_GetItemMoonGreenObj = the.green_moon } })

-- The eight cards lie face down on a felt tray in front of the computer, in two rows of four as their clue shows
-- them, each in its own gold frame: the first four in the far row, which the player sees at the top.
local function card_at(i) return { ((i - 1) % 4 - 1.5) * 0.075, (i - 1) // 4 == 0 and 0.052 or -0.052 } end
the.cards = the.desk.top:add(group { name = "Cards", at = { -0.05, 0, -0.16 },
    shape.box { size = { 0.32, 0.008, 0.23 }, on = { 0, 0, 0 }, color = "#2c5a3c", bevel = 0.003 },
    times(8, function(i)
        local at = card_at(i)
        return shape.box { size = { 0.066, 0.002, 0.098 }, on = { at[1], 0.008, at[2] }, color = "#c9a44a" }
    end) })
the.card_buttons = times(8, function(i)
    local at = card_at(i)
    return the.cards:add(node { name = "Card" .. i, at = { at[1], 0.013, at[2] },
        shape.box { size = { 0.058, 0.006, 0.088 }, color = "#fbf7ee", bevel = 0.004 } })
end)
the.card_clue = the.east:add(group { name = "CardClue", at = { 0.3, 1.75, -0.01 },
    shape.decal { picture = the.cards_picture(), size = { 0.4, 0.31 } } })
the.desk_drawer = room:drawer(the.desk.drawer)
the.ball1 = the.desk.drawer.inside:add(room:copy(item.glass_ball1, { name = "Ball1", at = { 0.2, 0.02, 0 } }))

---------------------------------------------------------------- south: the bookshelf, the wall shelf, the low shelf
the.bookcase = the.south:add(furniture.bookcase { at = { -1.2, 0, -0.2 }, size = { 1.0, 1.8, 0.34 }, rows = 4,
    color = WOOD })
the.spines = times(4, function(i)
    return the.bookcase.shelf[3]:add(group { at = { -0.3 + i * 0.12, 0, 0 },
        shape.box { size = { 0.06, 0.24, 0.2 }, on = { 0, 0, 0 }, color = the.book_colors[i] },
        shape.decal { picture = the.spine_picture(i), size = { 0.06, 0.24 }, at = { 0, 0.12, -0.101 } },
        symbol.shape({ the.book_shapes[i], color = "#ffffff" }, { size = 0.04, at = { 0, 0.2, -0.102 } }) })
end)
the.books_clue = region { on = the.bookcase.shelf[3], at = { 0, 0.12, -0.1 }, size = { 0.6, 0.26, 0 } }
-- Stood up at the front edge of the top, large enough to be seen from across the room.
the.owl_part4 = the.bookcase.top:add(room:copy(item.owl_part4, { name = "OwlPart4", at = { 0.3, 0.17, -0.1 },
    scale = 6 }))

-- The book that shows the owl's parts, each in its socket, in the order in which the sockets stand before the player.
the.book_closed = the.bookcase.shelf[2]:add(node { name = "BookClosed", at = { 0.2, 0, 0 },
    -- Hard covers over a block of cream pages, a round spine on the left, and an owl on the front.
    shape.box { size = { 0.22, 0.008, 0.18 }, on = { 0, 0, 0 }, color = "#6a3a7a", bevel = 0.003 },
    shape.box { size = { 0.21, 0.026, 0.17 }, on = { 0.004, 0.008, 0 }, color = "#f4ecd6" },
    times(4, function(k) return shape.box { size = { 0.002, 0.026, 0.168 }, on = { 0.11, 0.008, 0 },
        at = { 0.1095, 0.009 + k * 0.005, 0 }, color = "#d8ccb0" } end),
    shape.box { size = { 0.22, 0.008, 0.18 }, on = { 0, 0.034, 0 }, color = "#6a3a7a", bevel = 0.003 },
    shape.cylinder { radius = 0.022, from = { -0.106, 0.021, -0.09 }, to = { -0.106, 0.021, 0.09 }, color = "#5a2a6a" },
    shape.decal { picture = svg { size = { 120, 100 }, [[<rect width="120" height="100" fill="#6a3a7a"/>
        <rect x="6" y="6" width="108" height="88" fill="none" stroke="#e2b340" stroke-width="4"/>
        <ellipse cx="60" cy="54" rx="26" ry="32" fill="#e6cfa6"/><circle cx="50" cy="44" r="9" fill="#fff"/>
        <circle cx="70" cy="44" r="9" fill="#fff"/><circle cx="50" cy="44" r="4" fill="#222"/>
        <circle cx="70" cy="44" r="4" fill="#222"/><path d="M56 54h8l-4 7z" fill="#e9a23b"/>
        <path d="M36 26l10 8l-10 4z M84 26l-10 8l10 4z" fill="#e6cfa6"/>]] }, size = { 0.2, 0.165 },
        at = { 0, 0.0425, 0 }, rot = { 90, 0, 0 } } })
the.book_open = the.bookcase.shelf[2]:add(node { name = "BookOpen", active = false, at = { 0.2, 0, 0 },
    shape.box { size = { 0.4, 0.02, 0.2 }, on = { 0, 0, 0 }, color = "#f4ecd6" },
    shape.decal { picture = svg { size = { 400, 200 }, [[<rect width="400" height="200" fill="#f4ecd6"/>
        <ellipse cx="200" cy="95" rx="90" ry="80" fill="#9a7048"/><g fill="#2a1e14">
        <circle cx="95" cy="170" r="18"/><circle cx="165" cy="170" r="18"/><circle cx="235" cy="170" r="18"/>
        <circle cx="305" cy="170" r="18"/></g><g fill="#f3d04a" stroke="#000" stroke-width="3">
        <circle cx="305" cy="170" r="14"/></g><path d="M235 153l16 17l-16 17l-16-17z" fill="#4f8ad8" stroke="#000"
        stroke-width="3"/>
        <path d="M165 156l14 24h-28z" fill="#e98a2c" stroke="#000" stroke-width="3"/>
        <path d="M95 182c-20-14-16-28-6-28c4 0 6 4 6 6c0-2 2-6 6-6c10 0 14 14-6 28z" fill="#c9a27a" stroke="#000"
        stroke-width="3"/>]] }, size = { 0.38, 0.19 }, at = { 0, 0.021, 0 }, rot = { 90, 0, 0 } } })
the.mech_HintBook = room.mechanisms:add(node { name = "ShikakeHintBook",
    C.R115ShikakeHintBook { m_OpenBookObj = the.book_open,
    m_ClosedBookObj = the.book_closed } })

-- The wall shelf of three doors, with the telescope inside.
the.wall_shelf = the.south:add(group { name = "WallTana", at = { 0.6, 1.6, -0.15 },
    shape.box { size = { 0.96, 0.36, 0.02 }, on = { 0, 0, 0.14 }, color = "#3a2a1a" },
    shape.box { size = { 0.96, 0.03, 0.3 }, on = { 0, 0, 0 }, color = DARK },
    shape.box { size = { 0.96, 0.03, 0.3 }, on = { 0, 0.33, 0 }, color = DARK },
    shape.box { size = { 0.03, 0.36, 0.3 }, on = { -0.465, 0, 0 }, color = DARK },
    shape.box { size = { 0.03, 0.36, 0.3 }, on = { 0.465, 0, 0 }, color = DARK } })
-- Each door hangs from its right-hand edge, about which the code swings it open; its parts reach to the left of it.
the.shelf_doors = times(3, function(i)
    return the.wall_shelf:add(node { name = "Hiraki" .. i, at = { -0.16 + (i - 1) * 0.3, 0.18, -0.155 },
        shape.box { size = { 0.29, 0.32, 0.02 }, at = { 0.145, 0, 0 }, color = WOOD },
        shape.sphere { radius = 0.015, at = { 0.26, 0, -0.015 }, color = "#e2b340" } })
end)
the.telescope = the.wall_shelf:add(room:copy(item.telescope, { name = "Telescope", at = { 0, 0.08, 0 }, scale = 1.6 }))
the.mech_WallTanaHiraki = room.mechanisms:add(node { name = "ShikakeWallTanaHiraki", C.AudioSource {},
    C.R115ShikakeWallTanaHiraki {
    m_HirakiObj = the.shelf_doors, m_OpenSound = sound { sound.creak { length = 0.6 } } } })

-- The low shelf: the mirrored-digit drawer with the red moon, the dial drawer and the candle chest.
the.low_shelf = the.south:add(furniture.chest { name = "LowTana", at = { 0.6, 0, -0.25 }, size = { 1.0, 0.7, 0.45 },
    drawers = 2, color = WOOD })
the.low_drawer = room:drawer(the.low_shelf.drawer[2])
the.dial_drawer = room:drawer(the.low_shelf.drawer[1])
the.red_moon = the.low_shelf.drawer[2].inside:add(room:copy(item.moon_red, { name = "MoonRed", at = { -0.15, 0.05,
    -0.08 },
    scale = 1.3 }))
the.owl_part3 = the.low_shelf.drawer[2].inside:add(room:copy(item.owl_part3, { name = "OwlPart3", at = { 0.15, 0.02,
    -0.08 },
    rot = { 90, 0, 0 }, scale = 2 }))
-- In the drawer's right half, clear of the dial panel that stands before its left half.
the.owl_part1 = the.low_shelf.drawer[1].inside:add(room:copy(item.owl_part1, { name = "OwlPart1",
    at = { 0.2, 0.02, -0.02 }, rot = { 90, 0, 0 }, scale = 1.7 }))
the.candles = the.south:add(group { name = "Candles", at = { 1.65, 0, -0.3 },
    shape.box { size = { 0.5, 0.5, 0.4 }, on = { 0, 0, 0 }, color = DARK } })
the.candle_clue = the.south:add(group { name = "CandleClue", at = { 1.65, 1.3, -0.01 },
    shape.decal { picture = the.candles_picture(), size = { 0.5, 0.33 } } })
the.ball2 = the.candles:add(node { name = "Ball2Holder", at = { 0, 0.5, -0.05 },
    room:copy(item.glass_ball2, { name = "Ball2" }) })

---------------------------------------------------------------- west: the mouse, the snowman, the board
the.chair = the.west:add(furniture.chair { at = { -1.0, 0, -0.5 }, color = WOOD, pad = "#a84a4a" })
the.arms = node { name = "Arms" }
the.mouse = the.chair.seat:add(mouse { name = "Nezumi", at = { 0, 0, 0 }, height = 0.32 })
the.mouse:add(the.arms)
the.mouse_cheese = the.arms:add(node { name = "HeldCheese", active = false, at = { 0, 0.12, -0.1 },
    room:copy(item.cheese, {}) })
the.mouse_moon = the.arms:add(node { name = "HeldMoon", active = false, at = { 0, 0.14, -0.12 },
    room:copy(item.moon_blue, {}) })
the.mouse_glow = the.arms:add(node { name = "HeldMoonGlow", active = false, at = { 0, 0.14, -0.14 },
    C.PointLight { color = "#7aa0ff", strength = 0.6, range = 0.4 } })
the.mouse:add(C.R115CharaNezumi { m_CheeseObj = the.mouse_cheese, m_ItemMoonBlueObj = the.mouse_moon,
    m_ItemMoonBlueAkariObj = the.mouse_glow, m_ArmsObj = the.arms })
the.mouse:set { tag = "CharaNezumi" }

the.snowman = the.west:add(group { name = "Snowman", at = { -0.5, 0.0, -0.3 },
    shape.sphere { radius = 0.16, at = { 0, 0.76, 0 }, color = "#f8f8ff" },
    shape.sphere { radius = 0.11, at = { 0, 1.0, 0 }, color = "#f8f8ff" },
    -- A face, a scarf and a hat, so that it reads as a snowman from across the room.
    shape.sphere { radius = 0.012, at = { -0.038, 1.03, -0.1 }, color = "#1a1a22" },
    shape.sphere { radius = 0.012, at = { 0.038, 1.03, -0.1 }, color = "#1a1a22" },
    shape.cone { radius = 0.016, from = { 0, 0.995, -0.1 }, to = { 0, 0.985, -0.17 }, color = "#e98a2c" },
    shape.torus { radius = 0.085, thickness = 0.022, at = { 0, 0.905, 0 }, color = "#c83a3a" },
    shape.box { size = { 0.05, 0.12, 0.02 }, at = { 0.05, 0.85, -0.1 }, rot = { 10, 0, 8 }, color = "#c83a3a" },
    shape.cylinder { radius = 0.1, height = 0.012, on = { 0, 1.09, 0 }, color = "#2a2a3a" },
    shape.cylinder { radius = 0.065, height = 0.1, on = { 0, 1.1, 0 }, color = "#2a2a3a" } })
-- Its buttons, from the top, lie on the lower ball's face.
the.snowman_buttons = times(4, function(i)
    local y = 0.885 - i * 0.052
    local z = -math.sqrt(0.16 ^ 2 - (y - 0.76) ^ 2) - 0.01
    return the.snowman:add(group { at = { 0, y, z },
        symbol.shape({ codes.snowman[i], color = "#2a2a3a" }, { size = 0.05 }) })
end)
the.snowman_buttons_region = region { on = the.snowman, at = { 0, 0.73, -0.16 }, size = { 0.12, 0.26, 0 } }
-- The pedestal holds the snowman's lock: a row of keys bearing its buttons' shapes in another order, under a plate
-- that shows its buttons read from the top down.
the.snowman_base = the.snowman:add(node { name = "SnowmanBase",
    shape.box { size = { 0.4, 0.6, 0.3 }, on = { 0, 0, 0 }, color = DARK } })
the.snowman_plate = the.snowman:add(group { name = "SnowmanPlate", at = { 0, 0.49, -0.152 },
    shape.box { size = { 0.3, 0.18, 0.006 }, color = "#f4ecd6", bevel = 0.003 },
    shape.decal { picture = svg { size = { 300, 180 }, [[<circle cx="120" cy="28" r="20" fill="none" stroke="#333"
        stroke-width="6"/><circle cx="120" cy="104" r="62" fill="none" stroke="#333" stroke-width="6"/>
        <g fill="#333"><circle cx="120" cy="68" r="9"/><circle cx="120" cy="94" r="9"/><circle cx="120" cy="120" r="9"/>
        <circle cx="120" cy="146" r="9"/></g><path d="M220 50v96" stroke="#c83a3a" stroke-width="10"
        stroke-linecap="round"/><path d="M196 126l24 28l24-28z" fill="#c83a3a"/>]] }, size = { 0.28, 0.168 },
        at = { 0, 0, -0.004 } } })
the.cheese = the.snowman:add(node { name = "CheeseHolder", at = { 0.15, 0.6, -0.08 }, rot = { 0, -20, 0 },
    room:copy(item.cheese, { name = "Cheese" }) })
-- A brass clamp holds the cheese down until the snowman's lock opens; then it swings up out of the way.
the.cheese_clamp = room:door(the.snowman:add(node { name = "CheeseClamp", at = { 0.15, 0.68, -0.035 },
    rot = { 0, -20, 0 },
    shape.box { size = { 0.05, 0.012, 0.1 }, at = { 0, 0.004, -0.048 }, color = "#c9a13a", gloss = 0.7 },
    shape.box { size = { 0.05, 0.09, 0.012 }, at = { 0, -0.038, -0.094 }, color = "#c9a13a", gloss = 0.7 },
    shape.cylinder { radius = 0.01, from = { -0.03, 0, 0 }, to = { 0.03, 0, 0 }, color = "#8a6a20" },
    shape.box { size = { 0.026, 0.03, 0.008 }, at = { 0, -0.045, -0.102 }, color = "#6b5218", gloss = 0.5 } }),
    { turn = { 105, 0, 0 }, open_once = event.snowman_solved, sound = "PlayOpenBoxSound" })

-- The constellation board on a low table, in the code's space; its slide holds the last key.
the.board_table = the.west:add(furniture.table { at = { 0.35, 0, -0.6 }, size = { 0.8, 0.5, 0.6 }, color = WOOD })
local HOLE_X = { -5.6055, -5.7153, -5.8251, -5.9349, -6.0446, -6.1545 }
local HOLE_Z = { -4.3829, -4.2733, -4.1634, -4.0536 }
local BOARD = fixed.frame { name = "BoardSpace", at = { 0, 0.5, 0 }, point = { -5.88, 3.133, -4.22 }, yaw = 180 }
the.board_table:add(BOARD)
the.board = BOARD:add(group { name = "Seizaban", at = { -5.88, 3.12, -4.22 },
    shape.box { size = { 0.74, 0.03, 0.5 }, on = { 0, -0.012, 0 }, color = "#1a2050" } })
-- In the board's empty corner, a telescope aimed at a star: the holes are the stars that it shows.
the.board_emblem = BOARD:add(node { name = "BoardEmblem", at = { HOLE_X[1], 3.1395, (HOLE_Z[3] + HOLE_Z[4]) / 2 },
    shape.decal { picture = svg { size = { 120, 120 }, [[<g fill="#e8d9a0" stroke="#e8d9a0">
        <path d="M22 92l56-34l8 14l-56 34z" stroke-width="2"/><path d="M82 54l14-8l8 14l-14 8z"/>
        <path d="M52 84l-12 28M52 84l10 28" fill="none" stroke-width="6" stroke-linecap="round"/>
        <path d="M100 8l5 11l12 1l-9 8l3 12l-11-6l-11 6l3-12l-9-8l12-1z" stroke="none"/></g>]] },
        size = 0.12, rot = { 90, 0, 0 } } })
the.holes_nodes = times(19, function(i)
    local at = the.holes[i]
    return BOARD:add(group { at = { HOLE_X[at[1]], 3.1395, HOLE_Z[at[2]] },
        shape.cylinder { radius = 0.03, height = 0.004, color = "#0a0a18" },
        shape.torus { radius = 0.033, thickness = 0.005, color = "#cfd8ff", glow = 0.3 } })
end)
the.balls = times(2, function(i)
    return BOARD:add(node { name = "GlassBall" .. i, active = false, room:copy(item["glass_ball" .. i], {}) })
end)
the.slide = BOARD:add(node { name = "SeizabanSlide", at = { -5.88, 3.1, -3.881 },
    shape.box { size = { 0.6, 0.045, 0.1 }, color = WOOD } })
-- The key lies under the slide, clear of the board, so that the slide moving away shows it whole.
the.last_key = BOARD:add(room:copy(item.last_key, { name = "LastKey", at = { -5.88, 3.085, -3.86 } }))
local hole_pos = {}
for i = 1, 19 do hole_pos[i] = { HOLE_X[the.holes[i][1]], 3.13334, HOLE_Z[the.holes[i][2]] } end
the.hole_pos = hole_pos
the.mech_Seizaban = room.mechanisms:add(node { name = "ShikakeSeizaban",
    C.R115ShikakeSeizaban { m_GlassBallObj = the.balls,
    m_GlassBallPos = hole_pos, m_SeizabanSlideObj = the.slide } })

room:bind { m_PostProcessVolumeObj = the.grading, m_FlashRoomObj = the.flash, m_DoorObj = the.exit_door }
