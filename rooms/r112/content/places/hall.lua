-- The dining side of the restaurant: in the south, the exit, two small tables with what a meal left and a locker;
-- in the south-west the tea shelf and its chest; in the east, the shelf of little lucky cats, the golden cat on its
-- panel, and the lantern over the sample sushi.
local _ENV = require "kit.room.words"
local models = the.models

local DARK, WOOD = "#5b3a24", "#a8744a"

-- The exit: a sliding door that the code moves along its own x, in the code's units.
local EXIT = the.exit_at
local door_model = group {
    shape.box { size = { EXIT.width, EXIT.height, 0.04 }, on = { 0, 0, 0 }, color = DARK },
    shape.box { size = { EXIT.width - 0.12, EXIT.height - 0.5, 0.042 }, on = { 0, 0.35, 0 }, color = "#fbf6e8",
        glow = 0.2 },
    times(3, function(i) return shape.box { size = { 0.02, EXIT.height - 0.5, 0.046 },
        on = { (i - 2) * (EXIT.width - 0.12) / 4, 0.35, 0 }, color = "#8a5a34" } end),
    times(4, function(i) return shape.box { size = { EXIT.width - 0.12, 0.02, 0.046 },
        on = { 0, 0.35 + i * (EXIT.height - 0.5) / 5, 0 }, color = "#8a5a34" } end),
    shape.box { size = { 0.03, 0.16, 0.01 }, at = { EXIT.width / 2 - 0.1, 1.0, -0.026 }, color = "#2a2026" },
}
the.exit_door = room:add(node { name = "ExitDoor", at = the.code { EXIT.x, 0, the.SOUTH + 0.04 },
    the.metres(group { rot = { 0, 180, 0 }, door_model }) })
the.exit_keyhole = the.standing("ExitLock", { EXIT.x - EXIT.width / 2 + 0.12, 1.0, the.SOUTH + 0.07 }, 180,
    shape.box { size = { 0.08, 0.16, 0.012 }, color = "#e2b340", gloss = 0.7 },
    shape.box { size = { 0.016, 0.04, 0.014 }, color = "#1b1b1b" })
-- Daylight beyond the door, and the flash that fills the room as it opens.
local street = svg { size = { 160, 240 }, svg.rect { width = 160, height = 240, fill = "#9fd3ef" },
    svg.circle { cx = 120, cy = 50, r = 22, fill = "#fff4c2" },
    svg.rect { y = 150, width = 160, height = 90, fill = "#c9bda8" },
    svg.rect { x = 10, y = 90, width = 50, height = 60, fill = "#e8d7b6" }, svg.rect { x = 100, y = 80, width = 55,
        height = 70, fill = "#d9c7a4" }, svg.path { d = "M5 92L35 70L65 92Z M95 82L127 58L160 82Z", fill = "#7a3b26" } }
the.house:add(shape.plane { size = { 1.6, 2.4 }, at = { EXIT.x, 1.2, the.SOUTH - 0.4 }, rot = { 0, 180, 0 },
    picture = street, glow = 1, shadow = false })
the.flash = the.house:add(node { name = "FlashRoom", active = false, at = { EXIT.x, 1.0, the.SOUTH + 0.3 },
    effects.glow { scale = 5, color = "#fff3c8a0" }, effects.sparkle { scale = 3, loop = true } })
room:bind { m_DoorObj = the.exit_door, m_FlashRoomObj = the.flash }

-- Two small tables by the south wall: a fish and a flower on their signs, a stack of plates on each, and the
-- chopstick wrappers of four places.
the.PLATE_TINTS = { orange = "#f08a2c", blue = "#3b6fc4", green = "#3f9a4a", red = "#d9483b", yellow = "#f0c02c" }
the.price_of = { orange = 3, blue = 9, green = 5, red = 1, yellow = 7 }
the.fish_stack = { "orange", "blue", "blue", "green" }
local flower_stack = { "red", "yellow", "orange" }
local function sign(picture)
    return group { at = { -0.2, 0.52, 0.17 }, shape.box { size = { 0.14, 0.1, 0.01 }, rot = { -20, 0, 0 },
        color = "#fbf6e8" },
        shape.decal { picture = picture, size = 0.09, at = { 0, 0, -0.007 }, rot = { -20, 0, 0 } } }
