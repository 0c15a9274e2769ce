-- The mouse on its bench by the west wall, its little door, and the yard with the snowman that it finishes.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local west = the.shop.west
local giving = require "kit.room.giving"

west:add(group { at = { 0.9, 0, -0.25 },
    shape.box { size = { 1.1, 0.06, 0.4 }, on = { 0, 0.36, 0 }, color = "#c8875a" },
    both(function(side) return shape.box { size = { 0.06, 0.36, 0.34 }, on = { side * 0.48, 0, 0 },
        color = "#a86a40" } end),
    shape.box { size = { 0.36, 0.08, 0.3 }, on = { 0.3, 0.42, 0 }, bevel = 0.03, puff = 0.5, color = "#9fd6c4" } })
-- The window frames the real yard, so it has no glass picture of its own.
local W = the.YARD_WINDOW
west:add(group { at = { W.z, W.y + W.height / 2, 0 }, color = "#fff4e6",
    shape.extrude { outline = outline.rect(W.width + 0.14, W.height + 0.14, 0.01), holes = { outline.rect(W.width,
        W.height, 0.01) }, depth = 0.14, bevel = 0.012 },
    shape.box { size = { W.width, 0.035, 0.06 }, at = { 0, W.height * 0.2, 0 } },
    shape.box { size = { W.width + 0.24, 0.05, 0.28 }, at = { 0, -W.height / 2 - 0.04, -0.07 } } })

-- The little door swings into the shop about its own upright axis, under a parent that stands square to the room.
local DOOR = the.MOUSE_DOOR
local leaf = node { name = "r105_nezumi_door", group { rot = { 0, -90, 0 },
    shape.extrude { outline = outline.arch(DOOR.width, DOOR.height), depth = 0.02, at = { -DOOR.width / 2,
        DOOR.height / 2, 0 }, color = "#e86f7a" },
    shape.sphere { radius = 0.014, at = { 0.04 - DOOR.width, DOOR.height * 0.45, -0.02 }, color = "#e2b340" } } }
the.mouse_door = room:add(node { name = "r105_door", at = { -2.99, 0, DOOR.z + DOOR.width / 2 }, leaf })
the.mouse_door_leaf = leaf
west:add(group { at = { DOOR.z, 0, 0 }, shape.extrude { depth = 0.05, color = "#fff4e6",
    outline = outline.rect(DOOR.width + 0.07, DOOR.height + 0.05, 0.02), holes = { outline.arch(DOOR.width,
        DOOR.height) },
    at = { 0, DOOR.height / 2, 0 } } })

-- The snowman. Its top is the snowball that the mouse pushes; till then a bucket stands in its place.
the.SNOWMAN = vec(-5.0, 0, 0.3)
local function buttons(count, radius, y)
    return times(count, function(i)
        local row, col = (i - 1) // 2, (i - 1) % 2
        return shape.sphere { radius = 0.02, color = "#2a2026",
            at = { (col - 0.5) * radius * 0.5, y + (row - (math.ceil(count / 2) - 1) / 2) * radius * 0.42,
                -radius * 0.93 } }
    end)
end
the.snowman = room:add(group { at = the.SNOWMAN, rot = { 0, -47, 0 }, color = "#fbfdff",
    shape.sphere { radius = 0.26, at = { 0, 0.22, 0 } }, buttons(riddles.snowman[1], 0.26, 0.22),
    shape.sphere { radius = 0.19, at = { 0, 0.56, 0 } }, buttons(riddles.snowman[2], 0.19, 0.56),
    both(function(side) return shape.cylinder { radius = 0.012, from = { side * 0.17, 0.56, 0 },
        to = { side * 0.42, 0.72, 0 }, color = "#7a4a2a" } end) })
