-- The sofa under the painting of the lake, and the treasure chest.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local colors = require "colors"

the.sofa = the.south:add(furniture.sofa { at = { -2.45, 0, -0.48 }, width = 1.5, color = "#3e8f94" })
the.sofa.seat:add(furniture.cushion { at = { -0.3, 0, 0.05 }, rot = { 18, -14, 0 }, size = 0.36,
    color = colors.orange })
the.lake = the.south:add(props.painting { at = { -2.3, 1.85, 0 }, size = { 0.76, 1.1 }, mat = 0, picture = clues.lake,
    color = colors.gold })
the.lake.canvas:set { glow = 0.45 }
the.lamp = the.south:add(props.floor_lamp { at = { -3.36, 0, -0.3 }, shade = "#ffc98a", light = 0.7 })

-- A shelf of jars at the parlour's edge, cut by the view, shows that the wall goes on into the kitchen.
the.jar_shelf = the.south:add(furniture.wall_shelf { at = { -0.66, 1.32, 0 }, width = 0.56, depth = 0.16,
    color = colors.wood })
the.jars = the.jar_shelf.top:add(node { name = "Jars", props.jar { at = { -0.17, 0, 0 }, radius = 0.05, height = 0.13,
    color = colors.teal }, props.jar { at = { -0.03, 0, 0 }, radius = 0.045, height = 0.17, color = colors.pink,
    lid = colors.gold }, props.jar { at = { 0.12, 0, 0 }, radius = 0.05, height = 0.11, color = colors.gold } })

local bookcase = the.south:add(furniture.bookcase { at = { 0.15, 0, -0.2 }, size = { 0.8, 2, 0.34 },
    color = colors.wood })
for i, shelf in ipairs(bookcase.shelf) do
    shelf:add(props.books { width = 0.4, seed = i, at = { i % 2 * 0.3 - 0.15, 0, 0 } })
end
the.hall:add(furniture.rug { at = { 1.9, 0, -2.85 }, size = { 2.2, 1 }, round = false,
    colors = { "#4a4590", colors.trim, "#5d58a8" } })

local W, H, D, WOOD = 0.74, 0.36, 0.5, "#9a5a36"
local function straps(make) return both(function(side) return make(side * 0.26) end) end
the.vines = group { at = { 0, -0.002, -D / 2 }, rot = { -90, 0, 0 },
    shape.decal { picture = clues.vines, size = 0.68, glow = 0.4 } }
local lid = fixed.hinge { name = "ChestLid", at = { 0, H, D / 2 }, the.vines,
    shape.extrude { outline = outline.path("M0 30V22Q2 0 50 0T100 22V30z", D), depth = W, bevel = 0.012, color = WOOD,
        rot = { 0, 90, 0 }, at = { 0, 0.075, -D / 2 } },
    straps(function(x)
        return shape.extrude { outline = outline.path("M0 30V22Q2 0 50 0T100 22V30z", D + 0.016), depth = 0.06,
            material = palette.brass, rot = { 0, 90, 0 }, at = { x, 0.081, -D / 2 } }
    end) }
the.chest_keyhole = the.keyhole_plate({ 0, H - 0.11, -D / 2 - 0.016 }, "#f7b8c4")
the.pumpkin_heap = room:copy(item.pumpkins, { name = "Pumpkins", at = { 0, 0.21, 0.02 }, scale = 0.9 })
the.chest = the.south:add(node { name = "Chest", at = { -1.15, 0, -0.62 }, lid.frame, the.chest_keyhole,
    the.pumpkin_heap,
    lock.symbol.shape("heart", { size = 0.19, color = "#ee7f96", at = { 0, H - 0.12, -D / 2 } }),
    shape.box { size = { W - 0.04, 0.22, D - 0.04 }, on = { 0, 0, 0 }, color = "#8f3560" },
    both(function(side) return {
        times(3, function(plank) return group { at = { 0, (plank - 1) * H / 3, 0 }, color = WOOD,
            shape.box { size = { W, H / 3, 0.03 }, on = { 0, 0, side * (D - 0.03) / 2 }, bevel = 0.008 },
            shape.box { size = { 0.03, H / 3, D }, on = { side * (W - 0.03) / 2, 0, 0 }, bevel = 0.008 } } end),
        straps(function(x)
            return shape.box { size = { 0.06, H, 0.04 }, on = { x, 0, side * (D - 0.024) / 2 },
                material = palette.brass }
        end) } end) })
the.chest_opened = { [lid] = { rot = { -110, 0, 0 } } }

room:bind { m_TakarabakoFutaObj = room:hinge_row(lid, the.chest_opened) }

room:screen(410, { view = facing(the.lake, { safe = PHOTO_AREA, margin = 0, fov = 46 }), back = 400 })
room:screen(420, { view = facing(the.portraits[1], { margin = 0.2 }), back = 400 })

room:screen(430, { view = facing(the.chest, { pitch = 18, yaw = 14, fov = 46 }), back = 400,
    spot.unlock(the.chest_keyhole, item.chest_key, { sets = event.chest_open, next = 431, pad = 50 }),
})
room:screen(431, { view = 430, cinema = true,
    turning_key(item.chest_key, { on = the.chest_keyhole,
        at = { 0, 0.008, -0.045 }, rot = { -90, 0, 0 }, next = 432 }) })
room:opening(432, "OpenTakarabakoFuta", 433, { glide = 0.5 })
room:screen(433, { view = facing(the.chest, { pitch = 38, fov = 46, margin = 0.02 }),
    pose = the.chest_opened, back = 400,
    spot.take(the.pumpkin_heap, item.pumpkins,
        { sets = event.pumpkins_taken, pad = 20 }),
    spot.go(the.vines, 434),
})
room:screen(434, { view = facing(the.vines, { margin = 0.02 }), pose = the.chest_opened, back = 433, glide = 0.4 })
