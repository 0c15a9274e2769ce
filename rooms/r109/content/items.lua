-- The house's items. The last key has the parts that the zoom view turns and burns, by name.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

-- Each cat wears a collar of its marble's colour.
the.EYE_COLORS = { "#d8483e", "#3568c4", "#4fa862", "#f8d04a", "#9b6bc4", "#f08a34" }
local EYE_ITEMS = { item.eye1, item.eye2, item.eye3, item.eye4, item.eye5, item.eye6 }
the.EYE_ITEMS = EYE_ITEMS

function the.marble(tint)
    return group { shape.sphere { radius = 0.018, color = tint, gloss = 0.9 },
        shape.sphere { radius = 0.005, at = { -0.006, 0.007, -0.015 }, color = "#ffffff", glow = 0.8 } }
end
for i, number in ipairs(EYE_ITEMS) do
    room:item(number, { model = the.marble(the.EYE_COLORS[i]), pitch = 10 })
end

-- The mouse game piece: a little grey mouse on a round foot.
function the.koma()
    return group { shape.cylinder { radius = 0.016, height = 0.006, on = { 0, 0, 0 }, color = "#e2b340" },
        shape.ellipsoid { size = { 0.022, 0.02, 0.03 }, on = { 0, 0.006, 0.002 }, color = "#aaa4ad" },
        shape.sphere { radius = 0.009, at = { 0, 0.024, -0.01 }, color = "#aaa4ad" },
        both(function(side) return shape.ellipsoid { size = { 0.011, 0.011, 0.003 },
            at = { side * 0.007, 0.033, -0.008 }, color = "#f4aab4" } end),
        shape.sphere { radius = 0.003, at = { 0, 0.023, -0.019 }, color = "#ee6f8c" },
        both(function(side) return shape.sphere { radius = 0.0022, at = { side * 0.004, 0.027, -0.017 },
            color = "#2a2026" } end),
        -- Its long tail curls up behind it, so that it reads as a mouse at any size.
        shape.tube { path = { { 0, 0.008, 0.016 }, { 0, 0.006, 0.03 }, { 0.008, 0.014, 0.038 },
            { 0.012, 0.026, 0.034 } }, radius = 0.0022, color = "#f4aab4" } }
end
room:item(item.koma, { model = the.koma(), pitch = 20 })

room:item(item.table_key, { model = props.key { color = "#c0c6cc" }, roll = 40 })

-- The lock box: a small blue casket with a brass lock plate; opened, the crystal ball sits in it.
function the.lock_box(open)
    local lid = group { at = { 0, 0.06, 0.04 }, rot = open and { -100, 0, 0 } or nil,
        shape.box { size = { 0.12, 0.025, 0.09 }, at = { 0, 0.012, -0.045 }, color = "#4a6fb0", bevel = 0.008 } }
    return group { shape.box { size = { 0.12, 0.06, 0.09 }, on = { 0, 0, 0 }, color = "#3f5f9c", bevel = 0.006 },
        shape.box { size = { 0.03, 0.035, 0.004 }, at = { 0, 0.045, -0.046 }, material = palette.brass },
        lid, open and group { at = { 0, 0.075, 0 }, the.crystal_ball(),
            -- Glints round the ball say that it comes out at a tap.
            times(3, function(k)
                local a = math.rad(30 + k * 60)
                return shape.extrude { outline = outline.star(4, k == 2 and 0.014 or 0.009, 0.003), depth = 0.002,
                    at = { math.cos(a) * 0.05, 0.02 + math.sin(a) * 0.025, -0.03 }, color = "#ffd54a", glow = 1 }
            end) } }
end
function the.crystal_ball()
    return group { shape.sphere { radius = 0.03, color = "#bfe6ff", gloss = 1, alpha = 0.85 },
        shape.sphere { radius = 0.008, at = { -0.01, 0.012, -0.022 }, color = "#ffffff", glow = 1 } }
end
room:item(item.lock_box, { model = the.lock_box(false), pitch = 25 })
room:item(item.open_box, { model = the.lock_box(true), pitch = 35 })
room:item(item.suisho, { model = group { the.crystal_ball(),
    shape.cylinder { radius = 0.022, height = 0.012, on = { 0, -0.032, 0 }, material = palette.brass } } })

-- The fourth bird, as the shelf's others.
function the.bird(tint)
    return group { shape.ellipsoid { size = { 0.05, 0.045, 0.065 }, on = { 0, 0.012, 0 }, color = tint },
        shape.sphere { radius = 0.019, at = { 0, 0.062, -0.016 }, color = tint },
        shape.cone { radius = 0.006, height = 0.014, at = { 0, 0.062, -0.038 }, rot = { -90, 0, 0 },
            color = "#f08a34" },
        both(function(side) return shape.sphere { radius = 0.004, at = { side * 0.009, 0.068, -0.031 },
            color = "#2a2026" } end),
        -- Its tail, a dark triangle as the painting draws it, shows when the bird faces the wall.
        shape.extrude { outline = { { -0.019, 0.05 }, { 0.019, 0.05 }, { 0, 0.004 } }, depth = 0.006, bevel = 0.002,
            at = { 0, 0, 0.034 }, color = color(tint):darker(0.35) },
        shape.ellipsoid { size = { 0.03, 0.024, 0.01 }, at = { 0, 0.03, -0.03 }, color = "#fff6dc" },
        shape.cylinder { radius = 0.022, height = 0.012, on = { 0, 0, 0 }, color = "#7a4e2c" } }
