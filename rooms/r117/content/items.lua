-- The room's items, each at its true size in metres.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette = japan.palette

room:item(item.last_key, { model = props.key { bow = outline.rounded(outline.star(4, 0.048, 0.024), 0.003),
    color = "#d9a93a" }, roll = -35 })
room:item(item.clock_key, { model = props.key { bow = "ring", color = "#b8bcc6" }, roll = -35 })

-- The daruma of the bundle has a flap in its belly, hinged at its foot, which the code turns by 60 degrees about x;
-- behind it are the signs of the big daruma's word, which the close look brings near. Its model is ten times its size,
-- so that the close look, which shrinks it to a third, still fills the view.
local SIZE = 10
local function small_daruma(open)
    -- Turned about, so that the flap falls toward the player.
    local flap = node { name = "r117_darumaR_hatch", at = { 0, 0.075 * SIZE, -0.207 * SIZE },
        rot = { open and 60 or 0, 180, 0 },
        -- Shut, it stands a little ajar, with a gold ring to pull by, so that it asks to be opened.
        group { scale = SIZE, rot = { open and 0 or 9, 0, 0 },
            shape.box { size = { 0.13, 0.13, 0.008 }, at = { 0, 0.065, 0 }, color = "#d52f35", gloss = 0.45 },
            shape.box { size = { 0.135, 0.01, 0.01 }, at = { 0, 0.128, 0 }, material = palette.gold },
            shape.torus { radius = 0.016, thickness = 0.005, at = { 0, 0.112, 0.008 }, rot = { 90, 0, 0 },
                material = palette.gold },
            shape.sphere { radius = 0.006, at = { 0, 0.126, 0.006 }, material = palette.gold } } }
    return node { name = open and "OpenDaruma" or "Daruma",
        group { scale = SIZE, japan.daruma { color = "#d52f35" },
            shape.box { size = { 0.125, 0.125, 0.004 }, at = { 0, 0.14, -0.198 }, color = "#f6e6b8" },
            -- The card's tab shows above the flap.
            shape.box { size = { 0.05, 0.03, 0.003 }, at = { 0, 0.205, -0.2 }, color = "#f6e6b8" },
            shape.decal { picture = art.daruma_inside, size = 0.12, at = { 0, 0.14, -0.201 } } },
        flap }
end
room:item(item.daruma, { model = small_daruma(false), pitch = 10 })
room:item(item.open_daruma, { model = small_daruma(true), pitch = 20 })

local function gourd(mouth)
    return group { mouth, shape.lathe { smooth = true, color = "#dfa24c", gloss = 0.5, detail = 1.4, profile = {
            { 0.03, 0, sharp = true }, { 0.074, 0.05 }, { 0.062, 0.105 }, { 0.03, 0.135 }, { 0.046, 0.175 },
            { 0.02, 0.22 }, { 0.02, 0.235 } } },
        shape.torus { radius = 0.033, thickness = 0.012, at = { 0, 0.135, 0 }, color = palette.vermilion } }
end
-- The cork has a red loop to pull it by, and the corner of a slip of paper shows beside it.
local stopper = group { shape.cylinder { radius = 0.014, top = 0.021, height = 0.036, on = { 0, 0.23, 0 },
        color = palette.timber },
    shape.torus { radius = 0.011, thickness = 0.0035, at = { 0, 0.277, 0 }, rot = { 90, 0, 0 },
        color = palette.vermilion },
    shape.box { size = { 0.014, 0.036, 0.003 }, at = { 0.019, 0.248, -0.004 }, rot = { 0, 0, -14 },
        color = palette.paper, bevel = 0.001 } }
local folded = group { shape.box { size = { 0.05, 0.07, 0.006 }, color = palette.paper, bevel = 0.001 },
    shape.box { size = { 0.051, 0.008, 0.007 }, at = { 0, 0.02, 0 }, color = palette.vermilion } }
room:item(item.gourd, { model = gourd(stopper), roll = -15, pitch = 10 })
room:item(item.open_gourd, { model = gourd(group { at = { 0.01, 0.26, 0 }, rot = { 0, 0, -20 }, folded }),
    roll = -15, pitch = 10 })
room:item(item.folded_paper, { model = group { scale = 2, folded }, pitch = 10 })
room:item(item.memo, { model = props.memo { size = { 0.2, 0.26 }, picture = art.memo }, yaw = 0, pitch = 0 })

