-- Six flower cards. Under four a kunai points to that flower's corner of the chip panel; under two the mouse winks.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local sight = require "kit.room.sight"
local palette = japan.palette

local UNIT, SIZE = 0.35, { 0.11, 0.17 }

local function card_picture(ground, ...)
    return svg { size = { 100, 160 }, density = 2, svg.rect { width = 100, height = 160, rx = 6, fill = ground }, ... }
end
local function face(i)
    return card_picture(palette.paper, svg.path { d = "M0 6Q0 0 6 0H94Q100 0 100 6V22Q50 40 0 26z", fill = "#d8403a" },
        svg.embed(art.flowers[i], 5, 50, 90, 90))
end
-- The chip panel in small, as the player sees it: four rings, this flower in its own, and the kunai of the panel's
-- middle pointing there. No card needs the months of the flowers to be read.
local function little_panel(i, corner)
    local rings = table.concat(times(4, function(k)
        local x, y = k % 2 == 1 and -1 or 1, k <= 2 and 1 or -1
        local cx, cy = 50 + x * 21, 104 - y * 21
        local mine = x == corner[1] and y == corner[2]
        return svg.circle { cx = cx, cy = cy, r = 16, fill = mine and palette.paper or "#191c30", stroke = "#d9a92a",
            stroke_width = 4 } .. (mine and svg.embed(art.flowers[i], cx - 12, cy - 12, 24, 24) or "")
    end))
    local turn = math.deg(math.atan(corner[1], corner[2]))
    return svg.rect { x = 8, y = 62, width = 84, height = 84, rx = 12, fill = palette.indigo } .. rings
        .. svg.g { transform = ("translate(50 104) rotate(%g)"):format(turn), svg.embed(art.kunai, -13, -15, 26, 26) }
end
local function underside(i)
    local corner = riddles.corners[i]
    return card_picture("#f1dfae", svg.embed(art.flowers[i], 30, 6, 40, 40),
        not corner and svg.embed(art.winking_mouse, 8, 58, 84, 84) or little_panel(i, corner))
end

the.cards, the.card_screens = {}, { 430, 681, 641, 250, 607, 780 }
local EVENTS, parents = { event.card1_turned, event.card2_turned, event.card3_turned }, {}
local hanafuda = room.mechanisms:add(node { name = "ShikakeHanafuda", scale = UNIT,
    C.AudioSource { clip = require("sounds").BookTurnPage },
    C.R104ShikakeHanafuda { m_HanafudaParentObj = function() return parents end,
        m_HanafudaObj = function() return the.cards end } })

-- Lays card i at a point of the thing `on`. A tap turns it over, and the code then leads back to the same close view.
function the.lay_card(i, on, at, back)
    the.cards[i] = node { name = "r104_hanafuda" .. i, group { scale = 1 / UNIT, glow = 0.3,
        shape.extrude { outline = outline.rect(SIZE[1], SIZE[2], 0.01), depth = 0.006, rot = { 90, 0, 0 },
            color = palette.ink },
        staging.flat(face(i), SIZE[1] - 0.01, { 0, 0.003, 0 }),
        group { rot = 180, staging.flat(underside(i), SIZE[1] - 0.01, { 0, 0.003, 0 }) } } }
    parents[i] = hanafuda:add(node { name = "Hanafuda" .. i, at = on:point(vec(at) + vec(0, 0.005, 0)) / UNIT,
        rot = { 0, sight.heading(on), 0 }, the.cards[i] })

    local number = the.card_screens[i]
    -- A card may also be reached from a closer view beside it, and Back returns to whichever it was.
    room:screen(number, { view = front_view(on, at, { 0.24, 0, 0.26 }, { pitch = 55, fov = 50 }), back = back,
        history = true, spot.go(the.cards[i], number + 1, { sets = EVENTS[i] }) })
    room:screen(number + 1, { view = number, no_hint = true, on_arrive = send(hanafuda, "KaitenHanafuda" .. i),
        leads = number })
end
