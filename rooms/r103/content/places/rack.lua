-- The rack with four empty cubbies for the pumpkins, over a great pumpkin whose front slides open.
local _ENV = require "kit.room.words"
local slots = require "kit.room.slots"
local clues = require "art.clues"
local colors = require "colors"
local figures = require "models.figures"

local CELL, DEPTH, BOTTOM = 0.235, 0.2, 1.55

the.rack = the.east:add(node { name = "Rack", at = { -1.85, 0, 0 } })
local corner = the.rack:add(group { at = { -1.5 * CELL, BOTTOM + 0.01, -DEPTH / 2 - 0.01 } })
-- Where the code puts each pumpkin, in the puzzle's own space.
local PUMPKIN_SLOTS = { vec(-11.64427, 6.202393, 1.413765), vec(-12.50052, 5.413849, 2.828272),
    vec(-12.0943, 4.620556, 2.133625), vec(-11.27724, 3.829226, 0.745266) }
the.pumpkins = the.space.slots { name = "ShikakePumpkin", slots = PUMPKIN_SLOTS,
    anchor = corner, left = 4, right = 2, width = 3 * CELL, piece_name = "r103_set_item_pumpkin",
    model = figures.pumpkin }
local ROW = the.pumpkins.places[1].y / 3

local slot_in = {}
the.cubbies = times(4, function(i)
    local column, row = math.floor(the.pumpkins.places[i].x / CELL + 0.5),
        math.floor(the.pumpkins.places[i].y / ROW + 0.5)
    slot_in[row * 4 + column] = i
    return corner:add(group { at = { column * CELL, (row + 0.5) * ROW, DEPTH / 2 - 0.035 },
        shape.box { size = { CELL - 0.02, ROW - 0.02, 0.006 }, color = colors.ink },
        shape.extrude { outline = outline.rect(CELL + 0.02, ROW + 0.02, 0.012), depth = 0.012, color = colors.gold,
            holes = { outline.rect(CELL - 0.022, ROW - 0.022, 0.012) }, at = { 0, 0, 0.04 - DEPTH }, glow = 0.4 },
        group { glow = 0.5, lock.symbol.shape(clues.EMBLEMS[i], { size = 0.12, at = { 0, 0.01, -0.003 } }) } })
end)

