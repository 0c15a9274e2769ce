local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette = japan.palette

room:item(item.last_key, { model = props.key { bow = outline.rounded(outline.star(4, 0.048, 0.024), 0.003) },
    roll = -35 })
room:item(item.window_key, { model = props.key { color = "#d8603a", bow = "square" }, roll = -35 })

-- A round token with a flower over two kunai.
function the.chip(flower)
    return group { shape.extrude { outline = outline.circle(0.068), depth = 0.018, material = palette.gold,
        detail = 1.5 },
        shape.extrude { outline = outline.circle(0.06), depth = 0.02, bevel = 0, color = palette.paper, detail = 1.5 },
        shape.decal { picture = art.flowers[flower], size = 0.076, at = { 0, 0.016, -0.01 } },
        shape.decal { picture = art.kunai_pair, size = 0.052, at = { 0, -0.037, -0.01 } } }
end
for i = 1, 3 do room:item(item["chip" .. i], { model = the.chip(i), yaw = 10, pitch = 10 }) end

local function coins(count)
    return group { times(count, function(i)
        local spread = i - (count + 1) / 2
        return japan.koban { at = { spread * 0.05, -0.008 * spread ^ 2, -0.008 * i }, rot = spread * -14 }
    end) }
end
for i, pile in ipairs(riddles.piles) do
    room:item(item["coins" .. i], { model = coins(pile.coins), yaw = 8, pitch = 8 })
end

-- The code poses the stack by its count, so the coins are laid out to stay in the middle as they grow in number.
local STACK = { { -0.2, 0.2 }, { 0.55, 0.45 }, { -0.95, 0.45 }, { -0.2, 1.3 }, { 0.6, 1.5 }, { -1, 1.5 },
    { 0.35, -0.55 }, { -0.75, -0.55 } }
local stack = times(#STACK, function(i)
    return japan.koban { name = "Koban" .. i, scale = 10.5, at = { STACK[i][1], STACK[i][2], i * 0.03 } }
end)
room:item(item.coin_stack, { model = node { stack, C.R104ItemKobanGrp { m_KobanObj = stack } },
    picture = room:picture(item.coins2) })
local count = ui.label { name = "CountText", text = "0", size = 40, font = 28, color = "#fff", language = "en" }
room.item_controller.m_ItemCellKobanPrefab = require("kit.ui.room").item_cell("R104ItemCellKoban",
    { m_KobanCountText = count:get "Text" },
        ui.plate { size = 40, radius = 19, color = palette.vermilion, at = { 32, -30 }, count })

room:item(item.shuriken, { yaw = 10, pitch = 10, model = group { times(#riddles.letters, function(i)
    return japan.shuriken { at = vec(0, 0.088, i * 0.002):turned { 0, 0, i * 72 }, rot = i * 72 + 45,
        color = color("#7d8796"):darker(i % 3 * 0.1) }
end) } })

local function roll_of_paper(at)
    local STEPS, spiral = 40, {}
    for i = 0, STEPS do
        local way, radius = vec(0, 1, 0):turned { 0, 0, 250 - (STEPS - i) * 22 }, 0.004 + 0.009 * i / STEPS
        table.insert(spiral, i + 1, way * radius)
        table.insert(spiral, i + 2, way * (radius - 0.0012))
    end
    return group { at = at, shape.extrude { outline = spiral, depth = 0.11, bevel = 0, rot = { 90, 0, 0 },
            color = palette.paper },
        group { color = palette.vermilion, at = { 0, 0.025, 0 }, shape.torus { radius = 0.0125, thickness = 0.003 },
            both(function(side)
                return shape.tube { radius = 0.0013, path = { { side * 0.009, -0.016, -0.012 }, { 0, 0, -0.015 },
                    { side * 0.012, 0.009, -0.015 }, { side * 0.015, 0.001, -0.015 }, { 0, 0, -0.016 } } }
            end) } }
end
local function gourd(mouth)
    return group { mouth, shape.lathe { smooth = true, color = "#dfa24c", gloss = 0.5, detail = 1.4, profile = {
            { 0.03, 0, sharp = true }, { 0.074, 0.05 }, { 0.062, 0.105 }, { 0.03, 0.135 }, { 0.046, 0.175 },
            { 0.02, 0.22 }, { 0.02, 0.235 } } },
        shape.torus { radius = 0.033, thickness = 0.012, at = { 0, 0.135, 0 }, color = palette.vermilion },
        shape.tube { radius = { 0.004, 0.004, 0.011 }, color = palette.vermilion,
            path = { { 0.01, 0.135, -0.035 }, { 0.03, 0.11, -0.06 }, { 0.04, 0.06, -0.075 } } } }
end
-- The end of the memo peeks out beside the stopper, so that the gourd shows it holds something.
local stopper = group { shape.cylinder { radius = 0.014, top = 0.021, height = 0.036, on = { 0, 0.23, 0 },
        color = palette.timber },
    group { at = { 0.018, 0.262, -0.008 }, rot = { 0, 0, -28 }, shape.box { size = { 0.028, 0.075, 0.004 },
            color = palette.paper, bevel = 0.001 },
        shape.box { size = { 0.029, 0.007, 0.005 }, at = { 0, 0.018, 0 }, color = palette.vermilion } } }
