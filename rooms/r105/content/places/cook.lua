-- The cook at the donut machine on the kitchen's north wall. It takes milk, the opened egg and the mix, throws them
-- into the hopper, and six donuts of three sizes ride out, brown and bubble.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local giving = require "kit.room.giving"

-- The machine, in the room's own space: a body with a hopper, and a belt along its front.
local BELT_Y, BELT_Z = 0.8, 1.92
room:add(group { gloss = 0.4,
    shape.box { size = { 1.9, 0.74, 0.42 }, on = { 6.0, 0, 2.28 }, color = "#f0f4f6" },
    shape.box { size = { 1.9, 0.05, 0.44 }, on = { 6.0, 0.72, 2.28 }, color = "#e86f7a" },
    shape.box { size = { 1.5, 0.05, 0.2 }, on = { 6.15, BELT_Y - 0.05, BELT_Z }, color = "#4a4a52" },
    times(8, function(i) return shape.cylinder { radius = 0.018, from = { 5.35 + i * 0.19, BELT_Y - 0.03,
        BELT_Z - 0.1 },
        to = { 5.35 + i * 0.19, BELT_Y - 0.03, BELT_Z + 0.1 }, color = "#8a8a92" } end),
    both(function(side) return shape.box { size = { 0.04, BELT_Y - 0.05, 0.04 }, on = { 6.15 + side * 0.7, 0,
        BELT_Z - 0.08 }, color = "#8a8a92" } end),
    shape.box { size = { 0.5, 0.5, 0.4 }, on = { 5.3, 0.8, 2.28 }, color = "#f0f4f6" },
    shape.lathe { at = { 5.3, 1.3, 2.2 }, profile = { { 0.06, 0 }, { 0.2, 0.18 }, { 0.22, 0.22 } }, color = "#c8d4dc" },
    shape.box { size = { 0.16, 0.12, 0.06 }, on = { 5.45, 0.8, 2.06 }, color = "#3a3340" },
    times(3, function(i) return shape.sphere { radius = 0.025, at = { 6.3 + i * 0.14, 0.55, 1.985 },
        color = ({ "#e8384f", "#f6d54a", "#6fb04f" })[i], glow = 0.4 } end),
    shape.box { size = { 0.3, 0.05, 0.3 }, on = { 6.95, BELT_Y - 0.1, BELT_Z }, color = "#f6d9a8" } })

local SIZES = { M = 0.05, L = 0.066, S = 0.036 }
local START_X, PATH_X = 5.56, { 5.95, 6.35, 6.75 }
local function donut_shape(radius, tint)
    return { shape.torus { radius = radius * 0.68, thickness = radius * 0.64, color = tint or "#ffffff" } }
end
local machine = room.mechanisms:add(node { name = "ShikakeDonutMachine" })
local donuts = {}
for i, size in ipairs(riddles.sizes) do
    local radius = SIZES[size]
    local y = BELT_Y + radius * 0.32
    local fizz = node { name = "Bubble", active = false, shadow = false, times(5, function(k)
        return shape.sphere { radius = 0.008 + k % 2 * 0.004, at = { (k - 3) * radius * 0.35,
            radius * 0.4 + k % 3 * 0.01,
            (k % 2 - 0.5) * radius * 0.5 }, color = "#fffbe8", alpha = 0.8 }
    end) }
    donuts[i] = machine:add(node { name = "Donut" .. i, at = { START_X, y, BELT_Z }, active = false,
        donut_shape(radius), fizz,
        C.R105MakeDonut { m_EffDonutBubble = fizz, m_StartPos = { START_X, y, BELT_Z },
            m_Path = options.map(PATH_X, function(x) return { x, y, BELT_Z } end) } })
end
-- The two displays of the hint pages: the first three sizes, and the last three.
local function display(name, first)
    return machine:add(node { name = name, active = false, times(3, function(k)
        local size = riddles.sizes[first + k - 1]
        return group { at = { 5.9 + k * 0.22, BELT_Y + SIZES[size] * 0.32, BELT_Z }, donut_shape(SIZES[size],
            "#ebab45") }
    end) })
end
machine:add(C.AudioSource { clip = sound { name = "Frying", level = -6, sound.noise { length = 2.5, lowpass = 3000,
    gain = 0.3 }, sound.scatter { count = 40, length = 2.5, seed = 5, function(r, place)
        return sound.bubble { at = place, pitch = r(500, 1400) }
    end } } })
-- The machine's start button, under the belt: it runs the donuts again, so that their sizes can be watched. Its cap
-- sinks and a lamp round it lights while the run goes.
local start_cap = node { name = "Cap",
    shape.cylinder { radius = 0.06, from = { 0, 0, -0.012 }, to = { 0, 0, -0.04 }, color = "#4fa05a", gloss = 0.6,
        glow = 0.15 },
    shape.decal { picture = svg { size = { 100, 100 }, svg.path { d = "M34 22L80 50L34 78Z", fill = "#ffffff" } },
        size = 0.08, at = { 0, 0, -0.041 } } }
local start_lamp = node { name = "Lamp", active = false, shadow = false,
    shape.cylinder { radius = 0.1, from = { 0, 0, -0.001 }, to = { 0, 0, -0.005 }, color = "#d8ff8a", glow = 1 } }
