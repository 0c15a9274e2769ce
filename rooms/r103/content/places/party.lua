-- The party: its table, and the four ghosts where they wait for it.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"
local art = require "art.decor"
local colors = require "colors"
local figures = require "models.figures"
local ghost = require "models.ghost"
local guests = require "models.guests"
local util = require "kit.room.util"

local TOP = 0.48
-- How long a ghost flies from where it was shut to its seat.
local SEAT_FLIGHT = 3

-- The rug keeps clear of the bedside view, where a sliver of it would show as a shape of no kind.
the.hall:add(furniture.rug { at = { 2.4, 0, -1.2 }, size = { 1.85, 2.1 },
    colors = { "#8f3560", colors.gold, "#b8477a", "#b8477a", "#8f3560", "#c95f8c" } })
the.hall:add(node { name = "Table", detail = 0.6, at = { 2.2, 0, -1.3 }, the.glow({ -0.2, 0.9, -0.4 }, 0.55, 2.2),
    furniture.round_table { radius = 0.38, height = TOP - 0.01, color = colors.wood },
    shape.cylinder { radius = 0.41, top = 0.39, height = 0.09, on = { 0, TOP - 0.09, 0 }, color = colors.cream },
    times(18, function(i)
        return shape.ellipsoid { size = { 0.15, 0.11, 0.016 }, at = vec(0, TOP - 0.085, 0.414):turned { 0, i * 20, 0 },
            rot = { -12, i * 20, 0 }, color = colors.orange }
    end),
    group { at = { 0, TOP, 0 }, props.plate { radius = 0.19 },
        shape.cylinder { radius = 0.145, height = 0.1, on = { 0, 0.01, 0 }, bevel = 0.015, color = "#6b3a2c" },
        shape.cylinder { radius = 0.15, height = 0.035, on = { 0, 0.085, 0 }, bevel = 0.016, color = "#ffd9a0" },
        times(8, function(i)
            return shape.sphere { radius = 0.018, at = vec(0, 0.128, 0.115):turned { 0, i * 45, 0 }, color = "#d8483e",
                gloss = 0.7, detail = 0.6 }
        end),
        group { at = { 0, 0.118, 0 }, rot = { 0, 25, 0 }, scale = 0.6, figures.pumpkin(1) },
        times(4, function(i)
            return props.plate { radius = 0.075, rim = colors.teal, at = vec(0, 0, 0.29):turned { 0, i * 90 + 70, 0 },
                shape.cylinder { radius = 0.04, height = 0.014, on = { 0, 0.006, 0 }, color = "#d9a05a" } }
        end) } })

the.balloons = the.hall:add(group { at = { 3.3, 0, -1.05 },
    group { scale = 1.5, rot = { 0, 40, 0 }, figures.pumpkin(1) },
    times(3, function(i)
        local top = vec((i - 2) * 0.1, 1.75 + i % 2 * 0.1 + i * 0.12, (2 - i) * 0.17)
        return { shape.tube { radius = 0.003, color = colors.cream, path = { { 0, 0.2, 0 }, top * 0.55, top } },
            shape.lathe { at = top, smooth = true, gloss = 0.8,
                color = ({ colors.orange, colors.teal, colors.gold })[i],
                profile = { { 0.015, 0 }, { 0.012, 0.02 }, { 0.11, 0.14 }, { 0.135, 0.25 }, { 0.08, 0.345 },
                    { 0, 0.365 } } } }
    end) })

local function toast_states(moves, turn, clink)
    return { anim.state { "idleKanpai", loop = true, blend = 0.8, moves.alive(turn), moves.bob() },
        anim.state { "kanpai", length = 4, next = "idleKanpai", moves.toast(turn), clink },
        anim.trigger { "kanpai" }, anim.trigger { "kanpaiOwari", to = "idleKanpai" } }
end

-- `stance` is where the body floats beside the node, which keeps the guests clear of one another at the table.
-- `turns` is how far it looks aside before the toast and after.
local function big_ghost(number, look, place, o)
    local whole = room:add(node(util.merged(place, { name = "r103obake" .. number })))
    local parts = ghost.dress(whole, util.merged(look, { at = o.stance, glass_name = "obake_glass",
        drink_name = "obake_drink" }))
    local moves = ghost.moves(parts, o.beat)
    whole:add(anim.animator { anim.state { "idle", loop = true, moves.alive(o.turns[1]), moves.bob() },
        anim.state { "dasuGlass", moves.alive(o.turns[1]), moves.conjure(), next = "idle" },
        o.more and o.more(whole, parts, moves), anim.trigger { "idleKanpai" }, toast_states(moves, o.turns[2]),
    }, C["R103CharaObake" .. number] { m_SeatFlightTime = SEAT_FLIGHT })
    whole.parts, whole.look = parts, look
    room:bind { ["m_CharaObake" .. number .. "Obj"] = whole }
    return whole
end

