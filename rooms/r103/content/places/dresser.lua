-- The dresser, and the mirror in which the first ghost is shut. Behind the glass stand four striped candles.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"
local art = require "art.decor"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local WOOD, TOP = "#d9a7b8", 0.72
local opening = the.mirror_opening
local w, h = opening.width, opening.height

local perfume = props.bottle { at = { 0.29, TOP, -0.12 }, height = 0.13, color = "#b070d8", label = false }
local powder = props.jar { at = { -0.28, TOP, -0.12 }, radius = 0.04, height = 0.035, color = colors.teal,
    lid = colors.gold }
the.dresser = the.north:add(node { name = "Dresser", at = { opening.x, 0, -0.23 },
    parts.carcass(0.7, 0.3, 0.42, TOP - 0.33, color(WOOD):darker(0.12), 1),
    shape.box { size = { 0.75, 0.035, 0.47 }, on = { 0, TOP - 0.035, -0.005 }, bevel = 0.014, color = colors.cream },
    options.corners(0.6, 0.32, function(x, z) return parts.leg(x, z, TOP - 0.32, WOOD, 0.036) end),
    perfume, powder })

local box = parts.drawer { name = "Box", size = { 0.64, 0.26, 0.4 }, color = WOOD, lining = "#f8e6c8", knobs = 0 }
the.drawer = fixed.slide { name = "Drawer", at = { 0, TOP - 0.18, -0.235 }, open = { 0, 0, -3.841 },
    travel = { 0, 0, -0.33 }, box }
the.dresser:add(the.drawer.frame)
the.drawer_box = box
the.spare_cat = box.inside:add(room:copy(item.cat, { name = "Cat", at = { -0.11, 0.06, 0.09 }, rot = { 45, 0, -90 } }))

local function candle(column, place)
    local tint, stripes = lock.symbol.color(codes.candles.colors[column]), codes.candles.stripes[column]
    local height = 0.3 + place % 2 * 0.07
    return group { at = { (place - 2.5) * 0.125, 0.06, 0.5 }, glow = 0.35,
        shape.cylinder { radius = 0.052, height = 0.02, on = { 0, 0, 0 }, material = palette.brass },
        shape.cylinder { radius = 0.036, height = height, on = { 0, 0.02, 0 }, color = colors.cream },
        times(stripes, function(i)
            return shape.cylinder { radius = 0.038, height = 0.034, bevel = 0.002, color = tint,
                at = { 0, 0.02 + height * i / (stripes + 1), 0 } }
        end),
        shape.lathe { smooth = true, at = { 0, height + 0.025, 0 }, color = "#ffc94d", glow = 1, shadow = false,
            profile = { { 0, 0 }, { 0.02, 0.024 }, { 0.011, 0.056 }, { 0, 0.085 } } } }
end
the.candles = {}
for place, column in ipairs(codes.candles.standing) do
    the.candles[column] = candle(column, place)
end

local function cracks(name, rays, reach, rings)
    return node { name = name, shape.decal { picture = art.cracks(rays, reach, rings), size = { w, h }, glow = 0.5,
        at = { 0, h / 2, -0.006 } } }
end
local hairline, web = cracks("Crack1", 5, 50, 0), cracks("Crack2", 9, 120, 2):set { active = false }
-- What is seen in the mirror goes with the glass.
the.pane = node { name = "Pane",
    interior.niche { size = { 1.1, 1.08, 0.42 }, at = { 0, 0.003, 0.005 }, color = "#6f9fcb" },
    shape.plane { size = { 1.1, 1.08 }, at = { 0, 0.54, 0.415 }, picture = art.mist, glow = 0.8, shadow = false },
    group { color = "#dff2ff", shadow = false, glow = 0.6,
        shape.plane { size = { w, h }, at = { 0, h / 2, 0 }, alpha = 0.14 },
        times(2, function(i)
            return shape.extrude { depth = 0, alpha = 0.22, at = { 0, i * 0.11 + 0.26, -0.002 },
                outline = { { -w / 2, 0 }, { -w / 2, 0.1 / i }, { 0.04, 0.3 + 0.1 / i },
                    { 0.04 + 0.1 / i, 0.3 + 0.1 / i } } }
        end) } }
local shards = node { name = "Shards", active = false, color = "#bfe0f5", gloss = 0.9, glow = 0.3,
    both(function(side)
        local x = side * w / 2
        return shape.extrude { depth = 0.004, bevel = 0,
            outline = { { x, 0 }, { x, 0.7 }, { x * 0.8, 0.6 + side * 0.04 },
            { x * 0.96, 0.5 }, { x * 0.94, 0.14 }, { x * 0.72, 0.08 }, { x * 0.6, 0.02 }, { x * 0.35, 0.05 },
                { x * 0.2, 0 } } }
    end) }

