-- The sofa with its cat, and the side table whose drawer opens once all three cups are served.
local _ENV = require "kit.room.words"
local colors = require "colors"
local cup_places = require "cup_places"
local decor = require "art.decor"
local signs = require "art.signs"
local voices = require "voices"

local function sleeping_cat()
    local FUR, PALE = "#8d8f9c", "#fff1dc"
    return node { name = "Cat", color = FUR,
        shape.ellipsoid { size = { 0.42, 0.2, 0.28 }, on = { 0.04, -0.01, 0.03 } },
        times(3, function(i)
            return shape.ellipsoid { size = { 0.03, 0.1, 0.2 }, at = { i * 0.06 - 0.04, 0.147 - i * i * 0.002, 0.03 },
                color = "#5f606e" }
        end),
        shape.tube { radius = { 0.03, 0.032, 0.024 },
            path = { { 0.22, 0.05, 0.03 }, { 0.25, 0.035, -0.1 }, { 0.14, 0.03, -0.165 }, { 0.03, 0.03, -0.16 } } },
        group { at = { -0.13, 0.115, -0.08 }, rot = { 8, -8, 10 },
            shape.ellipsoid { size = { 0.21, 0.17, 0.17 } },
            shape.ellipsoid { size = { 0.09, 0.055, 0.05 }, at = { 0, -0.032, -0.068 }, color = PALE },
            shape.ellipsoid { size = { 0.022, 0.015, 0.014 }, at = { 0, -0.014, -0.091 }, color = "#e8708a" },
            both(function(x) return {
                shape.cone { radius = 0.042, from = { x * 0.055, 0.05, 0 }, to = { x * 0.088, 0.13, 0 },
                    scale = { 1, 1, 0.6 } },
                shape.tube { radius = 0.004, color = colors.ink,
                    path = { { x * 0.026, 0.014, -0.083 }, { x * 0.046, 0.002, -0.079 },
                        { x * 0.066, 0.014, -0.067 } } },
            } end) },
        both(function(x) return group { at = { x * 0.06 - 0.12, 0.03, -0.15 },
            shape.capsule { radius = 0.028, from = { 0.03, 0.02, 0.14 }, to = { 0, 0, 0 } },
            shape.ellipsoid { size = { 0.064, 0.054, 0.07 }, at = { 0, 0, -0.008 }, color = PALE } } end),
        voices.cat,
        effects.sleep { at = { -0.05, 0.24, -0.08 } } }
end

the.sofa = the.south:add(furniture.sofa { name = "Sofa", at = { -0.6, 0, -0.48 }, width = 1.22, color = "#dca23c" })
the.cat = the.sofa.seat:add(sleeping_cat():set { at = { 0.13, -0.018, -0.01 } })
the.sofa.seat:add(furniture.cushion { at = { -0.25, 0, 0.06 }, rot = { 20, -15, 0 }, size = 0.32,
    color = colors.bottle })
local prints = { props.painting { name = "Print1", at = { 0, 0.05, 0 }, size = { 0.48, 0.6 },
    picture = decor.print(signs.dish.cup, "#8fc7bb") }, table.unpack(both(function(x)
        return props.painting { name = x < 0 and "Print2" or "Print3", at = { x * 0.66, -x * 0.12, 0 },
            size = { 0.26, 0.33 }, mat = 0.02, color = colors.oak,
            picture = decor.print(x < 0 and signs.dish.cake or signs.topping.cherry, x < 0 and "#f2b6ae" or "#f5d27c") }
    end)) }
the.prints = the.south:add(group { at = { -0.62, 1.85, 0 }, prints })

local RACK_TOP = 0.7
the.sofa_rack = the.south:add(node { name = "SofaRack", at = { -1.48, 0, -0.5 },
    parts.carcass(0.46, 0.24, 0.42, RACK_TOP - 0.27, "#9c6838", 1),
    shape.box { size = { 0.5, 0.035, 0.47 }, on = { 0, RACK_TOP - 0.035, -0.01 }, color = colors.oak },
    options.corners(0.38, 0.34, function(x, z) return parts.leg(x, z, RACK_TOP - 0.26, colors.walnut) end) })
cup_places.lay(3, the.sofa_rack, { 0, RACK_TOP, -0.03 })
local tray = parts.drawer { name = "Tray", size = { 0.43, 0.2, 0.38 }, color = colors.oak, lining = colors.cream }
tray:add(shape.decal { picture = decor.three_cups, size = 0.39 })
-- The coin lies beside the card, in plain sight, not under it.
the.coin4 = tray.inside:add(room:copy(item.coin4, { name = "Coin4", at = { -0.13, 0, 0.035 } }))
the.scratch_card = tray.inside:add(room:copy(item.scratch_card, { name = "ScratchCard", at = { 0.07, 0.004, 0.035 },
    rot = { 90, 12, 0 }, scale = 1.15 }))
local runners
runners, the.sofa_drawer = fixed.turned { name = "Drawer", axes = { 0, 90, 0 }, at = { 0, RACK_TOP - 0.15, -0.235 },
    tray }
the.sofa_rack:add(runners)
the.sofa_tray, the.sofa_drawer_open = tray, { [the.sofa_drawer] = { at = { 0.3, 0, 0 } } }
room:bind { m_SofaRackHikidashiObj = room:slide_row(the.sofa_drawer, the.sofa_drawer_open) }

-- The cat purrs and heaves a breath; a print swings on its nail.
function the.cat_noise()
    return spot.stuck(the.cat, { shake = true, swell = 0.12, sound = voices.cat, layer = -1 })
end
local function swings(frames)
    local noises = {}
    for _, frame in ipairs(frames) do
        noises[#noises + 1] = spot.stuck(frame, { shake = true, turn = { 0, 0, 7 }, sound = "PlayTapSound" })
    end
    return noises
end
the.swings = swings

room:screen(541, { view = facing(the.prints, { margin = 0.02, fov = 66, pitch = 10 }), back = 500,
    swings(prints) })

cup_places.screen(550, 3, { view = facing({ the.coasters[3], the.sofa_tray }, { pitch = 32, margin = 0.22, fov = 48 }),
    back = 500,
    spot.stuck(the.sofa_tray, { shake = the.sofa_drawer, move = { 0.015, 0, 0 }, before = event.coffee_served }) })
room:opening(551, "OpenSofaRackHikidashi", 552)
room:screen(552, { view = facing(the.sofa_tray, { pitch = 66, margin = 0.2, fov = 50 }), pose = the.sofa_drawer_open,
    back = 500,
    spot.take(the.scratch_card, item.scratch_card, { sets = event.scratch_card_taken, pad = 20 }),
    spot.take(the.coin4, item.coin4, { sets = event.coin4_taken, pad = 20 }),
})
