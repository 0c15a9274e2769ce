-- The mouse of the station, a metre tall in its helmet, on its stage by the north wall. It takes the donut and the
-- medal, rides the work machine, and flies along in the rocket once it wears the medal.
local _ENV = require "kit.room.words"
local things = require "models.things"
local H, STAGE = the.HANGAR, the.STAGE

room:add(group { name = "MouseStage", at = { -19.6, H, 9.4 },
    shape.cylinder { radius = 1.3, height = STAGE - H, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.cylinder { radius = 1.35, height = 0.05, on = { 0, STAGE - H - 0.04, 0 }, color = the.TEAL },
    shape.box { size = { 0.9, 0.5, 0.5 }, on = { 0, 0, -1.45 }, color = "#8d99ab" } })

local function states(m)
    local clips = mouse.clips
    return {
        clips.idle(m, { "idle" }),
        clips.eat(m, { "taberu" }),
        clips.wave(m, { "noru" }),
        clips.wave(m, { "noruDozo" }),
        clips.wave(m, { "noruStatus" }),
        clips.hold(m, { "noruRocket" }),
        clips.pick_up(m, { "uketoruDonut", next = "hold" }),
        clips.hold(m, { "hold" }),
        clips.pick_up(m, { "uketoru", next = "hold" }),
        clips.nod(m, { "medalHameru", next = "visorDeru", anim.event(0.9, "AnimationEventEndMedalHameru") }),
        clips.glad(m, { "visorDeru", next = "idle", anim.event(1.2, "AnimationEventEndVisorDeru") }),
        clips.nod(m, { "visorOpen", next = "taberu", anim.event(0.9, "AnimationEventEndVisorOpen") }),
        anim.trigger { "uketoruDonut" }, anim.trigger { "uketoru" }, anim.trigger { "medalHameru" },
        anim.trigger { "visorOpen" }, anim.trigger { "taberu" }, anim.trigger { "idle" },
        anim.trigger { "noruStatus" },
    }
end
local m = mouse { name = "r108_chara_nezumi", height = 1.0, at = { -19.588, STAGE, 9.201 }, rot = { 0, -203.43, 0 },
    states = states }
-- The helmet: a glass bubble with a visor and a place for the medal.
local visor = m.hat:add(node { name = "Visor", active = false, at = { 0, -0.16, -0.2 },
    shape.ellipsoid { size = { 0.42, 0.16, 0.1 }, color = "#f3c93c", gloss = 0.8, alpha = 0.8 } })
local medal = m.hat:add(things.medal("HelmetMedal"):set { at = { 0, 0.02, -0.16 }, scale = m.true_size,
    active = false })
-- The helmet's rim is a collar round the neck, below the head.
m.hat:add(shape.torus { radius = 0.2, thickness = 0.05, at = { 0, -0.47, 0 }, color = "#e3e7ee" })
-- Held with its iced face to the front.
local donut = m.held:add(things.donut("MouseDonut", 2):set { at = { 0, 0, 0 }, rot = { -110, 0, 0 },
    scale = 2 * m.true_size,
    active = false })
m:add(C.R108CharaNezumi { m_VisorObj = visor, m_DonutObj = donut, m_MedalObj = medal })
the.CharaObj:add(m)
the.mouse = m

-- A bubble asks for the donut until it is given, and another for the medal while the player holds it.
local function bubble(name, wish)
    return node { name = name, at = { 150, 300 },
        ui.image { name = "Bubble", size = { 220, 180 }, picture = svg { size = { 220, 180 },
            svg.ellipse { cx = 110, cy = 80, rx = 100, ry = 72, fill = "#ffffff", stroke = "#c9c2b8",
                stroke_width = 4 },
            svg.path { d = "M60 140L40 176L95 148Z", fill = "#ffffff" } } },
        ui.image { name = "Wish", at = { 0, 12 }, size = 110, picture = room:picture(wish) } }
end
local mouse_view = camera { at = { -19.9, STAGE + 1.25, 11.6 }, look = { -19.6, STAGE + 0.55, 9.2 }, fov = 55 }
room:screen(700, { view = mouse_view, left = 610, right = 600,
    function() return { bubble("Fukidashi", item.donut), bubble("MedalFukidashi", item.medal) } end,
    C.R108ShikakeNezumiScreen { m_FukidashiObj = "Fukidashi", m_MedalFukidashiObj = "MedalFukidashi" },
    spot.tap(m, "OnNezumiButton", { leads = { { 711, when = all(happened(event.machine_code_solved),
        no(happened(event.donut_given))) } } }) })
