-- The way out, and the fireplace with its three cats.
local _ENV = require "kit.room.words"
local art = require "art.decor"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local opening = the.door_opening
local w, h = opening.width, opening.height

-- The door has a round window, and swings away from the room.
function the.keyhole_plate(at, tint)
    local plate = group { at = at, shape.extrude { outline = outline.rect(0.075, 0.11, 0.03), depth = 0.014,
        color = tint, gloss = 0.7 } }
    plate:add(group { at = { 0, 0.008, -0.008 }, color = palette.ink,
        shape.extrude { outline = outline.circle(0.013), depth = 0.002 },
        shape.extrude { outline = { { 0, 0.01 }, { 0.012, -0.035 }, { -0.012, -0.035 } }, depth = 0.002 } })
    return plate
end
the.exit_keyhole = the.keyhole_plate({ 0.12 - w / 2, 0.93, -0.03 }, palette.brass.color)
the.door = node { name = "Door", at = { w / 2, 0, 0.04 }, group { at = { -w / 2, 0, 0 }, color = "#c9622e", gloss = 0.2,
    shape.extrude { outline = outline.rect(w, h, 0.005), holes = { outline.moved(outline.circle(0.24), 0, 0.55) },
        depth = 0.05, at = { 0, h / 2, 0 } },
    shape.torus { radius = 0.25, thickness = 0.05, rot = { 90, 0, 0 }, at = { 0, h / 2 + 0.55, -0.025 },
        color = colors.ink },
    both(function(side) return {
        shape.box { size = { 0.24, 0.56, 0.075 }, at = { side * 0.16, 0.47, 0 }, bevel = 0.018, color = "#d9783c" },
        shape.box { size = { 0.3, 0.05, 0.065 }, at = { 0.29, 1.1 + side * 0.92, 0 }, color = colors.ink } } end),
    the.exit_keyhole, parts.knob(0.12 - w / 2, 1.05, -0.025):set { scale = 1.6, detail = 2 },
    lock.symbol.shape("star", { size = 0.1, color = palette.brass.color, at = { 0.12 - w / 2, 0.81, -0.028 } }) } }
local backdrop = node { name = "NightSky",
    shape.plane { size = { 1.5, 1.5 }, at = { -0.2, 1.4, 0.16 }, picture = art.night, glow = 0.9, shadow = false } }
local flash = node { name = "Flash", active = false,
    interior.niche { size = { 3, 3, 1.4 }, at = { 0, -0.002, 0.15 }, color = "#fff" },
    group { color = "#fff6d8", glow = 1, shadow = false, shape.plane { size = { 3, 3 }, at = { 0, 1.4, 1.1 } },
        shape.plane { size = { 3, 1.1 }, at = { 0, 0.01, 0.6 }, rot = { 90, 0, 0 } } },
    the.glow({ 0, 1.2, -0.3 }, 1.6, 3), effects.sparkle { at = { 0, 1.2, -0.1 }, scale = 3, loop = true } }
the.doorway = the.north:add(node { name = "Doorway", at = { opening.x, 0, 0 }, the.door, backdrop, flash,
    group { color = colors.trim, shape.box { size = { w + 0.26, 0.12, 0.22 }, on = { 0, h - 0.01, 0.05 } },
        both(function(side) return shape.box { size = { 0.1, h, 0.2 },
            on = { side * (w / 2 + 0.04), 0, 0.05 } } end) } })

local STONE, MANTEL = "#a79fc4", 1.16
the.fireplace = the.space.stand("ShikakeCat", { -0.66, 0, 1.37 })

local function flame(x, height, tint, z)
    return shape.lathe { smooth = true, at = { x, 0, z }, color = tint, glow = 1, shadow = false, bend = x * 160,
        profile = { { 0, 0 }, { height * 0.26, height * 0.25 }, { height * 0.13, height * 0.62 }, { 0, height } } }
