-- The party, its toast, and the pumpkins' rack.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"
local options = require "kit.options"
local ui = require "kit.ui"
local art = require "art"
local colors = require "colors"
local common = require "screens.common"
local times = options.times

local company = region { at = { 2.15, 0.85, -1 }, size = { 0.9, 1.1, 0.8 } }
room:screen(700, { view = camera { at = { 0.55, 1.75, -3.85 }, look = { 2.55, 1.0, -0.3 }, fov = 60 }, left = 600,
    right = 400,
    spot.go(company, 729, { once = { { [event.all_ghosts_out] = 730 }, { [event.milk_given] = 736 } } }),
    spot.go(the.panel_case, 750, { once = { { [event.panel_open] = 753 }, { [event.panel_solved] = 755 } } }),
    spot.go({ the.rack_case, the.great_pumpkin }, 720, { once = { [event.pumpkins_placed] = 722 } }),
    common.noise(the.balloons, "squeak"),
})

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
room:screen(729, { view = at_kid, back = 700, common.noise(the.kid, "boo"), thinking_of(friends) })
room:screen(730, { view = 729, back = 700, C.R103Screen730 {}, thinking_of(room:picture(item.open_milk)),
    spot.tap(the.kid, "OnDrinkButton", { name = "DrinkButton", pad = 40, layer = 1 }),
})

the.party_view = camera { at = { 1.0, 1.25, -3.7 }, look = { 2.14, 0.9, -0.9 }, fov = 50 }
local function close_up(i)
    local head = the.ghosts[i].parts.body:point({ 0, 0.35, 0 }, the.waiting)
    return camera { at = head + vec(0, 0.15, -1.7):turned { 0, ({ 10, 50, 8 })[i], 0 }, look = head, fov = 44 }
end
room:screen(731, { view = camera { at = { 1.05, 1.0, -3.3 }, look = { 1.98, 0.9, -0.9 }, fov = 44 }, cinema = true,
    glide = 0.6, on_arrive = "SosoguMilkObakeKid", leads = 732 })
room:screen(732, { view = close_up(2), cinema = true, glide = true, next = { 733, after = 2 },
    on_arrive = send("ToridasuGlassObake2", { after = 0.3 }) })
room:screen(733, { view = close_up(3), cinema = true, glide = true, next = { 735, after = 2 },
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
room:screen(736, { view = 735, back = 700, common.noise(company, "boo") })

local slots, fill = common.slots("R103ShikakePumpkinScreen", the.cubbies,
    { item.pumpkin1, item.pumpkin2, item.pumpkin3, item.pumpkin4 })
the.place_pumpkins = { go(720), fill }
room:screen(720, { view = facing({ the.rack_case, the.great_pumpkin }, { fov = 58, margin = 0.02 }), back = 700,
    once = { [event.pumpkins_placed] = 722 }, slots, spot.stuck(the.great_pumpkin) })
common.opening(721, "OpenRackPumpkinHiraki", { view = facing(the.great_pumpkin, { pitch = 14 }), pose = the.rack_opened,
    back = 700, common.take(the.cup2, item.cup2, event.cup2_taken) })

room:music(require "music")
room:tile { view = camera { at = the.party_view.at, look = { 2.16, 1.02, -0.9 }, fov = 46 }, pose = the.toasting }
room:ending { view = camera { at = the.party_view.at, look = { 2.04, 1.12, -0.9 }, fov = 56 },
    pose = { the.toasting, the.mirror_gone } }