room:item(item.gourd, { model = gourd(stopper), roll = -15, pitch = 10 })
room:item(item.open_gourd, { model = gourd(roll_of_paper { 0, 0.235, 0 }), roll = -15, pitch = 10 })
room:item(item.rolled_memo, { model = roll_of_paper(), roll = -45, pitch = 38, yaw = 0 })
room:item(item.memo, { model = props.memo { size = { 0.24, 0.18 }, picture = art.memo }, yaw = 0, pitch = 0,
    zoom = { scale = 5 } })

-- A block for each button that the green daruma wants lit.
room:item(item.t_piece, { yaw = 12, pitch = 12,
    model = group { color = riddles.daruma.Green.color, gloss = 0.5, times(9, function(i)
    return riddles.daruma.Green.lit:sub(i, i) == "1" and shape.box { size = { 0.03, 0.03, 0.016 }, bevel = 0.004,
        at = { ((i - 1) % 3 - 1) * 0.028, (1 - (i - 1) // 3) * 0.028, 0 } }
end) } })

local CORD = "#7a4fb0"
-- Two turns of a cord of two twisted strands, which hang from `at` and end in a tassel.
local function coil(at, radius)
    local STEPS, TURNS = 140, 2.3
    local function along(t)
        local out = vec(0, 1, 0):turned { 0, 0, -360 * TURNS * t }
        return vec(out.x * (0.55 + 0.3 * t), (out.y - 1) * (0.8 + 0.25 * t), -0.3 * t), out
    end
    local function strand(side)
        return shape.tube { radius = 0.06, smooth = false, detail = 0.25,
            color = color(CORD):lighter(0.15 + side * 0.15),
            path = times(STEPS + 1, function(i)
                local middle, out = along((i - 1) / STEPS)
                local twist = i * math.pi / 3
                return middle + (out * math.cos(twist) + vec(0, 0, math.sin(twist))) * side * 0.045
            end) }
    end
    return group { at = at, scale = radius, both(strand),
        shape.torus { radius = 0.2, thickness = 0.12, rot = 90, at = { 0, 0, -0.13 }, color = CORD, detail = 0.4 },
        group { at = along(1), rot = 14, detail = 0.4, shape.sphere { radius = 0.16, material = palette.gold },
            times(7, function(i)
                return shape.capsule { from = { 0, -0.1, 0 }, radius = 0.05, color = color(CORD):lighter(i % 2 * 0.25),
                    to = vec(0.17, -0.8, 0):turned { 0, i * 360 / 7, 0 } }
            end) } }
end
local function fan(cord)
    return group { cord, shape.extrude { outline = outline.path(art.FAN, 0.25), depth = 0.008,
        color = palette.vermilion },
        shape.extrude { outline = outline.path(art.FAN, 0.228), depth = 0.01, bevel = 0, color = "#f6e6b8" },
        shape.decal { picture = art.fan_key, size = 0.145, at = { 0, 0, -0.005 } },
        shape.capsule { from = { 0, -0.125, 0 }, to = { 0, -0.2, 0 }, radius = 0.011, material = palette.lacquer } }
end
-- The cord hangs well below the handle, large enough to read as a thing of its own that comes off.
room:item(item.fan, { model = fan(coil({ 0, -0.19, -0.006 }, 0.055)), yaw = 0, pitch = 0, zoom = { scale = 2.6 } })
room:item(item.bare_fan, { model = fan(false), yaw = 0, pitch = 0, zoom = { scale = 3.3 } })
room:item(item.cord, { model = coil(nil, 0.06), yaw = 5, pitch = 5 })

-- Its claws are at the top, and its ring at y = -0.1.
function the.hook()
    return group { color = "#5c626e", gloss = 0.6,
        shape.cylinder { radius = 0.008, from = { 0, -0.085, 0 }, to = { 0, 0.07, 0 } },
        shape.torus { radius = 0.017, thickness = 0.008, at = { 0, -0.1, 0 }, rot = { 90, 0, 0 } },
        times(3, function(i)
            return shape.tube { radius = { 0.009, 0.008, 0.002 }, rot = { 0, i * 120 + 20, 0 },
                path = { { 0, 0.05, 0 }, { 0.025, 0.09, 0 }, { 0.065, 0.075, 0 }, { 0.072, 0.02, 0 } } }
        end) }
end
the.cord_color = CORD
room:item(item.hook, { model = the.hook(), roll = -25 })
room:item(item.hook_and_cord, { model = group { the.hook(), coil({ 0, -0.112, 0 }, 0.055) }, roll = -30 })

-- Three lengths, slid together.
room:item(item.ladder, { yaw = 25, pitch = 10, roll = -15, model = group { times(3, function(i)
    return japan.ladder { height = 0.62, rungs = 3, width = 0.5 - i * 0.06, at = { 0, -0.31, (2 - i) * 0.035 } }
end) } })