local KNICK_KNACKS = {
    function(at) return props.books { at = at, width = 0.19, height = 0.18, seed = math.floor(at[2] * 9) + 1 } end,
    function(at) return props.jar { at = at, radius = 0.055, height = 0.1, color = "#c9a8d8", lid = colors.wood } end,
    function(at) return props.bottle { at = at, height = 0.18, color = "#58a8a4" } end,
}
for cubby = 0, 15 do
    if not slot_in[cubby] then
        corner:add(group { detail = 0.4,
            KNICK_KNACKS[(cubby + cubby // 8) % 3 + 1] { cubby % 4 * CELL, cubby // 4 * ROW, 0 } })
    end
end
the.rack_case = the.rack:add(group { at = { 0, BOTTOM, -DEPTH / 2 }, color = "#a8683f",
    shape.box { size = { 4 * CELL, 4 * ROW, 0.02 }, on = { 0, 0, DEPTH / 2 - 0.03 }, color = "#7d4c3c" },
    times(5, function(i) return {
        shape.box { size = { 4 * CELL + 0.02, 0.02, DEPTH }, at = { 0, (i - 1) * ROW, 0 } },
        shape.box { size = { 0.02, 4 * ROW, DEPTH - 0.004 }, on = { (i - 3) * CELL, 0, 0 } } } end) })

local function bulge(radius, up) return radius * (1 - 0.38 * math.abs(up) ^ 2.6) end

-- A piece of the great pumpkin's shell, between two angles to the right of its front.
local function shell(from, to, radius)
    local function profile(r, inset)
        return times(11, function(i)
            local up = (i - 6) / 5
            return { bulge(r, up), 0.188 + up * (0.188 - inset) }
        end)
    end
    local points, inner = profile(radius, 0), profile(radius - 0.01, 0.01)
    for i = #inner, 1, -1 do
        points[#points + 1] = inner[i]
    end
    local ribs = math.floor((to - from) / 33 + 0.5)
    return times(ribs, function(i)
        local sweep = (to - from) / ribs
        return group { rot = { 0, -(from + (i - 0.5) * sweep), 0 }, color = colors.orange, gloss = 0.3,
            shape.lathe { profile = points, sweep = sweep, crease = 60, color = color(colors.orange):darker(0.12) },
            shape.tube { radius = { 0.03, 0.05, 0.06, 0.05, 0.03 }, scale = { 1.2, 1, 0.55 },
                path = times(7, function(step)
                    local up = (step - 4) / 3.5
                    return { 0, 0.188 * (1 + up), -bulge(radius, up) / 0.55 }
                end) } }
    end)
end
local sideboard = the.rack:add(furniture.cabinet { name = "Sideboard", at = { 0, 0, -0.32 }, size = { 1, 0.95, 0.58 },
    color = colors.plum })
the.sideboard = sideboard
the.rack_doors = { node { name = "DoorL", shell(-50, 20, 0.262) }, node { name = "DoorR", shell(20, 50, 0.262) } }
the.cup2 = room:copy(item.cup2, { name = "Cup", at = { 0, 0.03, -0.08 } })
the.great_pumpkin = sideboard.top:add(node { name = "GreatPumpkin", the.rack_doors, the.cup2, shell(50, 310, 0.248),
    shape.cylinder { radius = 0.148, height = 0.03, on = { 0, 0, 0 }, color = "#ffd98a", glow = 0.5 },
    group { at = { 0, 0.335, 0 }, scale = { 2.4, 0.65, 2.4 }, figures.gourd(colors.orange) },
    lock.symbol.shape("leaf", { size = 0.14, color = colors.green, at = { -0.07, 0.45, -0.04 }, rot = { 30, 0, 70 } }),
    shape.tube { radius = { 0.04, 0.022 }, color = "#56702f", caps = "flat",
        path = { { 0, 0.38, 0 }, { 0.005, 0.45, 0 }, { 0.05, 0.5, 0 } } } })
sideboard.top:add(props.candle { at = { -0.39, 0, -0.1 } }, props.candle { at = { 0.39, 0, -0.1 } },
    the.glow({ 0, 0.8, -0.6 }, 0.6, 1.8))
the.rack_opened = { [the.rack_doors[1]] = { rot = { 0, 70, 0 } }, [the.rack_doors[2]] = { rot = { 0, -30, 0 } } }

the.pumpkins:add(C.R103ShikakePumpkin { m_SetItemPumpkinObj = the.pumpkins.pieces,
    m_PumpkinObjPos = PUMPKIN_SLOTS, m_RackPumpkinHirakiLObj = room:hinge_row(the.rack_doors[1], the.rack_opened),
    m_RackPumpkinHirakiRObj = room:hinge_row(the.rack_doors[2], the.rack_opened) })

the.place_pumpkins = { go(720), slots.fill({ item.pumpkin1, item.pumpkin2, item.pumpkin3, item.pumpkin4 }, 9) }
room:screen(720, { view = facing({ the.rack_case, the.great_pumpkin }, { fov = 58, margin = 0.02 }), back = 700,
    once = { [event.pumpkins_placed] = 722 }, slots.unit("R103ShikakePumpkinScreen", the.cubbies),
    spot.stuck(the.great_pumpkin) })
room:opening(721, "OpenRackPumpkinHiraki", 722, { glide = 0.5 })
room:screen(722, { view = facing(the.great_pumpkin, { pitch = 14 }), pose = the.rack_opened,
    back = 700, spot.take(the.cup2, item.cup2, { sets = event.cup2_taken, pad = 20 }) })
