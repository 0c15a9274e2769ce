-- The attic, with the 1000-ryo box and the kunai that brings the last key.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local overlay = require "kit.lock.overlay"
local slots = require "kit.room.slots"
local palette = japan.palette

local planks = interior.patterns.planks("#8a5c36")
local function boards(size, at, rot)
    return shape.plane { size = size, at = at, rot = rot, picture = planks.picture, tile = planks.tile, shadow = false }
end
local function beam(from, to, radius)
    return shape.cylinder { from = from, to = to, radius = radius, color = palette.timber, shadow = false,
        detail = 0.6 }
end
local lantern = japan.lantern { name = "AtticChochin", at = { -0.35, 1.5, 2 }, cord = 0.08, radius = 0.13 }
local andon = japan.andon { name = "AtticAndon", at = { -0.25, 0, 1.85 }, height = 0.65, width = 0.24 }
-- Nothing up here casts a shadow, which would fall through the ceiling into the room.
the.attic = the.house:add(group { at = { 0, the.HEIGHT + 0.06, 0 }, shadow = false,
    both(function(side) return {
        shape.plane { size = { 4.5, 2.8 }, at = { 0, 1.4, side * 2.25 }, rot = { 0, 90 - side * 90, 0 }, shadow = false,
            picture = japan.art.plaster("#7d6a58").picture, tile = 0.9 },
        boards({ 4.5, 3.6 }, { side * 1.125, 1.4, 0 }, { -39, side * 90, 0 }),
        times(5, function(i) return beam({ side * 2.2, 0, i * 0.9 - 2.3 }, { 0, 2.72, i * 0.9 - 2.3 }, 0.06) end),
    } end),
    beam({ -1.1, 1.55, 2.2 }, { 1.1, 1.55, 2.2 }, 0.08), beam({ 0, 1.55, 2.2 }, { 0, 2.7, 2.2 }, 0.07),
    lantern,
    japan.bale { at = { 1.25, 0, 1.5 }, rot = { 0, 70, 0 } }, japan.bale { at = { 1.1, 0, 1.98 } },
    japan.bale { at = { 1.15, 0.36, 1.8 }, rot = { 0, 20, 0 }, scale = 0.9 },
    andon,
    node { name = "AtticLight", at = { -0.2, 0.7, 1.6 },
        C.PointLight { color = "#ffd79a", strength = 0.4, range = 1.2 } } })

-- The kunai comes down at a slant, and the key hangs from its ring.
local KUNAI = the.KUNAI_AT
the.house:add(group { at = { KUNAI.x, KUNAI.y - 0.1, 2.23 }, shadow = false,
    shape.extrude { outline = outline.circle(0.27), depth = 0.08, bevel = 0.03, color = palette.indigo },
    shape.decal { picture = art.target, size = 0.44, at = { 0, 0, -0.04 } } })
local key_on_kunai = node { name = "r104_get_item_lastkey", at = { 0, 0.1, -0.15 }, glow = 0.3,
    shape.cylinder { radius = 0.003, height = 0.07, on = { 0, -0.07, 0 }, color = palette.vermilion },
    room:copy(item.last_key, { at = { 0, -0.135, 0 }, scale = 1.3 }) }
local kunai = node { name = "AnimeKunai", shadow = false, japan.kunai { rot = { 130, 0, 0 }, scale = 1.3 },
    key_on_kunai }
the.last_key = region { on = the.house, at = KUNAI + vec(0, -0.02, -0.14), size = { 0.16, 0.28, 0.06 } }

the.coin_place = the.attic:add(group { at = { 0.38, 0, 1.55 } })
local box = fixed.rig { name = "ShikakeKoban", parent = room.mechanisms, on = the.coin_place }
the.coin_box = box:set { shadow = false }
local function straps(h, d, y)
    return times(4, function(i)
        return shape.box { size = { 0.04, h, d }, on = { (i - 2.5) * 0.2, y, 0 }, bevel = 0.002,
            material = palette.iron }
    end)
end
box:add(parts.open_box({ 0.64, 0.24, 0.44 }, "#9a5a2c", "#31486f"),
    group { at = { 0, 0, -0.22 }, straps(0.24, 0.008, 0) },
    shape.decal { picture = art.coin, size = 0.14, at = { 0, 0.12, -0.22 } })