the.snowman_top = room:add(node { name = "r105_yukidaruma_tsuika", at = the.SNOWMAN, rot = { 0, -47, 0 },
    color = "#fbfdff", shape.sphere { radius = 0.15, at = { 0, 0.86, 0 } },
    -- Its face: blue eyes with a white glint, so that they read as eyes and never as coal, a carrot, and a smile of
    -- coal, counted like the buttons below it.
    both(function(side) return {
        shape.ellipsoid { size = { 0.035, 0.045, 0.02 }, at = { side * 0.05, 0.91, -0.138 }, color = "#3f78c8",
            gloss = 0.6 },
        shape.sphere { radius = 0.007, at = { side * 0.05 + 0.006, 0.92, -0.149 }, color = "#ffffff", glow = 0.5 } }
    end),
    shape.cone { radius = 0.018, height = 0.09, at = { 0, 0.87, -0.17 }, rot = { -90, 0, 0 }, color = "#f08a30" },
    -- The smile's coal sits on the ball, each clear of the next, its ends a little higher, so that it counts.
    times(riddles.snowman[3], function(i)
        local middle = (riddles.snowman[3] + 1) / 2
        local across = math.rad((i - middle) * 16)
        local down = math.rad(-25 + 10 * ((i - middle) / (middle - 1)) ^ 2)
        return shape.sphere { radius = 0.01, color = "#2a2026", at = { 0.152 * math.cos(down) * math.sin(across),
            0.86 + 0.152 * math.sin(down), -0.152 * math.cos(down) * math.cos(across) } }
    end),
    shape.torus { radius = 0.12, thickness = 0.05, at = { 0, 0.74, 0 }, color = "#e8384f" } })
the.bucket = room:add(node { name = "r105_baketsu", at = the.SNOWMAN,
    shape.cylinder { radius = 0.1, top = 0.13, height = 0.16, on = { 0, 0.74, 0 }, color = "#5b9bd5" },
    shape.torus { radius = 0.1, thickness = 0.01, at = { 0, 0.83, 0 }, rot = { 90, 0, 0 }, color = "#8aa0b0" } })
room:bind { m_YukidarumaTsuikaObj = the.snowman_top, m_BaketsuObj = the.bucket }

-- The mouse, in units of its own a third of a metre, so that its snowball grows to the size of a snowman's head.
local SCALE = 0.4
local hat = node { name = "Boshi", active = false, group { scale = 1.7, color = "#d84a4a",
    shape.lathe { smooth = true, profile = { { 0.1, 0 }, { 0.1, 0.03 }, { 0.08, 0.08 }, { 0.03, 0.11 }, { 0,
        0.115 } } },
    shape.torus { radius = 0.095, thickness = 0.03, at = { 0, 0.01, 0 }, color = "#fff" },
    shape.sphere { radius = 0.03, at = { 0, 0.125, 0 }, color = "#fff" } } }
local function mitten(name) return node { name = name, active = false,
    shape.ellipsoid { size = { 0.1, 0.12, 0.1 }, color = "#3f8fd0" },
    shape.cylinder { radius = 0.05, height = 0.03, on = { 0, 0.04, 0 }, color = "#fff" } } end
local gloves, right_glove = mitten("Tebukuro"), mitten("TebukuroR")
-- A boot on each foot, so that it goes where the foot goes: a shaft over the ankle and a toe cap a little larger than
-- the foot, turned out as the foot is, so that no toe shows.
local function boot(name, side) return node { name = name, active = false, color = "#f2c43a", gloss = 0.5,
    shape.cylinder { radius = 0.09, height = 0.15, on = { 0, -0.01, -0.01 } },
    shape.ellipsoid { size = { 0.15, 0.1, 0.25 }, on = { 0, -0.012, -0.05 }, rot = { 0, -side * 14, 0 } } } end
local boots, right_boot = boot("Nagagutsu", 1), boot("NagagutsuR", -1)
local shadow = node { name = "Shadow", shape.cylinder { radius = 0.28, height = 0.004, on = { 0, 0.004, 0 },
    color = "#ffffff", alpha = 0.55, shadow = false } }
local snowball = node { name = "Yukidama", active = false, shape.sphere { radius = 0.084, color = "#fbfdff" } }
local clips = mouse.clips
local walker = mouse { name = "r105_chara_nezumi", height = 0.48 / SCALE, facing = 180, scale = SCALE,
    fur = "#b8b0bc", states = function(m)
        the.mouse_figure = m
        return {
            clips.idle(m, { "Taiki" }),
            clips.glad(m, { "Moratta", next = "Taiki", anim.event(1.2, "AnimationEventEndYorokobu") }),
            clips.wave(m, { "Yorokobu", loop = false, length = 1.4, next = "Taiki",
                anim.event(1.4, "AnimationEventEndYorokobu") }),
            clips.walk(m, { "Aruku" }), clips.carry(m, { "YukidamaOsu" }),
            anim.trigger { "morattaBoshi", to = "Moratta" }, anim.trigger { "morattaTebukuro", to = "Moratta" },
            anim.trigger { "morattaNagagutsu", to = "Moratta" }, anim.trigger { "yorokobu", to = "Yorokobu" },
            anim.trigger { "aruku", to = "Aruku" }, anim.trigger { "taiki", to = "Taiki" },
        }
    end }
