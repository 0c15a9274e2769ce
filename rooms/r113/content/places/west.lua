-- The west wall: the mouse at its counter with the cup that it fills with cream, the sweets wagon with its letter
-- lock, and the picture of the four hourglasses.
local _ENV = require "kit.room.words"

local art = the.art
local INK, WOOD, DARK = art.INK, "#c48f55", "#7c4e2c"
local U = the.UNIT
local WEST = the.WEST

local function metres(code) return vec(code) * U + vec(0, the.LIFT, 0) end

-- The counter along the wall, and the big cup on it. The mouse pours the cream into the cup in three stages, and what
-- it leaves on top is the wagon's word, in chocolate.
local COUNTER_TOP = 0.78
local use_at = metres { -15.33, 2.504, 1.7 }
the.counter = the.house:add(node { name = "Counter", at = { WEST + 0.25, 0, use_at.z + 0.25 },
    shape.box { size = { 0.5, COUNTER_TOP - 0.03, 0.9 }, on = { 0, 0, 0 }, color = "#9fd4a0" },
    shape.box { size = { 0.54, 0.03, 0.94 }, on = { 0, COUNTER_TOP - 0.03, 0 }, color = "#fff6df" } })
local CUP_AT = vec(use_at.x - 0.02, COUNTER_TOP, use_at.z - 0.17)
local CUP_PROFILE = { { 0, 0 }, { 0.06, 0.005 }, { 0.072, 0.09 }, { 0.076, 0.12 } }
-- The cup's radius at height `y`, inside its wall.
local function cup_inside(y)
    for k = 2, #CUP_PROFILE - 1 do
        local a, b = CUP_PROFILE[k], CUP_PROFILE[k + 1]
        if y <= b[2] then return a[1] + (b[1] - a[1]) * (y - a[2]) / (b[2] - a[2]) - 0.004 end
    end
    return CUP_PROFILE[#CUP_PROFILE][1] - 0.004
end
local cup = the.house:add(node { name = "Cup", at = CUP_AT,
    shape.lathe { profile = CUP_PROFILE, color = "#f08aa8", gloss = 0.6 },
    shape.torus { radius = 0.035, thickness = 0.011, rot = { 0, 0, 90 }, at = { 0, 0.065, -0.08 },
        color = "#f08aa8" } })
local word = svg { size = { 200, 200 }, svg.circle { cx = 100, cy = 100, r = 96, fill = "#fffdf6" },
    svg.text { x = 100, y = 122, font_size = 62, text_anchor = "middle", font_weight = "bold",
        font_family = "Noto Sans", fill = "#6b3a1f",
        art.wagon_word } }
-- The cream rises in three stages, each filling the cup inside its wall up to a third more.
local cream_stage = times(3, function(k)
    local top = 0.12 - 0.03 * (3 - k)
    local profile = { { 0, 0.008 }, { cup_inside(0.008), 0.008 } }
    if top > 0.09 then profile[#profile + 1] = { cup_inside(0.09), 0.09 } end
    profile[#profile + 1] = { cup_inside(top), top }
    profile[#profile + 1] = { 0, top }
    return the.house:add(node { name = "CupCream" .. k, active = false, at = CUP_AT,
        shape.lathe { profile = profile, color = "#fffdf6" } })
end)
local cup_clue = the.house:add(node { name = "HintCupCream", active = false, at = CUP_AT,
    -- Written to be read from the room, where the mouse stands beside the cup.
    group { rot = { 0, -90, 0 },
        shape.decal { picture = word, size = 0.15, at = { 0, 0.1205, 0 }, rot = { 90, 0, 0 } } } })
room:bind { m_HintCupCreamObj = cup_clue, m_HintCupCreamAnimeObj = cream_stage }
the.cup_clue = cup_clue

-- The mouse, which shows the cream it is given and then, turned to the cup beside it, pours it in with the paw on
-- that side.
local function states(m)
    local arm = m.arm.right
    return {
        mouse.clips.idle(m, { "idle" }),
        anim.state { "miseru", length = 2, next = "idle",
            anim.turn(arm, { [0] = 0, [0.5] = { -120, 0, 10 }, [1.6] = { -120, 0, 10 }, [2] = 0 }),
            anim.turn(m.head, { [0] = 0, [0.5] = { -10, 0, 0 }, [2] = 0 }),
            anim.event(0.45, "AnimationEventDispCream9"), anim.event(1.9, "AnimationEventEndMiseru19") },
        anim.state { "use", length = 8, next = "idle",
            anim.turn(arm, { [0] = 0, [0.6] = { -80, 0, -40 }, [1.6] = { -95, 0, -30 }, [2.6] = { -80, 0, -40 },
                [3.6] = { -95, 0, -30 }, [4.6] = { -80, 0, -40 }, [5.6] = { -95, 0, -30 }, [6.6] = { -80, 0, -40 },
                [8] = 0 }),
            anim.turn(m.body, { [0] = 0, [0.6] = { 10, 45, 0 }, [7] = { 10, 45, 0 }, [8] = 0 }),
            anim.turn(m.tail, anim.wave({ 0, 16, 0 }, 1, 8)) },
        anim.trigger { "miseru" }, anim.trigger { "use" },
    }
end
local start_at = the.code(vec(use_at.x, COUNTER_TOP, use_at.z + 0.2))
local cook = room:add(mouse { name = "CharaNezumi", at = start_at, rot = { 0, -90, 0 }, height = 0.24 / U,
    states = states })
cook:set { tag = "CharaNezumi" }
local held_cream = cook.hand.right:add(node { name = "HeldCream", active = false, scale = cook.true_size * 0.2 / U,
    room:copy(item.cream, {}) })
cook:add(C.R113CharaNezumi { m_CreamObj = held_cream })
the.mouse = cook

local bubble = ui.plate { name = "Fukidashi", at = { 150, 260 }, size = { 170, 150 }, radius = 40, color = "#ffffff",
    ui.image { picture = room:picture(item.cream), size = 120 } }
local mouse_view = facing({ cook, region { on = the.house, at = { CUP_AT.x, CUP_AT.y + 0.1, CUP_AT.z },
    size = { 0.2, 0.2, 0.2 } } }, { pitch = 30, margin = 0.2, fov = 46 })
room:screen(115, { view = mouse_view, back = 200, once = { [event.cream_given] = 755 },
    the.unit(C.R113ShikakeNezumiScreen { m_FukidashiObj = bubble }, {
        { cook, "OnNezumiButton", "MouseButton", leads = 751 } }, { bubble }),
    spot.noise(cup, "clink", { turn = { 0, 0, 4 } }) })
room:screen(751, { view = mouse_view, cinema = true, on_arrive = send(cook, "UketoruItemCream"), leads = 752 })
room:screen(752, { view = mouse_view, cinema = true, on_arrive = { send(cook, "SetPosUseCream"),
    send(cook, "UseItemCream") }, leads = 755 })
-- The cup full, with the word on its cream, and the mouse back beside it.
room:screen(755, { view = facing({ cook, cup }, { pitch = 50, margin = 0.06, fov = 46 }), back = 200,
    pose = { [cup_clue] = { active = true } } })

-- The sweets wagon, its drawer under a letter lock; inside, the third maze panel.
local WAGON_AT = vec(WEST + 0.3, 0, 1.75)
local wagon = the.house:add(group { at = WAGON_AT, rot = { 0, -90, 0 },
    shape.box { size = { 0.8, 0.55, 0.45 }, on = { 0, 0.12, 0 }, color = "#f2c933" },
    shape.box { size = { 0.86, 0.04, 0.5 }, on = { 0, 0.67, 0 }, color = "#fff6df" },
    both(function(side) return shape.cylinder { radius = 0.07, height = 0.03, at = { side * 0.3, 0.07, -0.235 },
        rot = { 0, 0, 90 }, color = DARK } end),
    times(6, function(i) return shape.sphere { radius = 0.035, at = { -0.3 + (i - 1) * 0.12, 0.74, 0.05 },
        color = ({ "#f08aa8", "#9fd4a0", "#8ac8f0", "#f7e2a0", "#c8a0e0", "#f0b060" })[i] } end),
    shape.box { size = { 0.9, 0.02, 0.55 }, on = { 0, 1.12, 0 }, color = "#e46aa8" },
    both(function(side) return shape.cylinder { radius = 0.012, from = { side * 0.4, 0.69, 0.2 },
        to = { side * 0.4, 1.12, 0.2 }, color = "#fff6df" } end) })
local wagon_drawer = wagon:add(node { name = "WagonDrawer", at = { 0, 0.2, 0 },
    parts.open_box({ 0.6, 0.16, 0.36 }, "#f2c933", "#c9a020"),
    shape.box { size = { 0.64, 0.2, 0.02 }, on = { 0, -0.02, -0.18 }, color = "#f6d860" } })
the.wagon_drawer = room:drawer(wagon_drawer, { move = { 0, 0, -0.25 }, open_once = event.wagon_solved })
the.panel3 = wagon_drawer:add(room:copy(item.panel3, { name = "Panel3", at = { 0, 0.1, -0.03 }, rot = { 90, 0, 0 },
    scale = 0.5 }))
local letters = lock.letters { on = wagon, at = { 0, 0.5, -0.228 }, width = 0.42, style = "lacquer", motif = false,
    answer = art.wagon_word, needs = event.cream_given, sets = event.wagon_solved, next = 117 }
the.wagon = wagon
room:screen(116, { view = letters.view, back = 200, once = { [event.wagon_solved] = 118 }, letters })
room:opening(117, the.wagon_drawer.open, 118)
local drawer_open_at = WAGON_AT + vec(0.25, 0.27, 0)
room:screen(118, { view = camera { at = drawer_open_at + vec(0.55, 0.6, 0), look = drawer_open_at, fov = 46 },
    pose = the.wagon_drawer.opened,
    back = 200, spot.take(the.panel3, item.panel3, { sets = event.panel3_taken }) })

-- The picture of the four hourglasses on the wall, over the counter.
local card = the.house:add(group { at = { WEST + 0.01, 1.45, 0.45 }, rot = { 0, -90, 0 },
    props.painting { size = { 0.5, 0.28 }, picture = art.hourglass_card, color = "#a9713c", mat = 0.02 } })
the.hourglass_picture = card
room:screen(420, { view = facing(card, { margin = 0.12, fov = 44 }), back = 200, sees = event.hourglass_clue_seen })