the.mirror_frame = shape.extrude { outline = outline.arch(w + 0.14, h + 0.26), depth = 0.07, bevel = 0.018,
    holes = { outline.moved(outline.arch(w - 0.02, h - 0.02), 0, -0.055) }, at = { 0, h / 2 + 0.055, -0.02 },
    material = palette.brass }
the.mirror = the.north:add(node { name = "Mirror", at = { opening.x, opening.y, 0 }, the.mirror_frame, the.pane,
    hairline, web, shards, the.candles, interior.niche { size = { 1.12, 1.1, 0.62 }, color = "#54356b" },
    shape.box { size = { 0.7, 0.06, 0.16 }, on = { 0, 0, 0.52 }, color = colors.wood },
    lock.symbol.shape("moon", { size = 0.11, color = colors.plum, at = { 0, h + 0.085, -0.055 } }),
    C.SolvedLook { m_EventNo = event.mirror_broken, m_SolvedObj = shards },
    -- Struck with nothing, it only shakes in its frame.
    C.Rattle { m_SoundName = "PlayOpenTableGalssSound", m_Turn = { 0, 0, 1.5 } } })

the.mirror_gone = { [the.pane] = { active = false }, [hairline] = { active = false }, [web] = { active = false },
    [shards] = { active = true } }

the.green_gourd = the.north:add(node { name = "GreenGourd", at = { 2.05, 0, -0.3 }, scale = 1.7,
    figures.gourd(colors.green) })

room:bind { m_KyodaiHikidashiObj = room:slide_row(the.drawer, the.drawer.opened), m_KagamiObj = the.pane,
    m_KagamiWakuObj = the.mirror,
    m_KagamiHibi1Obj = hairline, m_KagamiHibi2Obj = web }

room:screen(650, { view = camera { at = { 1.5, 1.35, -0.75 }, look = { 1.52, 0.85, 1.4 }, fov = 52 }, back = 600,
    on_start = "Obake1DispKagamiNaka",
    spot.go(the.mirror_frame, 660),
    spot.go(the.drawer, 680, { once = { [event.drawer_open] = 682 } }),
    spot.noise(perfume, "clink"), spot.noise(powder, "clink"), spot.noise(the.green_gourd, "thump"),
})
-- Until the glass is broken, the ghost behind it dreams of a hammer's blow on its crack.
local blow = svg { size = { 140, 140 }, density = 2,
    svg.rect { x = 8, y = 14, width = 124, height = 118, rx = 14, fill = "#cfe8fa", stroke = colors.ink,
        stroke_width = 4 },
    svg.embed(art.cracks(5, 50, 0), 14, 2, 112, 170),
    svg.embed(room:picture(item.hammer), 8, 40, 100, 100) }
local function dreaming(screen)
    local rect = screen:rect(the.mirror_frame)
    -- The thought rises from his shoulder, clear of the crack and of his face.
    local area = node { name = "GhostWish", at = { rect.x - rect.w * 0.12, rect.y - rect.h * 0.17 },
        size = { rect.w * 0.02, rect.h * 0.02 } }
    local wish = bubble(area, blow, { rect.x - rect.w * 0.24, rect.y - rect.h * 0.3 })
    local freed = node { name = "Freed", active = false }
    area:add(wish, freed,
        C.SolvedLook { m_EventNo = event.mirror_broken, m_UnsolvedObj = { wish }, m_SolvedObj = freed })
    return area
end
room:screen(660, { view = facing(the.mirror_frame, { margin = 0.04, fov = 44 }), back = 650, glide = 0.4,
    C.R103Screen660 {}, dreaming,
    spot.tap(the.mirror_frame, "OnKagamiButton", { name = "KagamiButton",
        leads = { { 665, when = happened(event.mirror_broken) } } }),
})
room:screen(661, { view = 660, cinema = true, on_arrive = send("Obake1DetekuruKagami", { after = 0.6 }), leads = 665 })
-- Reached from the mirror's close view, before or after the blow, and so back to it.
room:screen(665, { view = facing(the.candles, { distance = 1.75 }), glide = 0.5, back = 660 })

local owl_mark = picture.of(figures.owl(), { size = 160, yaw = 0, pitch = 0, margin = 0 })
the.drawer_lock = lock.left_right { on = the.drawer_box, at = { 0, -0.025, 0 }, width = 0.34, style = "night",
    answer = codes.owl, motif = owl_mark, sets = event.drawer_open, next = 681 }
room:screen(680, { view = facing(the.drawer_lock.model, { pitch = 19, margin = 0.24 }), back = 650,
    once = { [event.drawer_open] = 682 }, the.drawer_lock })
room:opening(681, "OpenKyodaiHikidashi", 682, { glide = 0.5 })
room:screen(682, { view = facing(the.drawer, { pitch = 62 }), pose = the.drawer.opened,
    back = 650, sees = event.owl_seen,
    spot.take(the.spare_cat, item.cat, { sets = event.cat_taken, pad = 20 }),
})