-- The code has the first ghost stand before the mirror, so in this state he is drawn as his reflection: behind the
-- glass, and facing the room. While he waits he keeps to one side of it.
local AT_MIRROR = { at = { -5.564, 0.91, -1 }, rot = { -4, 168.65, 0 }, scale = 6 }
local function reflected(whole, parts, moves)
    local behind_glass = whole:to_local(the.mirror:point { -0.01, -0.13, 0.2 }, { [whole] = AT_MIRROR })
    return anim.state { "idleMirror", loop = true, moves.alive(0), anim.position(parts.rig, { [0] = behind_glass }),
        anim.rotation(parts.rig, { [0] = { -4, -168.65, 0 } }), anim.scale(parts.rig, { [0] = 0.36 }) }
end

the.ghosts = {
    big_ghost(1, guests.dandy, util.merged(AT_MIRROR, { at = { -5.75, 1.1, -1 } }),
        { stance = { 0, 0.3, 0 }, beat = 1.9, turns = { 25, 0 }, more = reflected }),
    big_ghost(2, guests.sleepy, { at = { -2.9, 0.27, -0.5 }, rot = { 0, 40, 0 }, scale = 2 },
        { stance = { 0, 0.1, 0 }, beat = 2.6, turns = { -35, -80 } }),
    big_ghost(3, guests.witch, { at = { 8.709, 6.276, -4.4 }, scale = 1.6 },
        { stance = { 0.22, 0.25, 0 }, beat = 1.6, turns = { 8, 8 } }),
}

the.kid = the.space.stand("r103obake_kid", { 1.6, 0.4, -1.56 }, 190):set { scale = 0.62 / the.space.unit }
the.kid.look = guests.kid
the.kid.parts = ghost.dress(the.kid,
    util.merged(guests.kid, { glass_name = "kid_glass", drink_name = "kid_glass_milk" }))
local moves = ghost.moves(the.kid.parts, 1.2)
the.kid:add(C.AudioSource {},
    C.R103CharaObakeKid { m_SosoguMilkSound = sound { name = "Milk", sound.pour { length = 1.6 } },
        m_KanpaiSound = sound { name = "Toast", sound.clink {}, sound.clink { at = 0.07, pitch = 3100 },
            sound.clink { at = 0.16, pitch = 2300 }, sound.sparkle { at = 0.2, gain = 0.5 } } })
the.kid:add(anim.animator { anim.state { "idle", loop = true, moves.alive(0), moves.bob() },
    anim.state { "idleGlass", loop = true, moves.alive(-8), moves.bob() },
    toast_states(moves, 0, anim.event(1, "AnimationEventEndKanpai")) })
room:bind { m_CharaObakeKidObj = the.kid }

-- Where the code seats the big guests while they wait, and after the toast. The witch keeps clear of the bedside
-- view's edge, where half of her would show.
local SEATED = 3
local WAITING = { { at = { -7.566, 1.68, 1.059 }, rot = { 7.2, 344.3, 0 }, scale = SEATED },
    { at = { -9.81, 1.28, 3.61 }, rot = { 0, 97.2, 0 }, scale = SEATED },
    { at = { -6.95, 1.42, 2.5 }, rot = { 0, 6.4, 0 }, scale = SEATED } }
local TOASTING = { { at = { -7.78, 2.13, 1.09 }, rot = { 7.2, 21.8, 0 }, scale = SEATED },
    { at = { -8.48, 1.9, 3.61 }, rot = { 0, 97.2, 0 }, scale = SEATED },
    { at = { -6.95, 1.74, 2.6 }, rot = { 0, 6.4, 0 }, scale = SEATED } }
for i, whole in ipairs(the.ghosts) do
    local own = whole:get("R103CharaObake" .. i)
    own.m_WaitingSeat = room:pose_row(whole, { [whole] = WAITING[i] })
    own.m_ToastSeat = room:pose_row(whole, { [whole] = TOASTING[i] })
end
the.ghosts[1]:get("R103CharaObake1").m_InMirror = room:pose_row(the.ghosts[1], { [the.ghosts[1]] = AT_MIRROR })

-- How the code seats the guests, for the views and pictures that show them. They draw the sleepy one as its
-- animation turns it aside.
local function seated(seats, with_drinks)
    local pose = {}
    for i, whole in ipairs { the.ghosts[1], the.ghosts[2], the.ghosts[3], the.kid } do
        pose[whole] = seats[i]
        pose[whole.parts.glass], pose[whole.parts.drink] = { active = with_drinks }, { active = with_drinks }
    end
    return pose
end
the.waiting = seated({ WAITING[1], util.merged(WAITING[2], { rot = { 0, 62, 0 } }), WAITING[3] }, true)
the.toasting = seated({ TOASTING[1], util.merged(TOASTING[2], { rot = { 0, 17, 0 } }), TOASTING[3] }, true)