end
the.fire = the.fireplace:add(group { at = { 0, 0.12, -0.03 },
    flame(0, 0.4, "#ff8a2e", 0.03), flame(-0.12, 0.26, "#ff7a2e", 0), flame(0.12, 0.3, "#ff7a2e", 0),
    flame(0.01, 0.22, "#ffe27a", -0.07),
    both(function(side)
        return shape.cylinder { radius = 0.04, from = { side * 0.22, -0.03, -0.1 }, to = { -side * 0.15, 0.02, 0.02 },
            color = "#5a3428" }
    end) })
the.fireplace:add(the.glow({ 0, 0.4, -0.4 }, 1, 1.9), group { color = STONE,
    shape.box { size = { 1, 0.05, 0.5 }, on = { 0, 0, -0.07 }, color = "#7d76a3" },
    shape.extrude { outline = outline.rect(0.9, 0.86, 0.005),
        holes = { outline.moved(outline.arch(0.6, 0.68), 0, -0.06) },
        depth = 0.34, at = { 0, 0.45, 0 }, bevel = 0.012 },
    shape.plane { size = { 0.7, 0.8 }, at = { 0, 0.45, 0.13 }, color = "#3a2230" },
    times(7, function(i)
        return shape.box { size = { 0.115, 0.085, 0.03 }, rot = (4 - i) * 26, color = "#c4bddc",
            at = vec(0, 0.43, -0.175) + vec(0, 0.35, 0):turned { 0, 0, (4 - i) * 26 } }
    end),
    shape.extrude { outline = outline.rect(0.9, 0.25, 0.005), holes = { outline.rect(0.22, 0.17, 0.01) }, depth = 0.34,
        at = { 0, 1, 0 }, bevel = 0.008 },
    shape.box { size = { 0.3, 0.22, 0.02 }, at = { 0, 1, -0.05 }, color = "#5a2f52", glow = 0.3 },
    shape.box { size = { 1, 0.05, 0.42 }, on = { 0, MANTEL - 0.05, -0.03 }, color = colors.wood, bevel = 0.015 },
    shape.box { size = { 0.84, 0.4, 0.02 }, on = { 0, MANTEL, 0.16 }, color = "#f3dcae", glow = 0.2, bevel = 0.008 } })

local paw = { shape.ellipsoid { size = { 0.07, 0.055, 0.01 }, at = { 0, -0.022, 0 } }, times(4, function(i)
    return shape.ellipsoid { size = { 0.026, 0.032, 0.01 }, at = vec(0, 0.058, 0):turned { 0, 0, (i - 2.5) * 36 }
        - vec(0, 0.018, 0) }
end) }
the.cat_slide = fixed.slide { name = "Slide", at = { 0, 1, -0.18 }, open = { 2.55, 0, 0 }, travel = { 0.26, 0, 0 },
    shape.box { size = { 0.25, 0.19, 0.016 }, color = colors.gold, gloss = 0.5 },
    group { at = { 0, 0, -0.008 }, color = colors.ink, paw } }
the.chest_key = the.fireplace:add(room:copy(item.chest_key, { name = "ChestKey", at = { 0, 0.985, -0.1 }, rot = 62 }))

-- At no turn a figure has its back to the room.
local CAT_NAMES = { "r103_shikake_figia_cat1", "r103_shikake_figia_cat2", "r103_set_item_shikake_figia_cat" }
function the.cat_figure(i) return group { rot = { 0, 180, 0 }, figures.cat(figures.SCARVES[i]) } end
the.cat_stands = times(3, function(i)
    return shape.cylinder { radius = 0.095, height = 0.035, on = { (i - 2) * 0.26, MANTEL, -0.06 },
        color = figures.SCARVES[i], gloss = 0.5 }
end)
the.cats = times(3, function(i)
    return node { name = CAT_NAMES[i], at = { (i - 2) * 0.26, MANTEL + 0.035, -0.06 }, scale = 1.1,
        rot = { 0, 90 * codes.cats.start[i], 0 }, the.cat_figure(i) }
end)
the.fireplace:add(the.cat_slide.frame, the.cat_stands, the.cats, C.R103ShikakeCat { m_FigiaCat1Obj = the.cats[1],
    m_FigiaCat2Obj = the.cats[2], m_SetItemFigiaCatObj = the.cats[3], m_SlideObj = the.cat_slide })

