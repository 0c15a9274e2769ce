-- The counter with the robot, and the shelves behind him.
local _ENV = require "kit.room.words"
local clips = require "robot.clips"
local colors = require "colors"
local robot = require "robot"
local voices = require "voices"
local ware = require "models.ware"

local TOP, ROBOT_Z, FRONT, BACK = 1, -0.67, -1.66, -0.94

the.box_place = the.east:point { 1.02, TOP, FRONT + 0.3 }

local bricks = interior.patterns.bricks("#b9644a", "#e3cdb0")
the.east:add(shape.plane { size = { 5, 2.05 }, at = { 0, 2, -0.004 }, picture = bricks.picture, tile = bricks.tile,
    shadow = false })

local function run(from, to)
    local width, slats = to - from, math.floor((to - from) / 0.13)
    return group { at = { (from + to) / 2, 0, (FRONT + BACK) / 2 },
        shape.box { size = { width, 0.05, BACK - FRONT }, on = { 0, TOP - 0.05, 0 }, bevel = 0.02, gloss = 0.35,
            color = "#dcae72" },
        shape.box { size = { width - 0.04, TOP - 0.05, 0.58 }, on = { 0, 0, 0.03 }, color = colors.walnut },
        times(slats, function(i)
            return shape.box { size = { 0.105, TOP - 0.22, 0.03 },
                on = { (i - 0.5) * width / slats - width / 2, 0.12, -0.265 },
                detail = 0.4, color = i % 2 == 0 and colors.cream or colors.bottle }
        end) }
end
the.east:add(run(-0.72, 2.5), run(-2.5, -1.44),
    furniture.stool { at = { -1.95, 0, FRONT - 0.3 }, pad = colors.cherry })
-- The bar's sign: it only dresses the counter, and wobbles on its nail when tapped.
the.bean_sign = the.east:add(node { name = "BeanSign", at = { 0, 0.53, FRONT + 0.06 },
    shape.extrude { outline = outline.circle(0.27), depth = 0.03, bevel = 0.01, material = palette.brass },
    shape.extrude { outline = outline.circle(0.235), depth = 0.04, color = colors.cream },
    both(function(x)
        return ware.bean { at = { x * 0.08, 0, -0.02 }, rot = { 0, 0, -x * 20 }, scale = { 0.24, 0.24, 0.1 } }
    end) })

-- A striped awning over the bar.
the.east:add(group { at = { 0, 2.95, 0 }, shadow = false, times(17, function(i)
    return group { at = { (i - 9) * 0.29, 0, 0 }, color = i % 2 == 1 and colors.cherry or colors.cream, glow = 0.12,
        shape.box { size = { 0.29, 0.015, 0.8 }, at = { 0, -0.13, -0.37 }, rot = { -22, 0, 0 }, bevel = 0 },
        shape.extrude { outline = "M-14.5 0H14.5V6A14.5 10 0 0 1 -14.5 6Z", depth = 1.2, bevel = 0, scale = 0.01,
            at = { 0, -0.275, -0.742 }, detail = 0.1 } }
end) })

the.east:add(group { at = { 0, 2.42, -0.02 },
    shape.extrude { outline = outline.rect(0.86, 0.3, 0.15), depth = 0.04, bevel = 0.01, material = palette.brass },
    shape.extrude { outline = outline.rect(0.81, 0.25, 0.125), depth = 0.05, color = colors.bottle },
    shape.text { text = "CAFE", height = 0.15, bold = true, at = { 0, 0, -0.027 }, color = colors.cream, glow = 0.5 } })