-- Where the guests gather, which shows what the little one is thinking of: the little one and its table, and each big
-- ghost once it has come, wherever it floats. The sideboard behind them is none of it.
the.company = region { at = { 2.05, 0.48, -1.35 }, size = { 1.15, 0.5, 0.7 } }
local FREED = { event.mirror_broken, event.bed_open, event.clock_set }
function the.company_spots()
    local once = { once = { { [event.all_ghosts_out] = 730 }, { [event.milk_given] = 736 } } }
    local spots = { spot.go({ the.kid, the.company }, 729, once) }
    for i, whole in ipairs(the.ghosts) do
        for _, seat in ipairs { { the.waiting, before = event.toasted }, { the.toasting, after = event.toasted } } do
            spots[#spots + 1] = spot.go(whole.parts.body, 729, util.merged(once, { layer = 1, pose = seat[1],
                after = seat.after or FREED[i], before = seat.before }))
        end
    end
    return spots
end

-- The little one thinks first of its three friends, and once they are all there, of milk.
local function thinking_of(wish)
    return function(screen)
        local rect = screen:rect(the.kid)
        local area = node { name = "Thought", at = { rect.x, rect.y }, size = { rect.w, rect.h } }
        area:add(bubble(area, wish, { 120, 190 }):set { scale = 1.25 })
        return area
    end
end
local friends = svg { size = { 120, 110 }, density = 2, table.concat(times(3, function(i)
    local body = the.ghosts[i].parts.body:clone {}
    return svg.embed(picture.of(body, { size = 220, yaw = 0, pitch = 0, margin = 0 }), ({ 28, -8, 62 })[i],
        i == 1 and 0 or 42, 66, 66)
end)) }
local at_kid = camera { at = { 1.25, 0.95, -3.1 }, look = { 1.72, 0.66, -1.45 }, fov = 44 }
room:screen(729, { view = at_kid, back = 700, spot.noise(the.kid, "boo"), thinking_of(friends) })
-- What it wants is its milk with the cork off.
local uncorked = svg { size = { 140, 140 }, density = 2,
    svg.embed(picture.of(group { the.milk_bottle(false), the.cork(0.05, 30) },
        { size = 280, yaw = 0, pitch = 6, margin = 0.02 }), 0, 0, 140, 140),
    svg.path { d = "M92 14l12-8M98 28l15-1M84 6l3-6", stroke = colors.ink, stroke_width = 5,
        stroke_linecap = "round" } }
room:screen(730, { view = 729, back = 700, C.R103Screen730 {}, thinking_of(uncorked),
    spot.tap(the.kid, "OnDrinkButton", { name = "DrinkButton", pad = 40, layer = 1 }),
})

the.party_view = camera { at = { 1.0, 1.25, -3.7 }, look = { 2.14, 0.9, -0.9 }, fov = 50 }
local function close_up(i)
    local head = the.ghosts[i].parts.body:point({ 0, 0.35, 0 }, the.waiting)
    return camera { at = head + vec(0, 0.15, -1.7):turned { 0, ({ 10, 50, 8 })[i], 0 }, look = head, fov = 44 }
end
-- Where the witch lands, having flown from the clock. The view is there before her, so that the player, free to tap
-- at once, sees her fly in.
room:screen(126, { view = the.party_view, glide = 0.6, back = 700, the.company_spots() })
room:screen(731, { view = camera { at = { 1.05, 1.0, -3.3 }, look = { 1.98, 0.9, -0.9 }, fov = 44 }, cinema = true,
    glide = 0.6, on_arrive = "SosoguMilkObakeKid", leads = 732 })
room:screen(732, { view = close_up(2), cinema = true, glide = 0.6, next = { 733, after = 2 },
    on_arrive = send("ToridasuGlassObake2", { after = 0.3 }) })
room:screen(733, { view = close_up(3), cinema = true, glide = 0.6, next = { 735, after = 2 },
    on_arrive = send("ToridasuGlassObake3", { after = 0.3 }) })

-- Confetti bursts over the guests as their glasses meet.
local r = random(11)
local CONFETTI = { colors.gold, colors.pink, "#7fe0e8", colors.orange, colors.cream }
local confetti = ui.image { name = "KanpaiImage", at = { 0, 330 }, picture = svg { size = { 640, 480 }, density = 1,
    table.concat(times(70, function(i)
        local angle, reach = r(-0.25, math.pi + 0.25), r(0.45, 1)
        local x, y = 320 + 300 * reach * math.cos(angle), 380 - 350 * reach * math.sin(angle)
        return i % 3 == 0 and art.star(x, y, r(10, 22), CONFETTI[i % 5 + 1]) or svg.rect { width = 16, height = 9,
            rx = 2, fill = CONFETTI[i % 5 + 1], transform = ("translate(%g %g) rotate(%g)"):format(x, y, r(0, 180)) }
    end)) } }
room:screen(735, { view = the.party_view, cinema = true, on_arrive = "MinnaDeKanpai", leads = 700, confetti,
    C.R103Screen735 { m_KanpaiImageObj = confetti } })
room:screen(736, { view = 735, back = 700, spot.noise(the.company, "boo") })
