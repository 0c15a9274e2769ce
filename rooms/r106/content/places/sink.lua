-- The kitchen counter under the window, with its deep sink and tap; and the ice box at its north end.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local west = the.wall.west

-- In the west wall's space x runs north.
local SINK_Z, TOP = 0.9, 0.86
the.counter = west:add(group { at = { 0.9, 0, -0.3 } })
the.counter:add(group { color = "#8a5a34",
    shape.box { size = { 1.2, TOP - 0.05, 0.58 }, on = { 0, 0, 0 }, bevel = 0.01 },
    shape.extrude { outline = outline.rect(1.24, 0.62, 0.01), holes = { outline.moved(outline.rect(0.5, 0.42, 0.02),
        0, 0.01) },
        depth = 0.05, rot = { 90, 0, 0 }, at = { 0, TOP - 0.025, -0.01 }, color = "#d8c7a8" },
    both(function(s) return shape.box { size = { 0.5, 0.6, 0.02 }, on = { s * 0.3, 0.1, -0.295 },
        color = "#9c6a3e" } end),
    both(function(s) return shape.sphere { radius = 0.018, at = { s * 0.08, 0.62, -0.31 },
        material = palette.brass } end),
})
-- The deep white basin, sunk into the top.
local basin = the.counter:add(group { at = { 0, TOP, 0 },
    shape.extrude { outline = outline.rect(0.52, 0.44, 0.02), holes = { outline.rect(0.44, 0.36, 0.03) }, depth = 0.03,
        rot = { 90, 0, 0 }, at = { 0, 0.005, 0 }, color = "#f4f1ea", gloss = 0.6 },
    shape.box { size = { 0.44, 0.002, 0.36 }, at = { 0, -0.24, 0 }, color = "#c9c6bf" },
    both(function(s) return shape.box { size = { 0.03, 0.25, 0.42 }, at = { s * 0.235, -0.12, 0 },
        color = "#f4f1ea" } end),
    both(function(s) return shape.box { size = { 0.5, 0.25, 0.03 }, at = { 0, -0.12, s * 0.195 },
        color = "#f4f1ea" } end) })
the.basin = basin

-- The tap stands at the back of the sink; its spout reaches over the middle.
local spout = vec(-2.42, 1.04, SINK_Z)
local tap = west:add(group { at = { SINK_Z, TOP, -0.04 }, material = palette.brass,
    shape.cylinder { radius = 0.018, height = 0.2, on = { 0, 0, 0 } },
    shape.tube { radius = 0.014, path = { { 0, 0.2, 0 }, { 0, 0.23, -0.08 }, { 0, 0.19, -0.26 } } } })
the.tap = tap

-- The mechanism stands where its code puts the stream at the spout, in the code's units.
local mechanism = room.mechanisms:add(node { name = "ShikakeBaketsu",
    at = the.code(spout) - vec(-14.912, 3.149, -0.63) })
local handle = west:add(node { name = "JyagutiHandle", at = { SINK_Z, TOP + 0.21, -0.04 },
    shape.cylinder { radius = 0.012, height = 0.04, rot = { 90, 0, 0 }, at = { 0, 0, -0.02 },
        material = palette.brass },
    shape.box { size = { 0.16, 0.03, 0.02 }, at = { 0.07, 0, -0.04 }, bevel = 0.008, color = "#d2453a" } })
the.tap_handle = handle
-- The bucket as it stands under the tap, and the water that rises in it, in the code's units.
local water = node { name = "Water", active = false, group { scale = 1 / the.UNIT,
    shape.cylinder { radius = 0.122, height = 0.008, color = "#5aa6d6", glow = 0.25 } } }
local standing = mechanism:add(node { name = "SetItemBaketsu", active = false,
    at = the.code { -2.42, TOP - 0.24 + 0.2, SINK_Z } - mechanism.at,
    group { scale = 1 / the.UNIT, group { at = { 0, -0.2, 0 }, the.bucket(false) } },
    water })
