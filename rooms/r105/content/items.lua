local _ENV = require "kit.room.words"
local art = require "art"

room:item(item.last_key, { model = group { glow = 0.3, props.key { bow = "heart", color = "#e8c24a", scale = 1.2 } },
    roll = -35, pitch = 5 })
-- The folded star note: under its star, a bold curled arrow runs round to the turned corner, to say that the
-- note opens; a tap anywhere on the close-up opens it.
local memo_back = svg { size = { 100, 125 }, svg.embed(art.icon("star", 70), 15, 2, 70, 70),
    [[<g fill="none" stroke="#c0453a" stroke-width="7" stroke-linecap="round"><path d="M84 84C84 110 40 114 22 104"/>
    </g><path d="M8 96L30 92L22 116Z" fill="#c0453a" stroke="#c0453a" stroke-width="3" stroke-linejoin="round"/>]] }
room:item(item.memo, { model = props.memo { size = { 0.12, 0.15 }, color = "#fbe7b0", back = memo_back },
    yaw = 160, pitch = 10 })
room:item(item.opened_memo, { model = props.memo { size = { 0.16, 0.2 }, picture = art.memo }, pitch = 5 })

-- A glass bottle of milk with a blue cap.
function the.milk_model()
    return group {
        shape.lathe { color = "#fdfdf8", gloss = 0.8, glow = 0.15, profile = { { 0.042, 0 }, { 0.048, 0.01 },
            { 0.048, 0.12 }, { 0.042, 0.145 }, { 0.028, 0.17 }, { 0.026, 0.19 } } },
        shape.cylinder { radius = 0.029, height = 0.022, on = { 0, 0.186, 0 }, color = "#3f78c8" },
        shape.decal { picture = art.icon("cup", 80), size = 0.05, wrap = 0.049, at = { 0, 0.07, 0 } } }
end
room:item(item.milk, { model = the.milk_model(), yaw = 0 })

-- The egg, in its little box with a lid that opens; `empty`, the open box that is left once the cook has the egg.
function the.egg_model(opened, empty)
    local lid = node { name = not empty and "r105_item_egg_futa" or nil, at = { 0, 0.072, 0.045 },
        rot = opened and { -90, 0, 0 } or nil,
        shape.box { size = { 0.104, 0.012, 0.094 }, on = { 0, 0, -0.047 }, color = "#f0a8b8" },
        shape.sphere { radius = 0.008, at = { 0, 0.012, -0.087 }, color = "#fff" },
        shape.decal { picture = art.icon("egg", 80), size = 0.05, at = { 0, 0.013, -0.047 }, rot = { 90, 0, 0 } } }
    -- Shut, the lid hides the egg; open, the egg shows.
    return group {
        shape.box { size = { 0.1, 0.072, 0.09 }, on = { 0, 0, 0 }, color = "#f6c6d0" },
        shape.decal { picture = art.icon("egg", 80), size = 0.04, at = { 0, 0.036, -0.046 } },
        -- Open, the egg shows sat in a ring of crinkled paper in its box, so that box and egg read as one.
        not empty and shape.ellipsoid { size = { 0.056, 0.074, 0.056 }, at = { 0, opened and 0.085 or 0.05, 0 },
            color = "#fff0cc", gloss = 0.5 },
        opened and not empty and shape.torus { radius = 0.034, thickness = 0.016, at = { 0, 0.074, 0 },
            color = "#f3dc9a" } or false,
        lid }
end
room:item(item.egg, { model = the.egg_model(false), pitch = 25 })
room:item(item.opened_egg, { model = the.egg_model(true), pitch = 25 })

-- A paper bag of donut mix, tied at the top, with a donut on its front.
function the.mix_model()
    return group {
        shape.box { size = { 0.1, 0.13, 0.06 }, on = { 0, 0, 0 }, bevel = 0.01, color = "#e8cfa0", puff = 0.2 },
        shape.box { size = { 0.08, 0.03, 0.04 }, on = { 0, 0.13, 0 }, bevel = 0.01, taper = 0.4, color = "#e8cfa0" },
        -- Sealed shut with a round sticker across its fold, given to the cook as it is.
        shape.cylinder { radius = 0.02, height = 0.003, at = { 0, 0.125, -0.031 }, rot = { 90, 0, 0 },
            color = "#d05040" },
        shape.decal { picture = art.icon("heart", 60), size = 0.022, at = { 0, 0.125, -0.0335 } },
        -- Out past the puffed front, so that the donut shows on it.
        shape.decal { picture = art.icon("donut", 80), size = 0.07, at = { 0, 0.065, -0.04 } } }
end
room:item(item.donut_mix, { model = the.mix_model() })

room:item(item.hat, { model = group { color = "#d84a4a",
    shape.lathe { smooth = true, profile = { { 0.07, 0 }, { 0.072, 0.03 }, { 0.06, 0.07 }, { 0.03, 0.095 },
        { 0, 0.1 } } },
    shape.torus { radius = 0.066, thickness = 0.026, at = { 0, 0.012, 0 }, color = "#fff" },
    shape.sphere { radius = 0.024, at = { 0, 0.108, 0 }, color = "#fff" } }, pitch = 15 })

local function mitten(side)
    return group { at = { side * 0.045, 0, 0 }, rot = { 0, 0, side * 8 }, color = "#3f8fd0",
        shape.ellipsoid { size = { 0.06, 0.085, 0.03 }, at = { 0, 0.045, 0 } },
        shape.ellipsoid { size = { 0.024, 0.04, 0.026 }, at = { side * 0.03, 0.05, 0 }, rot = { 0, 0, -side * 30 } },
        shape.cylinder { radius = 0.028, height = 0.02, on = { 0, 0, 0 }, color = "#fff" } }
end
room:item(item.gloves, { model = group { mitten(-1), mitten(1) } })

local function boot(side)
    return group { at = { side * 0.04, 0, 0 }, color = "#f2c43a", gloss = 0.5,
        shape.cylinder { radius = 0.026, height = 0.08, on = { 0, 0.01, 0 } },
        shape.ellipsoid { size = { 0.05, 0.035, 0.08 }, at = { 0, 0.015, -0.015 } } }
end
room:item(item.boots, { model = group { boot(-1), boot(1) }, pitch = 15, yaw = 25 })