end
room:item(item.bird, { model = the.bird(riddles.BIRD_COLORS[4]), yaw = 20 })

-- The compact's key has a rabbit's ears on its bow.
function the.rabbit_key()
    return group { props.key { color = "#f2b8c6" },
        group { color = "#f2b8c6",
            both(function(side) return shape.ellipsoid { size = { 0.012, 0.034, 0.008 },
                at = { side * 0.011, 0.086, 0 }, rot = { 0, 0, -side * 15 } } end) } }
end
room:item(item.compact_key, { model = the.rabbit_key(), roll = 40 })

room:item(item.memo1, { model = props.memo { size = { 0.15, 0.18 }, picture = riddles.memo(1, false) } })
room:item(item.memo2, { model = props.memo { size = { 0.15, 0.18 }, picture = riddles.memo(4, false) } })
room:item(item.stamped_memo1, { model = props.memo { size = { 0.15, 0.18 }, picture = riddles.memo(1, true) } })
room:item(item.stamped_memo2, { model = props.memo { size = { 0.15, 0.18 }, picture = riddles.memo(4, true) } })
room:item(item.screwdriver, { model = props.screwdriver {}, roll = 30 })

function the.coin()
    return group { shape.cylinder { radius = 0.03, height = 0.006, rot = { 90, 0, 0 }, material = palette.brass },
        shape.extrude { outline = outline.star(5, 0.016, 0.007), depth = 0.002, at = { 0, 0, -0.0035 },
            color = "#c8902e" } }
end
for _, number in ipairs { item.coin1, item.coin2, item.coin3 } do
    room:item(number, { model = the.coin() })
end

local GEAR = "#d8a03a"
function the.gear(radius, name)
    return node { name = name, shape.extrude { outline = outline.rounded(outline.star(12, radius, radius * 0.78),
        radius * 0.04), holes = { outline.circle(radius * 0.25) }, depth = 0.01, bevel = 0.002, color = GEAR,
        gloss = 0.7 } }
end
room:item(item.gear, { model = group { the.gear(0.035) }, pitch = 10 })

-- The key with two little gears on a plate across its stem, bound by a chain until the gear set between them turns
-- them. Between them a dashed outline of that gear shows where it goes.
local HUB = vec(0, -0.03, 0)
local function key_with(chained, parts)
    return group { props.key { scale = 1.6, color = "#d6dbe0" },
        shape.box { size = { 0.052, 0.125, 0.006 }, at = HUB + vec(0, 0, 0.012), material = palette.steel,
            bevel = 0.003 },
        node { name = "r109_item_lastkey_haguruma_1", at = HUB + vec(0, 0.038, -0.012),
            the.gear(0.018), shape.sphere { radius = 0.004, material = palette.steel } },
        node { name = "r109_item_lastkey_haguruma_2", at = HUB + vec(0, -0.038, -0.012),
            the.gear(0.018), shape.sphere { radius = 0.004, material = palette.steel } },
        chained and group { at = HUB + vec(0, 0, -0.0125), shape.decal { size = 0.058, glow = 0.5,
            picture = require("riddles").sign(100, 100, svg.circle { cx = 50, cy = 50, r = 44, fill = "#3a3438" },
                svg.circle { cx = 50, cy = 50, r = 40, fill = "none", stroke = GEAR, stroke_width = 7,
                    stroke_dasharray = "10 6" }, svg.circle { cx = 50, cy = 50, r = 10, fill = GEAR }) } } or nil,
        parts }
end
local function chain(name, extra, active)
    return node { name = name, renderer = extra, active = active,
        times(9, function(i)
            local a = math.rad(i * 40)
            return shape.torus { radius = 0.01, thickness = 0.004, at = HUB + vec(math.cos(a) * 0.034,
                math.sin(a) * 0.068, -0.022), rot = { i % 2 * 90, 0, i * 40 }, material = palette.iron }
        end) }
end
room:item(item.chained_key, { model = key_with(true, { chain("Chain") }), roll = 20 })
room:item(item.last_key, { model = key_with(false, {
    node { name = "r109_item_lastkey_set_haguruma", at = HUB + vec(0, 0, -0.014), the.gear(0.02) },
    chain("r109_item_lastkey_chain", nil, false),
    chain("r109_item_lastkey_chain_moeru", { _Progress = 1 }, false) }), roll = 20 })