local stream = node { name = "JyagutiWater", node { rot = { -90, 0, 0 }, scale = 1 / the.UNIT,
    effects.pour { height = 0.4, speed = 0.01, seconds = 3.5, width = 0.028, destroy = true } } }
mechanism:add(C.R106ShikakeBaketsu { m_SetItemBakestuObj = standing, m_WaterObj = water,
    m_JyagutiHandleObj = handle, m_EffWaterPrefab = stream })
the.bucket_at_tap = standing

-- Jars of jam on a shelf over the counter's south end: red, yellow, green, as the bin's colours.
local shelf = west:add(furniture.wall_shelf { at = { -0.2, 1.5, 0 }, width = 0.6, depth = 0.2, color = "#7a4a26" })
the.jars = times(#riddles.jars, function(i)
    return shelf.top:add(props.jar { name = "Jam" .. i, at = { (i - 2) * 0.17, 0, 0 }, radius = 0.05, height = 0.13,
        color = lock.symbol.color(riddles.jars[i]), lid = "#f1e2c4" })
end)
the.jar_shelf = shelf

-- The ice box: a wooden cabinet at the counter's north end, shut by six digit wheels.
-- Narrow enough to stand between the counter and the corner post.
the.icebox = west:add(furniture.cabinet { name = "IceBox", at = { 1.67, 0, -0.26 }, size = { 0.34, 0.98, 0.48 },
    doors = 1, rows = 2, legs = 0.08, color = "#b7bfc0", hinge = "right" })
the.icebox_door = room:door(the.icebox.door[1], { open_once = event.cards_solved })
the.meat = the.icebox.shelf[2]:add(room:copy(item.meat, { name = "Meet", at = { 0, 0.04, 0.02 } }))

local cards = lock.digits { on = the.icebox.door[1], answer = table.concat(riddles.cards), style = "steel",
    labels = riddles.card_colors, needs = event.cards_seen, sets = event.cards_solved, next = 632, motif = "heart" }
room:screen(631, { view = cards.view, back = 300, cards })
room:screen(632, { view = camera { at = { -1.25, 1.2, 1.6 }, look = { -2.45, 0.55, 1.74 }, fov = 50 }, back = 300,
    pose = the.icebox_door.opened,
    glide = 0.5, on_arrive = the.icebox_door.open,
    spot.take(the.meat, item.meat, { sets = event.meat_taken }) })

-- The tap's own screen: the tap, and the place in the sink where the bucket goes.
local place = region { on = basin, at = { 0, -0.12, 0 }, size = { 0.4, 0.22, 0.3 } }
local tap_view = front_view(the.counter, { 0, 0.95, -0.1 }, { 0.8, 0.55, 0.3 }, { pitch = 25, fov = 50 })
room:screen(670, { view = tap_view, back = 300, C.R106Screen670 {},
    spot.tap(tap, "OnJyagutiButton", { leads = { { 671, when = happened(event.bucket_under_tap) } } }),
    -- The red handle beside the spout turns the water on as well.
    spot.tap(region { on = west, at = { SINK_Z, TOP + 0.21, -0.07 }, size = { 0.34, 0.07, 0.06 } }, "OnJyagutiButton",
        { name = "TapHandle", leads = { { 671,
        when = happened(event.bucket_under_tap) } } }),
    spot.tap(place, "OnBaketsuButton", { leads = { { 671, when = all(has(item.bucket), posed(handle, { rot = { 0, 0,
        -60 } })) } } }) })
room:screen(671, { view = 670, cinema = true, on_arrive = send(mechanism, "IreruWaterToBakestu"), leads = 672 })
room:screen(672, { view = 670, back = 300, once = { [event.full_bucket_taken] = 673 },
    spot.take(standing, item.full_bucket, { sets = event.full_bucket_taken, hide = false,
        send = "UnDispGetItemBaketsuWater" }) })
room:screen(673, { view = 670, back = 300, spot.noise(tap, "squeak") })
the.sink_place = place
