-- The cupboard with the wrench. Its three digits count the flags of the bunting over the sofa.
local _ENV = require "kit.room.words"

local function flag(tint, pattern)
    return { hung = {}, picture = svg { size = { 100, 100 },
        svg.clipPath { id = "cloth", svg.path { d = "M8 2H92L50 100z" } },
        svg.g { clip_path = "url(#cloth)", svg.rect { width = 100, height = 100, fill = tint }, pattern } } }
end
local FLAGS = {
    r = flag("#d8483e", [[<path d="M50 52C20 32 36 10 50 24C64 10 80 32 50 52" fill="#fff"/>]]),
    y = flag("#f8c62e", ""),
    b = flag("#3568c4", [[<path d="M0 20H100M0 44H100M0 68H100" stroke="#fff" stroke-width="9"/>]]),
}
the.flags = { FLAGS.r, FLAGS.y, FLAGS.b }

local function string_of(letters, y)
    local SPAN, SAG = 1.6, 0.17
    local function at(share) return vec((share - 0.5) * SPAN, y - SAG * 4 * share * (1 - share), -0.03) end
    local line = group { shape.tube { radius = 0.005, color = palette.walnut,
        path = { at(0), at(0.25), at(0.5), at(0.75), at(1) } },
        shape.sphere { radius = 0.02, at = at(0), material = palette.brass },
        shape.sphere { radius = 0.02, at = at(1), material = palette.brass } }
    for i = 1, #letters do
        local share, one = (i - 0.3) / (#letters + 0.4), FLAGS[letters:sub(i, i)]
        one.hung[#one.hung + 1] = line:add(group { at = at(share),
            rot = math.deg(math.atan(SAG * (8 * share - 4) / SPAN)),
            shape.decal { picture = one.picture, size = 0.22, at = { 0, -0.105, 0 } } })
    end
    return line
end
the.bunting = the.wall.south:add(group { at = { -2.15, 0, 0 }, string_of("ybyrybr", 2.55), string_of("rybyry", 2.15) })

the.cupboard = the.wall.north:add(furniture.cabinet { name = "Cupboard", at = { 1.82, 0, -0.25 },
    size = { 0.62, 1.15, 0.42 }, doors = 1, rows = 3, color = "#8fb0d6" })
local door, shelf = the.cupboard.door[1], the.cupboard.shelf
shelf[1]:add(props.books { width = 0.5, height = 0.24, seed = 4 })
-- Named, so that each is a node of its own that rocks when tapped.
local jars = { shelf[2]:add(props.jar { name = "PinkJar", at = { -0.17, 0, -0.04 }, color = palette.pink }),
    shelf[2]:add(props.jar { name = "YellowJar", at = { 0.15, 0, -0.04 }, height = 0.11 }) }
local toolbox = shelf[3]:add(node { name = "Toolbox",
    shape.box { size = { 0.4, 0.14, 0.16 }, on = { 0, 0, 0.03 }, color = palette.red, gloss = 0.5 },
    shape.box { size = { 0.41, 0.035, 0.17 }, on = { 0, 0.11, 0.03 }, color = color(palette.red):darker(0.15) },
    shape.box { size = { 0.035, 0.045, 0.18 }, on = { 0, 0.09, 0.03 }, material = palette.brass },
    shape.tube { radius = 0.008, material = palette.iron,
        path = { { -0.07, 0.14, 0.03 }, { -0.05, 0.18, 0.03 }, { 0.05, 0.18, 0.03 }, { 0.07, 0.14, 0.03 } } } })
local wrench = shelf[3]:add(room:copy(item.wrench,
    { name = "Wrench", at = { 0.1, 0.04, -0.085 }, rot = { 30, 0, -86 } }))

local open = { [door] = { rot = { 0, 110, 0 } } }
room:bind { m_SujiTanaHirakiObj = room:hinge_row(door, open) }

local counts, pictures = {}, {}
for i, one in ipairs(the.flags) do
    counts[i], pictures[i] = #one.hung, one.picture
end
local digits = lock.digits { on = door.face, at = { 0, 0.2, 0 }, width = 0.36, answer = counts, labels = pictures,
    motif = false, sets = event.cupboard_open, next = 552 }

room:screen(220, { view = facing(the.bunting, { margin = 0.04, pitch = -6 }), back = 200, glide = true })
room:screen(551, { view = digits.view, back = 600, glide = true, digits })
room:opening(552, "OpenSujiTanaHirakiObj", 553)
room:screen(553, { view = facing(region { on = shelf[3], at = { 0, 0.02, 0 }, size = { 0.62, 0.5, 0.4 } },
        { world = true, pitch = 14, yaw = -6, margin = 0 }), pose = open, back = 600,
    spot.stuck(toolbox, { shake = true, padlock = true }),
    spot.noise(jars[1], "clink"), spot.noise(jars[2], "clink"),
    spot.take(wrench, item.wrench, { sets = event.wrench_taken, pad = 20 }),
})