local JARS = { colors.cream, colors.mint, "#f6c443", colors.cherry }
the.shelves = {}
the.east:add(both(function(side) return times(2, function(row)
    local shelf = furniture.wall_shelf { name = ("Shelf%d"):format(#the.shelves + 1),
        at = { side * 1.2, 1.2 + row * 0.42, 0 }, width = 1.15, color = colors.oak }
    the.shelves[#the.shelves + 1] = shelf
    shelf.top:add(times(5, function(i)
        local at, tint = { (i - 3) * 0.22, 0, 0 }, JARS[(i + row) % #JARS + 1]
        if (row == 1) == (side < 0) then
            return group { detail = 0.35,
                ware.cup { at = at, color = tint, band = tint, saucer = false, full = false } }
        end
        return group { detail = 0.35, i % 2 == 0 and props.bottle { at = at, color = i == 2 and "#8a3d22" or "#3f8a5a" }
            or props.jar { at = at, radius = 0.075, height = 0.19, color = tint, lid = colors.walnut } }
    end))
    return shelf
end) end))

the.robot = room:add(robot { at = the.east:point { 0, TOP, ROBOT_Z }, rot = the.east:rotation(),
    card = room:copy(item.card_key, { name = "Card" }) })
the.card_key = the.robot:add(room:copy(item.card_key, { name = "CardKey", at = clips.OFFERED, active = false }))
room:bind { m_CharaRoboObj = the.robot, m_GetItemCardKeyObj = the.card_key }

-- What stands about the counter answers a tap, under every other area: the shelves rock and their cups clink, and the
-- robot's kettle and mill bob. The shelves go from the left, the lower first.
function the.shelf_noises(shelves)
    local noises = {}
    for _, i in ipairs(shelves or { 1, 2, 3, 4 }) do
        noises[#noises + 1] = spot.stuck(the.shelves[i], { shake = true, turn = { 0, 0, 4 },
            sound = "PlayOpenTableGalssSound", layer = -1 })
    end
    return noises
end
local function tool_noises()
    return { spot.stuck(the.robot.kit.kettle, { shake = true, swell = 0.16, sound = "PlaySetItemSound", layer = -1 }),
        spot.stuck(the.robot.kit.mill, { shake = true, swell = 0.16, sound = "PlayCoffeeHikuSound", layer = -1 }) }
end
local function noises() return { the.shelf_noises(), tool_noises() } end

local function robot_view(at, look, fov)
    return camera { at = the.robot:point(at), look = the.robot:point(look), fov = fov or 50 }
end

local function on_robot(at, size) return region { on = the.robot, at = at, size = size } end

the.robot_head = on_robot({ 0, 0.72, -0.1 }, { 0.6, 0.5, 0.3 })
the.robot_figure = on_robot({ 0, 0.5, -0.15 }, { 0.6, 0.9, 0.2 })
the.served_cup = on_robot(clips.SERVED + vec(0, 0.06, 0), { 0.24, 0.16, 0.2 })

-- He nods and chirps hello.
local function greeting()
    return spot.stuck(the.robot_head, { shake = the.robot.rig.head, swell = 0.08, sound = voices.robot.hello })
end

room:screen(260, { view = robot_view({ 0, 1.25, -2.6 }, { 0, 0.62, -0.2 }), back = 200, noises(),
    spot.use(the.robot_figure, item.winder, { sets = event.robot_wound, sound = "PlaySetPartsSound", next = 261,
        delay = 0, cinema = true, refusal = "PlayTapSound" }),
    -- Until the winder is found, he rocks in his sleep when tapped.
    spot.stuck(the.robot_figure, { shake = the.robot, move = { 0.03, 0, 0 }, sound = "PlayTapSound",
        before = event.winder_taken, layer = 2 }),
})
-- Close on his head, where the key turns and the eyes open.
room:screen(261, { view = robot_view({ -0.05, 0.95, -1.55 }, { -0.05, 0.8, -0.2 }), cinema = true,
    on_start = "SetZenmaiRobo", glide = 1.2, leads = 262 })
room:screen(262, { view = 263, cinema = true, glide = 0.3, on_start = "WakeUpRobo", leads = 263 })
room:screen(263, { view = robot_view({ 0, 1.05, -3.2 }, { 0, 0.56, -0.3 }), back = 200, noises(),
    spot.wish(the.robot_figure, item.beans, { sets = event.beans_given, next = 264, delay = 0, cinema = true,
        at = { 205, 300 } }),
})
room:screen(264, { view = robot_view({ 0, 0.85, -2.3 }, { 0, 0.46, -0.3 }), cinema = true, glide = 0.5,
    on_start = "RoboMakeCoffee", next = { 267, after = 2.2 } })
-- The camera draws back while he pours the beans, and comes close again for the grinding and the water.
room:screen(267, { view = 266, cinema = true, glide = 0.9, next = { 265, after = 2.5 } })
room:screen(265, { view = robot_view({ -0.02, 1, -2.25 }, { -0.02, 0.42, -0.35 }), cinema = true, glide = 1.2,
    leads = 266 })
room:screen(266, { view = robot_view({ 0, 1.38, -2.95 }, { 0, 0.42, -0.4 }), back = 200,
    glide = { time = 0.6, except = { 200 } }, C.R102Screen266 {}, greeting(), noises(),
    spot.tap(the.served_cup, "OnGetCoffeeButton", { name = "Cup", pad = 16 }),
})

room:screen(270, { view = 263, cinema = true, on_arrive = "RoboDozoItem", leads = 271 })
room:screen(271, { view = 264, back = 200, glide = { time = 0.5, except = { 200 } }, greeting(), noises(),
    spot.take(the.card_key, item.card_key,
        { sets = event.card_key_taken, hide = false, send = "GetItemCardKey", pad = 24 }),
})
