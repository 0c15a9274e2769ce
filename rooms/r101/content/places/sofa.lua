-- The sofa, bolted to the floor in front of the mouse's door, and the cog that has rolled under it.
local _ENV = require "kit.room.words"
local tool_at_work = require "tool_at_work"

local AT, WIDTH = vec(1.93, 0, -1.62), 1.52
local BOLTED, MOVED = { 3.528231, 0, 0 }, { 4.13, 0, 0 }

the.sofa = furniture.sofa { rot = { 0, 180, 0 }, width = WIDTH, legs = 0.18, color = "#dd7a5f" }
the.cushion = the.sofa.seat:add(furniture.cushion { name = "Cushion", at = { -0.33, -0.02, 0.08 }, rot = { 20, -14, 4 },
    size = 0.38, color = "#f6c95a" })
local sled = node { name = "Sofa", at = BOLTED, the.sofa }
the.sofa_sled = sled
the.house:add(fixed.frame { name = "SofaRail", at = AT, point = BOLTED, sled })
the.sofa_bolted, the.sofa_moved = { [sled] = { at = BOLTED } }, { [sled] = { at = MOVED } }
the.sofa_travel = vec(MOVED) - vec(BOLTED)

-- Painted on each shoe before its bolt, so that the wrench's work is seen there.
local WRENCH_MARK = svg { size = { 64, 64 }, [[<g fill="#e4e9ee">
    <path d="M14 52L38 28" stroke="#e4e9ee" stroke-width="10" stroke-linecap="round"/>
    <circle cx="44" cy="21" r="14"/></g>
    <rect x="39" y="2" width="10" height="20" fill="#34404f" transform="rotate(45 44 21)"/>]] }

-- An iron shoe round a front leg. `side` is -1 for the one on the left.
local function fixture(name, side)
    local place = the.house:add(group { at = AT + vec(-side * (WIDTH / 2 - 0.11), 0, 0.45), rot = { 0, 180, 0 } })
    -- A dark shoe under a bright ring and a steel bolt, so that the bolts stand out from the floor in the sofa's view.
    local iron = place:add(node { name = "Fixture" .. name, color = "#34404f", gloss = 0.6,
        shape.extrude { outline = outline.rect(0.16, 0.4, 0.06), depth = 0.014, bevel = 0.004, rot = { 90, 0, 0 },
            at = { 0, 0.007, 0 } },
        shape.cylinder { radius = 0.042, height = 0.045, bevel = 0.005, on = { 0, 0.006, 0.12 } },
        shape.decal { picture = WRENCH_MARK, size = 0.11, at = { 0, 0.0145, -0.125 }, rot = { 90, 180, 0 } } })
    local bolt = place:add(node { name = "Bolt" .. name, at = { 0, 0.014, 0 }, gloss = 0.7,
        shape.cylinder { radius = 0.055, height = 0.006, on = { 0, 0, 0 }, color = "#f3c446" },
        shape.cylinder { radius = 0.038, height = 0.045, sides = 6, on = { 0, 0, 0 }, material = palette.steel } })
    room:bind { ["m_SofaKotei" .. name .. "Obj"] = iron, ["m_SofaKoteiBolt" .. name .. "Obj"] = bolt }
    return iron, bolt
end

-- The close view of a fixture is screen `number`; on the next one the wrench is at work.
local function bolt_screens(number, name, side, out)
    local iron, bolt = fixture(name, side)
    room:screen(number, { view = facing(iron, { pitch = 28, yaw = side * 20, margin = 0.55 }), back = 200, glide = true,
        spot.use(iron, item.wrench, { sets = out, keep = true, send = "UnDispSofaKotei" .. name, next = number + 1,
            cinema = true }),
    })
    room:screen(number + 1, { view = number, cinema = true,
        leads = { { 245, when = happened(event.sofa_moved) }, { number } },
        tool_at_work(item.wrench, { on = bolt, at = { 0, 0.03, 0 }, rot = { 90, 0, 0 }, twist = { 0, 30, 0 },
            seconds = 0.6 }),
    })
    return iron
end
the.right_fixture = bolt_screens(210, "R", 1, event.right_bolt_out)
the.left_fixture = bolt_screens(241, "L", -1, event.left_bolt_out)
room:screen(245, { view = 200, cinema = true, on_arrive = "MoveSofa", leads = 200 })

-- The cog lies where the umbrella's crook ends up. It is out of sight from the room, but its gleam is not.
local cog = the.house:add(room:copy(item.cog, { name = "LostCog", at = { 2.17, 0.052, -1.87 }, rot = { 20, 170, 0 } }))
cog:add(node { name = "Gleam", at = { 0, 0.08, -0.42 },
    C.PointLight { color = "#ffe9a0", strength = 3, range = 0.6 } })
the.book_under_sofa = the.house:add(props.book { name = "LostBook", at = { 2.3, 0.02, -1.98 }, rot = { 0, 0, 90 },
    size = { 0.04, 0.26, 0.19 }, color = palette.blue })
the.under_sofa = region { on = the.house, at = { 2.13, 0.17, -1.22 }, size = { 0.62, 0.34, 0.02 } }

-- The umbrella's crook brings it out, and the code gives it.
room:lying(item.cog, cog, event.cog_taken)
room:bind { m_SofaObj = room:slide_row(sled, the.sofa_moved),
    m_AnimeKasaPrefab = node { name = "AnimeKasa", room:copy(item.umbrella, { scale = 1.5, rot = { 0, -16, 0 } }) } }

room:screen(230, { view = camera { at = { 2.2, 0.2, -0.25 }, look = { 2.16, 0.17, -1.87 }, fov = 50 },
    back = 200,
    -- The cog lies on the book, and its area over the book's until the umbrella has brought it out.
    spot.use(cog, item.umbrella, { keep = true, before = event.umbrella_used, next = 231, cinema = true, pad = 70,
        layer = 1 }),
    spot.noise(the.book_under_sofa, "thump"),
})
room:screen(231, { view = 230, cinema = true, leads = 230,
    on_arrive = { "UseItemKasa", send("AudioMixerController", "PlayShikakeSlideOpenSound") } })
the.lost_cog = cog
