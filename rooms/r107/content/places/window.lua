-- The window on the north wall, behind a curtain. On its sill stand four cacti in coloured pots; the desk below it
-- has a drawer whose columns take their heights.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local north = the.house.north

local X, Y, WIDE, TALL = 0.75, 1.55, 0.9, 0.95
north:add(interior.window { at = { X, Y, -0.02 }, width = WIDE, height = TALL,
    view = interior.landscape() })
local sill = north:add(group { at = { X, Y - TALL / 2 - 0.015, -0.16 } })
the.cacti = {}
for i, cactus in ipairs(riddles.cacti) do
    local pot = sill:add(group { at = { (i - 2.5) * 0.18, 0, 0 } })
    pot:add(props.pot { radius = 0.06, height = 0.08, color = lock.symbol.color(cactus.color) })
    for pad = 1, cactus.height do
        pot:add(shape.ellipsoid { size = { 0.08, 0.1, 0.05 }, at = { (pad % 2 - 0.5) * 0.02,
            0.1 + (pad - 1) * 0.085, 0 },
            color = "#5fa56b" })
    end
    pot:add(shape.sphere { radius = 0.015, at = { 0, 0.1 + cactus.height * 0.085, 0 }, color = palette.pink })
    the.cacti[i] = pot
end

-- The curtain: two panels on a rod, drawn aside to the walls. Shut, they leave a crack down the middle through which
-- the bright window shows, and the left one is caught up on a tasselled cord, so that it plainly draws aside.
local GAP = 0.05
local function panel(name, side)
    return node { name = name, at = { X + side * (WIDE / 4 + 0.03 + GAP / 2), Y + TALL / 2 + 0.12, -0.26 },
        shape.box { size = { WIDE / 2 + 0.06, TALL + 0.36, 0.03 }, on = { 0, -TALL - 0.36, 0 }, color = "#7d3342",
            puff = 0.15 },
        times(4, function(f)
            return shape.cylinder { radius = 0.025, from = { (f - 2.5) * 0.13, 0, -0.015 },
                to = { (f - 2.5) * 0.13, -TALL - 0.33, -0.015 }, color = "#6d2a38" }
        end) }
end
local left, right = panel("CurtainL", -1), panel("CurtainR", 1)
-- The cord hangs from the left panel's inner edge and ends in a gold tassel, at hand height over the desk.
left:add(shape.cylinder { radius = 0.006, from = { WIDE / 4 - 0.01, -0.05, -0.03 },
        to = { WIDE / 4 - 0.01, -TALL + 0.05, -0.03 }, material = palette.brass },
    group { at = { WIDE / 4 - 0.01, -TALL + 0.02, -0.03 }, material = palette.brass,
        shape.sphere { radius = 0.02 }, shape.cone { radius = 0.028, height = 0.09, at = { 0, -0.06, 0 } } })
north:add(left, right, shape.cylinder { from = { X - WIDE / 2 - 0.4, Y + TALL / 2 + 0.13, -0.26 },
    to = { X + WIDE / 2 + 0.4, Y + TALL / 2 + 0.13, -0.26 }, radius = 0.018, material = palette.brass })
the.curtain = { left, right }
-- Drawn, they stand clear of the sill's end cacti, whatever the shape of the screen.
the.curtain_open = { [left] = { at = { X - WIDE / 2 - 0.2, Y + TALL / 2 + 0.12, -0.26 } },
    [right] = { at = { X + WIDE / 2 + 0.2, Y + TALL / 2 + 0.12, -0.26 } } }
the.curtain_mech = room.mechanisms:add(node { name = "ShikakeCurtain", C.AudioSource {},
    C.R107ShikakeCurtain { m_CurtainLObj = room:slide_row(left, the.curtain_open),
        m_CurtainRObj = room:slide_row(right, the.curtain_open),
        m_OpenCurtainSound = sound { sound.slide { length = 0.8 }, sound.rustle { at = 0.1, length = 0.7 } } } })

-- The desk under the window, and its drawer with the memo.
the.desk = north:add(furniture.desk { at = { X, 0, -0.34 }, size = { 0.9, 0.76, 0.5 }, color = "#8a5330" })
the.desk_drawer = room:drawer(the.desk.drawer, { open_once = event.cactus_solved })
the.memo = the.desk.drawer.inside:add(room:copy(item.memo, { name = "Memo", at = { 0, 0.01, 0 },
    rot = { 90, 10, 0 } }))
the.desk_lamp = the.desk.top:add(node { name = "DeskLamp", at = { -0.3, 0, 0.05 }, props.table_lamp { scale = 0.7 } })
the.desk_books = the.desk.top:add(node { name = "DeskBooks", at = { 0.3, 0, 0.1 },
    props.books { width = 0.18, height = 0.2, seed = 4 } })
the.heights_at = the.desk.drawer