the.start_button = room:add(node { name = "DonutStartButton", at = { 5.72, 0.46, 2.07 },
    shape.cylinder { radius = 0.075, from = { 0, 0, 0 }, to = { 0, 0, -0.012 }, color = "#3a3340" },
    start_cap, start_lamp })
-- The second run ends with a slow look down the belt towards its tray, short of the fridge beside it.
machine:add(C.R105ShikakeDonutMachine { m_MakeDonutObj = donuts, m_HintDonutsObj1 = display("HintDonuts1", 1),
    m_HintDonutsObj2 = display("HintDonuts2", 4), m_TurnCameraTo = { 32, 8, 0 },
    m_StartButtonObj = start_cap, m_StartLampObj = start_lamp })
the.machine = region { at = { 6.0, 0.9, 2.1 }, size = { 1.9, 0.8, 0.4 } }
the.belt = region { at = { 6.2, BELT_Y + 0.05, BELT_Z }, size = { 1.6, 0.12, 0.16 } }

-- The cook, on a crate, in a chef's hat.
room:add(group { at = { 4.5, 0, 1.95 }, shape.box { size = { 0.44, 0.4, 0.38 }, on = { 0, 0, 0 }, color = "#c8875a" },
    shape.box { size = { 0.46, 0.02, 0.4 }, on = { 0, 0.2, 0 }, color = "#a86a40" } })
local clips = mouse.clips
local cook = mouse { name = "r105_chara_nezumi_cook", height = 0.55, facing = 180, fur = "#c9c0b8",
    states = function(m) return {
        clips.idle(m, { "Taiki" }), clips.hold(m, { "UketoruStatus" }),
        clips.pick_up(m, { "ItemShimau", next = "Taiki", anim.event(1, "AnimationEventEndItemShimau") }),
        clips.nod(m, { "UdeOrosu", next = "UketoruStatus" }), clips.offer(m, { "Nageru", loop = false, length = 0.8,
            next = "Taiki" }),
        clips.wave(m, { "Yorokobu", loop = false, length = 1.4, next = "Taiki",
            anim.event(1.4, "AnimationEventEndYorokobu") }),
        anim.trigger { "ItemShimau" }, anim.trigger { "UdeOrosu" }, anim.trigger { "Nageru" },
        anim.trigger { "yorokobu", to = "Yorokobu" },
    } end }
cook.hat:add(mouse.clothes.chef_hat())
cook.body:add(shape.lathe { smooth = true, color = "#ffffff", scale = { 1.06, 1, 1.1 },
    profile = { { 0.14, 0.02 }, { 0.2, 0.14 }, { 0.18, 0.3 }, { 0.1, 0.4 } } })
local function template(model) return node { model } end
cook:add(C.R105CharaNezumiCook { m_SetItemMilkPrefab = template(the.milk_model()),
    m_SetItemEggPrefab = template(the.egg_model(false)), m_SetItemDonutMotoPrefab = template(the.mix_model()),
    m_NageruEggPrefab = template(shape.ellipsoid { size = { 0.05, 0.066, 0.05 }, color = "#fff3d6" }),
    m_HeldAt = { 4.66, 0.78, 1.86 }, m_PutAwayAt = { 4.42, 0.62, 2.2 }, m_ThrowFrom = { 4.68, 0.86, 1.92 },
    m_ThrowPath = { { 4.95, 1.45, 2.05 }, { 5.3, 1.32, 2.2 } }, m_ThrowEuler = { 0, 70, 0 },
    m_RestEuler = { 0, 180, 0 } })
the.cook = the.chara:add(cook:set { at = { 4.5, 0.4, 1.95 }, rot = { 0, 180, 0 } })

local at_cook = camera { at = { 4.5, 1.2, 0.6 }, look = { 4.6, 0.78, 2 }, fov = 50 }
-- Low and level with the belt, so that the donuts ride across the middle of the view and their sizes compare.
local at_machine = camera { at = { 6.1, 1.72, 0.02 }, look = { 6.1, 0.74, 1.92 }, fov = 66 }
local ingredients = { { "FukidashiImageMilk", item.milk }, { "FukidashiImageEgg", item.opened_egg },
    { "FukidashiImageDonutMoto", item.donut_mix } }
room:screen(345, { view = at_cook, back = 600, once = { [event.ingredients_given] = 346 },
    giving("R105ShikakeNezumiCook", the.cook, ingredients,
        { { 341, when = all(happened(event.milk_given), happened(event.egg_given),
            happened(event.donut_mix_given)) } }) })
room:screen(346, { view = at_cook, back = 600,
    spot.tap(the.cook, "OnNezumiButton", { component = C.R105Screen346 {} }) })
-- The throwing is framed wide enough for the hopper that the ingredients fly into.
local at_throw = camera { at = { 4.9, 1.4, 0.2 }, look = { 4.92, 0.92, 2 }, fov = 56 }
room:screen(341, { view = at_throw, cinema = true, on_arrive = "NezumiIreruDonutZairyo", leads = 342 })
room:screen(342, { view = at_machine, cinema = true, on_arrive = send(machine, "MakeDonut"), leads = 343 })
room:screen(343, { view = at_machine, back = 600, spot.go(the.start_button, 344), spot.go(the.belt, 344) })
-- A press while it runs starts it over.
room:screen(344, { view = at_machine, back = 600, on_arrive = send(machine, "MakeDonut2nd"),
    on_leave = "StopDonutMachine", spot.go(the.start_button, 344) })
the.at_machine = at_machine
