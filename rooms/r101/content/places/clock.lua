-- The wall clock. It stands at twelve until the gap in its works is filled.
local _ENV = require "kit.room.words"
local memo = require "art.memo"

local face = props.wall_clock { radius = 0.24, hands = false }
local works = group { at = { 0, -0.335, -0.034 },
    shape.extrude { outline = outline.rect(0.36, 0.18, 0.05), depth = 0.05, bevel = 0.012, at = { 0, 0, 0.012 },
        color = palette.red },
    shape.extrude { outline = outline.rect(0.31, 0.135, 0.035), depth = 0.03, color = "#4a3428" },
    options.both(function(side) return group { at = { side * 0.092, 0, -0.022 }, the.cog(0.046, palette.steel) } end) }
the.clock = the.wall.south:add(group { at = { 2.2, 2.25, 0 }, face, works })
works:add(group { at = { 0, 0, -0.016 },
    shape.decal { size = 0.12, picture = svg { size = { 64, 64 }, density = 4,
        svg.path { d = svg.outline(memo.COG), transform = "translate(32 32) scale(29)", fill = "#2c1e18",
            stroke = "#f2bd3c", stroke_width = 0.05, stroke_dasharray = "0.1 0.07" } } },
    shape.cylinder { radius = 0.007, height = 0.03, rot = { 90, 0, 0 }, material = palette.steel } })
local cog = works:add(room:copy(item.cog, { name = "SetCog", at = { 0, 0, -0.024 } }))

local function hand(name, length, width, z)
    local hinge = fixed.hinge { name = name, at = { 0, 0, z },
        shape.extrude { depth = 0.004, bevel = 0, color = palette.ink,
            outline = { { 0, length }, { width, 0 }, { 0, -0.03 }, { -width, 0 } } } }
    face:add(hinge.frame)
    return hinge
end
local short, long = hand("ShortHand", 0.105, 0.02, -0.046), hand("LongHand", 0.165, 0.011, -0.052)

the.clock_face = face
the.clock_wound = { [short] = { rot = 250 }, [long] = { rot = 120 }, [cog] = { active = true } }

-- The works run down over the three seconds that the hands take, and then the clock strikes.
local whirr = C.AudioSource { clip = sound { name = "Clockwork",
    sound.ratchet { length = 2.9, pitch = 2100, rate = { 48, 40, 26, 14, 5 } }, sound.bell { at = 3, gain = 0.7 } } }
face:add(node { name = "Clockwork", whirr })

room:bind { m_SetItemTokeiPartsObj = cog, m_TokeiHariSObj = short, m_TokeiHariLObj = long, m_TokeiSound = whirr }

room:screen(120, { view = facing(the.clock, { pitch = -4, margin = 0.16 }), back = 100, glide = true,
    spot.use(works, item.cog, { sets = event.cog_set, send = "SetItemTokeiParts", next = 121, cinema = true }),
})
room:screen(121, { view = 120, cinema = true, on_arrive = "TurnTokeiHari", leads = 122 })
room:screen(122, { view = 120, back = 100, glide = { except = { 121 } } })