-- The two halves of the shape panel, and the panel that they make.
local function plaque(picture, width)
    return group { shape.box { size = { width + 0.01, 0.11, 0.012 }, color = palette.cedar },
        shape.decal { picture = picture, size = { width, 0.1 }, at = { 0, 0, -0.007 } } }
end
room:item(item.half_a, { model = plaque(art.halves[1], 0.25), yaw = 0, pitch = 0 })
room:item(item.half_b, { model = plaque(art.halves[2], 0.25), yaw = 0, pitch = 0 })
room:item(item.panel, { model = plaque(art.panel, 0.5), yaw = 0, pitch = 0 })

-- A three-legged crow with a ribbon at its neck, and its numeral on its back, upside down, as the code turns it
-- over to be read.
function the.crow(look, numeral)
    return group { color = palette.ink, gloss = 0.35, at = { 0, -0.075, 0 },
        shape.ellipsoid { size = { 0.07, 0.08, 0.11 }, at = { 0, 0.07, 0.005 } },
        shape.sphere { radius = 0.03, at = { 0, 0.125, -0.04 } },
        shape.cone { radius = 0.01, height = 0.035, at = { 0, 0.12, -0.075 }, rot = { -90, 0, 0 }, color = "#d09a38" },
        shape.ellipsoid { size = { 0.04, 0.016, 0.05 }, at = { 0, 0.03, 0.065 }, rot = { 30, 0, 0 } },
        times(3, function(i)
            return shape.cylinder { from = { (i - 2) * 0.015, 0.04, 0 }, to = { (i - 2) * 0.02, 0, -0.005 },
                radius = 0.004, color = "#d09a38" }
        end),
        shape.torus { radius = 0.026, thickness = 0.01, at = { 0, 0.103, -0.025 }, rot = { 20, 0, 0 },
            color = look.ribbon },
        numeral and shape.decal { picture = art.numeral(numeral), size = 0.046, at = { 0, 0.08, 0.066 },
            rot = { -20, 180, 180 } } }
end
for i, look in ipairs(riddles.crows) do
    room:item(item["crow" .. i], { model = the.crow(look, look.numeral), yaw = 20, pitch = 10 })
end

room:item(item.kokeshi, { model = japan.kokeshi(riddles.dolls[2]), pitch = 5 })

local SHURIKEN_TINTS = { "#8d97a6", "#9aa2b4", "#7d8796", "#a6aab8" }
for i = 1, 4 do
    room:item(item["shuriken" .. i], { model = japan.shuriken { points = i % 2 == 0 and 4 or 6,
        color = SHURIKEN_TINTS[i], radius = 0.07 }, yaw = 0, pitch = 0 })
end

-- A hairpin with a red flower.
room:item(item.hairpin, { roll = -40, model = group {
    shape.cylinder { from = { 0, -0.12, 0 }, to = { 0, 0.06, 0 }, radius = 0.004, material = palette.gold },
    group { at = { 0, 0.075, 0 }, times(5, function(i)
        return shape.ellipsoid { size = { 0.028, 0.02, 0.008 }, at = vec(0, 0.016, 0):turned { 0, 0, i * 72 },
            rot = i * 72, color = "#e8566c" }
    end), shape.sphere { radius = 0.008, color = "#f2c94c" } },
    shape.cylinder { from = { 0.01, 0.06, 0 }, to = { 0.03, 0.01, 0 }, radius = 0.002, color = "#f2c94c" } } })

-- The bundle that the mallet brings: a cloth tied over what it holds.
the.bundle = function()
    return group { shape.ellipsoid { size = { 0.42, 0.2, 0.32 }, at = { 0, 0.1, 0 }, color = "#3f6fb8", puff = 0.2 },
        shape.ellipsoid { size = { 0.12, 0.08, 0.08 }, at = { -0.05, 0.21, 0 }, rot = 30, color = "#3f6fb8" },
        shape.ellipsoid { size = { 0.12, 0.08, 0.08 }, at = { 0.05, 0.21, 0 }, rot = -30, color = "#3f6fb8" },
        shape.decal { picture = japan.art.calligraphy and svg { size = { 100, 100 },
            svg.circle { cx = 50, cy = 50, r = 40, fill = "none", stroke = "#fff8e6", stroke_width = 8 } },
            size = 0.12, at = { 0, 0.1, -0.16 } } }
end
room:item(item.bundle, { model = the.bundle(), pitch = 15 })

-- The room's items are shown on warm paper.
room:zoom_board { fields = { m_NewBGColor = "#f2e1bd" } }