end
local function stack(tints)
    return times(#tints, function(i)
        return shape.cylinder { radius = 0.085, height = 0.022, on = { 0, (#tints - i) * 0.026, 0 },
            color = the.PLATE_TINTS[tints[i]], bevel = 0.004 }
    end)
end
local function table_at(x, tints, picture, name)
    return the.standing(name, { x, 0, the.SOUTH + 0.45 }, 180,
        shape.box { size = { 0.7, 0.04, 0.5 }, on = { 0, 0.4, 0 }, bevel = 0.01, color = WOOD },
        shape.box { size = { 0.08, 0.4, 0.08 }, on = { 0, 0, 0 }, color = DARK },
        shape.box { size = { 0.4, 0.02, 0.3 }, on = { 0, 0, 0 }, color = DARK },
        group { at = { 0.19, 0.44, 0.04 }, stack(tints) },
        sign(picture))
end
the.fish_table = table_at(0.05, the.fish_stack, the.art.fish_sign, "FishTable")
the.flower_table = table_at(0.8, flower_stack, the.art.flower_sign, "FlowerTable")
the.fish_sign_node = region { on = the.fish_table, at = { -0.2, 0.52, 0.17 }, size = { 0.15, 0.11, 0.03 } }
the.fish_plates = region { on = the.fish_table, at = { 0.19, 0.5, 0.04 }, size = { 0.2, 0.12, 0.2 } }
-- The wrappers: a letter on each, in the colour that the locker's wheels are marked with.
the.wrapper_letters = { blue = "K", red = "A", yellow = "N", green = "I" }
the.letter_colors = { "blue", "red", "yellow", "green" }
the.letter_answer = "KANI"
local function wrapper(tint, letter)
    local picture = svg { size = { 60, 200 }, svg.rect { width = 60, height = 200, rx = 6, fill = "#fbf6e8" },
        svg.rect { y = 150, width = 60, height = 50, fill = the.PLATE_TINTS[tint] },
        svg.text { x = 30, y = 100, font_family = "Noto Sans", font_size = 48, font_weight = "bold", fill = "#2a2026",
            text_anchor = "middle", letter } }
    return group { shape.box { size = { 0.07, 0.004, 0.22 }, color = "#fbf6e8" },
        shape.decal { picture = picture, size = { 0.068, 0.214 }, at = { 0, 0.0025, 0 }, rot = { 90, 0, 0 } } }
end
local places = { { the.fish_table, 0.1, "yellow" }, { the.fish_table, -0.04, "blue" }, { the.flower_table, 0.1,
    "green" },
    { the.flower_table, -0.04, "red" } }
for _, p in ipairs(places) do
    p[1]:add(group { at = { p[2] - 0.1, 0.442, -0.08 }, wrapper(p[3], the.wrapper_letters[p[3]]) })
end
the.tables_region = region { on = the.fish_table, at = { 0.45, 0.45, 0 }, size = { 1.6, 0.25, 0.5 } }

-- The locker by the tables, with four letter wheels.
the.locker = the.standing("Locker", { 1.2, 0, the.SOUTH + 0.22 }, 180,
    shape.box { size = { 0.5, 1.0, 0.02 }, on = { 0, 0, 0.19 }, color = "#6e4a30" },
    both(function(s) return shape.box { size = { 0.03, 1.0, 0.4 }, on = { s * 0.235, 0, 0 }, color = "#6e4a30" } end),
    shape.box { size = { 0.5, 0.28, 0.4 }, on = { 0, 0, 0 }, color = "#6e4a30" },
    shape.box { size = { 0.5, 0.16, 0.4 }, on = { 0, 0.84, 0 }, color = "#6e4a30" },
    shape.box { size = { 0.44, 0.02, 0.36 }, on = { 0, 0.28, 0 }, color = "#d9b98a" })
local locker_leaf = node { name = "LockerDoor",
    shape.box { size = { 0.44, 0.56, 0.02 }, on = { -0.22, 0, 0 }, color = "#a8744a" },
    shape.sphere { radius = 0.015, at = { -0.4, 0.3, -0.015 }, color = "#e2b340" } }
the.space.stand("LockerHinge", { 0.98, 0.28, the.SOUTH + 0.435 }, 180):add(locker_leaf)
the.locker_leaf = locker_leaf
the.locker_door = room:door(locker_leaf, { turn = { 0, -100, 0 } })
the.locker_front = region { on = the.locker, at = { 0, 0.52, -0.21 }, size = { 0.44, 0.4, 0.02 } }
-- Above the letters, the colours of the wrappers in the order that the letters are read.
local strip = {}
for i, tint in ipairs(the.letter_colors) do
    strip[i] = svg.rect { x = 6 + (i - 1) * 62, y = 6, width = 54, height = 40, rx = 8, fill = the.PLATE_TINTS[tint],
        stroke = "#2a2026", stroke_width = 3 }
end
the.letter_strip = region { on = the.locker, at = { 0, 0.92, -0.2 }, size = { 0.4, 0.08, 0.01 } }
the.locker:add(shape.decal { picture = svg { size = { 256, 52 }, table.concat(strip) }, size = { 0.4, 0.08 },
    at = { 0, 0.92, -0.202 } })
the.panel3 = the.house:add(room:copy(item.panel3, { name = "Panel3", at = { 1.2, 0.36, the.SOUTH + 0.24 },
    rot = { -60, 180, 0 } }))

-- The tea shelf in the south-west: four cups from small to large, each with a shape; the chest beside them.
the.cup_shapes = { "star", "heart", "circle", "triangle" }
-- Each plainly larger than the one before, so that no two need a second look.
local cup_sizes = { 0.55, 0.8, 1.08, 1.4 }
local cup_order = { 3, 1, 4, 2 }
local shelf = the.standing("TeaShelf", { -2.25, 0, the.SOUTH + 0.22 }, 180,
    shape.box { size = { 1.2, 0.03, 0.32 }, on = { 0, 0.9, 0 }, color = WOOD },
    shape.box { size = { 1.2, 0.03, 0.32 }, on = { 0, 0.45, 0 }, color = WOOD },
    both(function(s) return shape.box { size = { 0.04, 1.0, 0.32 }, on = { s * 0.58, 0, 0 }, color = DARK } end))
the.cups = {}
for slot, which in ipairs(cup_order) do
    local scale = cup_sizes[which]
    the.cups[which] = shelf:add(group { name = "Cup" .. which, at = { -0.42 + (slot - 1) * 0.2, 0.93, 0 },
        group { scale = scale,
            shape.lathe { profile = { { 0.035, 0 }, { 0.042, 0.01 }, { 0.05, 0.1 }, { 0.046, 0.1 } },
                color = "#e8e0d0" },
            lock.symbol.shape(the.cup_shapes[which], { size = 0.05, at = { 0, 0.055, -0.05 } }) } })
end
the.cups_region = region { on = shelf, at = { -0.12, 1.0, 0 }, size = { 0.9, 0.18, 0.25 } }
the.tea_chest = shelf:add(group { name = "TeaChest", at = { 0.0, 0.48, 0.0 },
    shape.box { size = { 0.6, 0.34, 0.26 }, on = { 0, 0, 0 }, color = "#7a3b26", bevel = 0.01 } })
the.tea_chest_drawer_node = the.tea_chest:add(node { name = "TeaChestDrawer", at = { 0, 0.04, -0.13 },
    shape.box { size = { 0.56, 0.1, 0.02 }, on = { 0, 0, 0 }, color = "#9a4b30" },
    shape.box { size = { 0.54, 0.015, 0.22 }, on = { 0, 0, 0.11 }, color = "#d9b98a" } })
the.tea_chest_drawer = room:drawer(the.tea_chest_drawer_node, { move = { 0, 0, -0.2 } })
the.wooden_tag = the.tea_chest_drawer_node:add(room:copy(item.wooden_tag, { name = "WoodenTag",
    at = { 0.0, 0.07, 0.09 }, rot = { 45, 0, 0 } }))
the.cup_labels = {}
for i = 1, 4 do
    the.cup_labels[i] = svg { size = { 100, 100 }, svg.path {
        d = ("M%g %gL%g %gL%g %gL%g %gZ"):format(50 - 12 * cup_sizes[i] * 2, 50 - 16 * cup_sizes[i] * 2,
            50 + 12 * cup_sizes[i] * 2, 50 - 16 * cup_sizes[i] * 2, 50 + 9 * cup_sizes[i] * 2,
                50 + 16 * cup_sizes[i] * 2,
            50 - 9 * cup_sizes[i] * 2, 50 + 16 * cup_sizes[i] * 2), fill = "#e8e0d0", stroke = "#5b3a24",
        stroke_width = 5 } }
end

-- The east wall: the shelf of seven little cats, the golden cat on its panel, and the lantern.
local function east_at(z, y, out) return { the.EAST - (out or 0.2), y, z } end
the.cat_sequence = "LRRLRLL"
local function little_cat(raised, tint)
    local paw_up = raised == "L" and -1 or 1
    local WHITE = tint or "#fbf7ee"
    return group {
        shape.ellipsoid { size = { 0.08, 0.08, 0.06 }, on = { 0, 0, 0 }, color = WHITE },
        shape.ellipsoid { size = { 0.07, 0.06, 0.06 }, at = { 0, 0.1, 0 }, color = WHITE },
        both(function(s) return shape.cone { radius = 0.012, height = 0.02, at = { s * 0.022, 0.135, 0 },
            color = WHITE } end),
        both(function(s) return shape.sphere { radius = 0.005, at = { s * 0.014, 0.105, -0.029 },
            color = "#2a2026" } end),
        shape.torus { radius = 0.026, thickness = 0.006, at = { 0, 0.068, 0 }, rot = { 80, 0, 0 }, color = "#d9483b" },
        shape.capsule { radius = 0.012, from = { paw_up * 0.03, 0.07, -0.01 }, to = { paw_up * 0.034, 0.15, -0.02 },
            color = WHITE },
        shape.capsule { radius = 0.011, from = { -paw_up * 0.03, 0.065, -0.02 }, to = { -paw_up * 0.02, 0.03, -0.035 },
            color = WHITE },
    }
end
local east_wall = the.house:add(group { name = "EastShelf", at = east_at(-0.6, 1.3, 0.15), rot = { 0, 90, 0 },
    shape.box { size = { 0.9, 0.03, 0.16 }, on = { 0, 0, 0 }, color = WOOD },
    times(7, function(i) return group { at = { (i - 4) * 0.12, 0.03, 0 }, little_cat(the.cat_sequence:sub(i, i)) } end),
})
the.little_cats = region { on = east_wall, at = { 0, 0.12, 0 }, size = { 0.9, 0.2, 0.1 } }

-- The golden cat, in the code's own numbers, standing on the fourth panel until that is taken.
local ornament_frame = room:add(fixed.frame { name = "NekoOkimonoFrame", at = the.code(east_at(0.3, 0.9, 0.2)),
    point = { 5.047, 2.585126, -4.59755 }, yaw = -90 })
the.house:add(group { name = "OrnamentShelf", at = east_at(0.3, 0.9, 0.2), shape.box { size = { 0.25, 0.9, 0.25 },
    on = { 0, -0.9, 0 }, color = DARK } })
the.ornament = ornament_frame:add(node { name = "NekoOkimono", at = { 5.047, 2.67, -4.59755 },
    the.metres(group { rot = { 0, 180, 0 }, scale = 2.2, little_cat("R", "#e8b83a") }) })
the.panel4 = the.house:add(room:copy(item.panel4, { name = "Panel4", at = east_at(0.3, 0.907, 0.2), rot = { -90, -90,
    0 } }))
room:bind { m_NekoOkimonoObj = the.ornament }

-- The lantern, and under it the sample sushi that lacks its topping; the slide behind it rises to a niche.
local LANTERN_Z = 1.2
the.house:add(group { at = east_at(LANTERN_Z, 2.42, 0.25), japan.lantern { radius = 0.14, cord = 0.08 } })
the.sample = the.house:add(group { name = "Sample", at = east_at(LANTERN_Z, 1.0, 0.2), rot = { 0, 90, 0 },
    shape.box { size = { 0.4, 0.03, 0.2 }, on = { 0, -0.03, 0 }, color = WOOD },
    shape.box { size = { 0.07, 0.024, 0.034 }, on = { 0, 0, 0 }, bevel = 0.01, color = "#fbf7ee" },
    -- A faint slice over the rice, where the topping is missing; the real one covers it.
    shape.box { size = { 0.076, 0.009, 0.036 }, on = { 0, 0.0245, 0 }, bevel = 0.003, color = "#c9283c",
        alpha = 0.3, shadow = false } })
the.sample_topping = the.sample:add(node { name = "SetItemSushiParts", active = false, at = { 0, 0.024, 0 },
    shape.box { size = { 0.078, 0.01, 0.038 }, on = { 0, 0, 0 }, bevel = 0.004, color = "#c9283c" } })
the.sample_region = region { on = the.sample, at = { 0, 0.02, 0 }, size = { 0.14, 0.08, 0.08 } }
-- The slide, a panel of the wall that the code raises to its own y of 6.75, and the niche behind it.
local slide_at = the.code(east_at(LANTERN_Z, 1.3, 0.11))
the.slide = room:add(node { name = "ChotinSlide", at = slide_at,
    the.metres(group { rot = { 0, 90, 0 }, shape.box { size = { 0.5, 0.36, 0.03 }, on = { 0, -0.18, 0 }, color = WOOD },
        shape.box { size = { 0.46, 0.02, 0.034 }, at = { 0, -0.02, 0 }, color = DARK },
        shape.decal { picture = the.art.sushi_picture(3), size = 0.22, at = { 0, 0.03, -0.017 } },
        shape.decal { picture = the.art.arrow_down, size = 0.07, at = { 0, -0.125, -0.017 } } }) })
the.slide_opened = { [the.slide] = { at = { slide_at.x, 6.75, slide_at.z } } }
the.house:add(group { name = "Niche", at = east_at(LANTERN_Z, 1.12, 0.03), rot = { 0, 90, 0 },
    shape.box { size = { 0.46, 0.32, 0.01 }, on = { 0, 0, 0.02 }, color = "#3a2618" },
    shape.box { size = { 0.46, 0.015, 0.06 }, on = { 0, 0, 0 }, color = DARK } })
the.tako_part = the.house:add(room:copy(item.tako_part, { name = "TakoPart", at = east_at(LANTERN_Z - 0.1, 1.18, 0.05),
    rot = { 0, 90, 0 } }))
the.panel6 = the.house:add(room:copy(item.panel6, { name = "Panel6", at = east_at(LANTERN_Z + 0.12, 1.19, 0.04),
    rot = { -10, 90, 0 } }))
room:bind { m_ChotinSlideObj = the.slide, m_SetItemSushiPartsObj = the.sample_topping,
    m_SetItemKifudaObj = the.hung_tag }

-- The price board behind the register: each plate's colour and its price, and the receipt pinned beside it.
local board_picture = svg { size = { 260, 340 }, svg.rect { width = 260, height = 340, rx = 14, fill = "#3a2618" },
    svg.rect { x = 10, y = 10, width = 240, height = 320, rx = 10, fill = "#fbf0d8" },
    times(5, function(i)
        local tint = ({ "red", "orange", "yellow", "green", "blue" })[i]
        local y = 20 + (i - 1) * 62
        return svg.ellipse { cx = 70, cy = y + 30, rx = 48, ry = 20, fill = the.PLATE_TINTS[tint], stroke = "#5b3a24",
            stroke_width = 3 } .. svg.text { x = 130, y = y + 44, font_family = "Noto Sans", font_size = 40,
            font_weight = "bold", fill = "#2a2026", "= " .. the.price_of[tint] }
    end) }
the.price_board = the.wall.north:add(group { name = "PriceBoard", at = { 1.6 - (the.WEST + the.EAST) / 2, 1.45, -0.02 },
    shape.box { size = { 0.4, 0.52, 0.02 }, on = { 0, -0.26, 0 }, color = "#3a2618" },
    shape.decal { picture = board_picture, size = { 0.39, 0.51 }, at = { 0, 0, -0.012 } } })
the.receipt = the.house:add(room:copy(item.receipt, { name = "Receipt", at = { 2.05, 1.45, the.NORTH - 0.03 },
    rot = { 0, 0, 0 } }))