-- The code turns the lid about z.
the.coin_lid = node { name = "Futa",
    group { rot = { 0, 90, 0 }, group { at = { 0, 0, -0.22 }, straps(0.036, 0.456, 0.018),
    shape.box { size = { 0.65, 0.05, 0.45 }, on = { 0, 0, 0 }, color = "#a96836", gloss = 0.25 },
    shape.extrude { outline = outline.circle(0.1), depth = 0.004, bevel = 0, at = { 0, 0, 0.07 }, rot = { 90, 0, 0 },
        color = palette.paper },
    shape.decal { picture = art.tea, size = 0.14, at = { 0, -0.002, 0.07 }, rot = { -90, 0, 0 } } } } }
box:add(node { name = "FutaHinge", at = { 0, 0.24, 0.22 }, rot = { 0, -90, 0 }, the.coin_lid })
the.coin_lid_open = { [the.coin_lid] = { rot = { 0, 0, -110 } } }

local component = box:add(C.R104ShikakeKoban { m_SenryoBakoFutaObj = room:hinge_row(the.coin_lid,
    the.coin_lid_open) })
the.piles = times(#riddles.piles, function(i)
    local lane = box:add(group { at = { (i - 2) * 0.195, 0.133, 0 },
        shape.box { size = { 0.17, 0.006, 0.38 }, on = { 0, 0, 0 }, color = "#8f2f3a" },
        shape.cylinder { radius = 0.058, height = 0.004, on = { 0, 0.006, 0.125 }, color = palette.paper,
            detail = 1.4 },
        staging.flat(art.piles[riddles.piles[i][1]], 0.085, { 0, 0.01, 0.125 }) })
    component["m_Koban" .. i .. "Obj"] = times(8, function(n)
        return lane:add(japan.koban { name = ("Koban%d_%d"):format(i, n), active = false, rot = { 102, 0, 90 },
            at = { 0, 0.018, 0.05 - n * 0.027 } })
    end)
    return region { on = lane, size = { 0.17, 0.01, 0.38 } }
end)

-- It flies down from above the attic.
room:bind { m_AnimeKunaiPrefab = kunai, m_KunaiLanded = the.KUNAI_LANDED, m_KunaiStart = { 0.32, 11.63, 0.11 } }

room:screen(520, { view = camera { on = the.attic, at = { 0, 1.2, -1.1 }, look = { 0.25, 0.55, 2 }, fov = 58 },
    back = 100,
    spot.go(the.coin_box, 550, { once = { { [event.coin_box_open] = 555 }, { [event.piles_solved] = 558 } } }),
    spot.go(the.last_key, 557, { after = event.piles_solved, pad = 40 }),
    spot.noise(lantern, "rustle", { turn = { 0, 0, 12 } }), spot.noise(andon, "click", { turn = { 0, 0, 6 } }),
})
-- The coin on the front is where a player taps first, and it opens the lid as the lid itself does.
local coin_front = region { on = the.coin_place, at = { 0, 0.12, -0.23 }, size = { 0.64, 0.24, 0.02 } }
room:screen(550, { view = front_view(the.coin_place, { 0, 0.2, 0 }, { 0.75, 0.5, 0.45 }, { pitch = 32 }), back = 520,
    spot.go({ the.coin_lid, coin_front }, 551, { sets = event.coin_box_open }) })
room:opening(551, send(the.coin_box, "OpenSenryoBakoFuta"), 555, { view = 550, glide = false })

local piles = { sets = event.piles_solved, next = 556 }
function piles:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R104ShikakeKobanScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        node { name = "GrpButtonObj", overlay.ok_button(screen:rect(the.piles), { 0, -285 }),
            times(#the.piles, function(i)
            return screen:area(the.piles[i], { name = "Button" .. i, tap = "OnButton" .. i })
        end) } }
end
function piles.play()
    return { slots.clear(#the.piles, 0),
        times(#riddles.piles, function(i) return slots.put(item.coin_stack, i, riddles.piles[i].coins) end),
        tap "GrpButtonObj/OKButton" }
end
room:screen(555, { view = front_view(the.coin_place, { 0, 0.2, 0.04 }, { 0.66, 0.2, 0.5 }, { pitch = 55, fov = 56 }),
    back = 520, glide = 0.4, pose = the.coin_lid_open, once = { [event.piles_solved] = 558 }, piles })
room:screen(558, { view = 555, back = 520 })

room:screen(556, { view = camera { on = the.attic, at = { -0.35, 1.1, -0.4 }, look = { 0.4, 1.05, 2.1 }, fov = 54 },
    cinema = true, on_arrive = send("TondeKuruKunai", { after = 0.7 }), leads = 557 })
room:screen(557, { view = front_view(the.house, the.KUNAI_AT + vec(0, -0.06, 0), { 0.65, 0.65, 0.2 },
    { yaw = 38, pitch = 5 }), back = 520, glide = true,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken, hide = key_on_kunai }) })