the.garments = { hat, gloves, right_glove, boots, right_boot }
walker.hat:add(hat)
walker.hand.left:add(gloves)
walker.hand.right:add(right_glove)
walker.foot.left:add(boots)
walker.foot.right:add(right_boot)
local crunch = C.AudioSource { clip = sound { name = "SnowCrunch", level = -4,
    sound.scatter { count = 28, length = 6.5, seed = 7, function(r, place)
        return sound.noise { at = place, length = r(0.08, 0.16), lowpass = 2200, highpass = 400, gain = r(0.4, 0.8) }
    end } } }
walker:add(shadow, snowball, node { name = "Crunch", crunch })
walker:add(C.R105CharaNezumi { m_BoshiObj = hat, m_TebukuroObj = gloves, m_TebukuroRObj = right_glove,
    m_NagagutsuObj = boots, m_NagagutsuRObj = right_boot,
    m_YukidamaObj = snowball, m_ShadowObj = shadow, m_YukidamaSound = crunch,
    m_StartPose = { position = { -2.55, 0.42, 1.1 }, euler = { 0, 90, 0 } },
    m_DoorPose = { position = { -2.82, 0, DOOR.z }, euler = { 0, -90, 0 } },
    m_OutsidePos = { -3.16, 0, DOOR.z },
    m_PushPose = { position = { -4.0, 0, 1.6 }, euler = { 0, -58, 0 } },
    m_PushFar = { -5.6, 0, 2.6 }, m_PushNear = { -4.4, 0, 1.0 },
    m_SnowmanPose = { position = the.SNOWMAN + vec(0, 1.0, 0), euler = { 0, 133, 0 } } })
the.chara = room:add(node { name = "CharaObj" })
the.mouse = the.chara:add(walker:set { at = { -2.55, 0.42, 1.1 }, rot = { 0, 90, 0 } })

room:screen(720, { view = camera { at = { -1.5, 0.95, 0.8 }, look = { -2.6, 0.62, 1.1 }, fov = 46 }, back = 400,
    once = { [event.mouse_dressed] = 755 }, giving("R105ShikakeNezumi", the.mouse, {
        { "FukidashiImageBoshi", item.hat }, { "FukidashiImageTebukuro", item.gloves },
        { "FukidashiImageNagagutsu", item.boots } }, { { 753, when = happened(event.mouse_dressed) } }) })

local at_door = camera { at = { -1.7, 0.85, -0.1 }, look = { -3, 0.25, 1.45 }, fov = 50 }
local yard = camera { at = { -3.4, 1.3, -1.6 }, look = { -4.8, 0.4, 1.3 }, fov = 60 }
room:screen(753, { view = at_door, cinema = true, glide = 1.2, on_arrive = { "NezumiMoveDoorMae",
    "NezumiSotoDeru" }, leads = 752 })
room:screen(752, { view = yard, cinema = true, glide = false, on_arrive = "NezumiOsuYukidama", leads = 755 })
the.grown = { [the.mouse] = { at = the.SNOWMAN + vec(0, 1.0, 0), rot = { 0, 133, 0 } },
    [the.snowman_top] = { active = true }, [the.bucket] = { active = false } }
-- The snowman's coal can be counted from every view of the finished snowman, not only from its close-up.
-- The finished snowman stands in the middle, the mouse on its head.
local finished = camera { at = { -3.3, 1.25, -1.5 }, look = the.SNOWMAN + vec(0, 0.7, 0), fov = 60 }
room:screen(755, { view = finished, back = 400, pose = the.grown, on_arrive = "DispYukidarumaTsuika",
    sees = event.snowman_seen,
    spot.go(the.snowman, 728) })
room:screen(728, { view = camera { at = { -3.34, 1.0, -1.23 }, look = { -5.0, 0.68, 0.3 }, fov = 50 },
    pose = the.grown, back = 755, sees = event.snowman_seen,
    spot.tap(the.mouse, "OnNezumiButton", { component = C.R105Screen728 {} }) })
local window_view = camera { at = { -2.35, 1.3, 0.2 }, look = { -5.0, 0.45, 0.3 }, fov = 55 }
room:screen(430, { view = window_view, back = 400, once = { [event.snowman_grown] = 431 },
    spot.noise(the.bucket, "clink") })
room:screen(431, { view = window_view, back = 400, pose = the.grown, sees = event.snowman_seen,
    spot.go(the.snowman, 728) })