-- Each cat has sat for its portrait, facing the way that it should.
local function portrait(i, at)
    local sitter = picture.of(group { rot = { 0, 90 * codes.cats.answer[i], 0 }, the.cat_figure(i) },
        { size = 320, yaw = 0, pitch = 4, margin = 0.04 })
    return props.painting { at = at, size = { 0.36, 0.45 }, mat = 0, color = figures.SCARVES[i],
        picture = svg { size = { 160, 200 }, art.sky(160, 200, "#f0b98a", "#fbe9c4"),
            svg.circle { cx = 80, cy = 82, r = 62, fill = "#fff8e0" },
            svg.rect { y = 172, width = 160, height = 28, fill = "#b9825a" }, svg.embed(sitter, 0, 26, 160, 160) } }
end
the.portraits = { the.south:add(portrait(1, { -1.2, 1.85, 0 })), the.west:add(portrait(2, { -1.2, 1.8, 0 })),
    the.south:add(portrait(3, { 2.75, 2.1, 0 })) }

the.wreath = the.north:add(group { at = { -0.66, 2.1, 0 },
    shape.torus { radius = 0.24, thickness = 0.1, rot = { 90, 0, 0 }, at = { 0, 0, -0.04 }, color = "#7a4a30" },
    times(14, function(i)
        return lock.symbol.shape("leaf", { size = 0.13, color = ({ colors.orange, colors.gold, "#c8483a" })[i % 3 + 1],
            at = vec(0, 0.24, -0.085 - i % 3 * 0.006):turned { 0, 0, i * 360 / 14 }, rot = i * 360 / 14 + i % 2 * 70 })
    end) })

room:bind { m_DoorObj = the.door, m_HaikeiYozoraDoorObj = backdrop, m_FlashRoomObj = flash,
    m_GetItemTakarabakoKeyObj = the.chest_key }

local mantel = facing(region { on = the.fireplace, at = { 0, 1.22, -0.1 }, size = { 0.8, 0.66, 0.2 } },
    { pitch = 6, margin = 0.02, fov = 32 })
room:screen(110, { view = mantel, back = 100,
    spot.put(the.cat_stands[3], item.cat, { sets = event.cat_placed, send = "DispSetItemShikakeFigiaCat", next = 111,
        delay = 0.5, pad = 40 }),
    spot.stuck({ the.cats[1], the.cats[2] }), spot.stuck(the.cat_slide),
})
room:screen(111, { view = 110, back = 100, once = { [event.cats_turned] = 113 },
    lock.stepper { class = "R103ShikakeCatScreen", parts = the.cats, start = codes.cats.start,
        answer = codes.cats.answer, taps = { "OnCat1Button", "OnCat2Button", "OnCat3Button" },
        sets = event.cats_turned, next = 112, ok = { 0, -290 } },
})
room:opening(112, "DispOpenShikakeCatSlide", 113, { glide = 0.5 })
room:screen(113, { view = 110, pose = the.cat_slide.opened, back = 100,
    spot.take(the.chest_key, item.chest_key,
        { sets = event.chest_key_taken, hide = "UnDispGetItemTakarabakoKey", pad = 20 }),
})

room:screen(140, { view = facing(the.exit_keyhole, { yaw = -25, pitch = 10, distance = 0.95 }), back = 100,
    spot.unlock(the.exit_keyhole, item.exit_key, { sets = event.exit_unlocked, next = 141, pad = 40 }),
})
room:screen(141, { view = 140, cinema = true,
    turning_key(item.exit_key, { on = the.exit_keyhole, at = { 0, 0.008, -0.045 }, rot = { -90, 0, 0 }, next = 142 }) })
room:screen(142, { view = facing(the.door, { fov = 50 }), cinema = true, on_arrive = "OpenDoor", leads = 143 })
room:screen(143, { view = camera { at = { -1.85, 1.3, 0.6 }, look = { -1.9, 1.25, 2 }, fov = 50 }, cinema = true,
    glide = 3 })
