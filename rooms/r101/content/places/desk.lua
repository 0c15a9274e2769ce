-- The desk. Its document case is screwed shut over the memo, and its own drawer wants the memo's four digits.
local _ENV = require "kit.room.words"
local memo = require "art.memo"
local paintings = require "art.paintings"
local tool_at_work = require "tool_at_work"

the.desk = the.wall.north:add(furniture.table { at = { -2.55, 0, -0.36 }, size = { 1.2, 0.8, 0.62 },
    color = palette.oak,
    parts.carcass(0.66, 0.3, 0.54, 0.46, color(palette.oak):darker(0.2), 1) })
local drawer = fixed.drawer { name = "DeskDrawer", at = { 0, 0.605, -0.3 }, size = { 0.62, 0.27, 0.46 },
    color = palette.oak, lining = "#f1e3c4", along = "+x", open = { 0.4, 0, 0 }, travel = 0.38 }
the.desk:add(drawer.frame)
the.desk_drawer = drawer.front
local books = drawer.inside:add(node { name = "DrawerBooks" })
for i, tint in ipairs { palette.teal, palette.red } do
    books:add(props.book { size = { 0.055, 0.3, 0.22 }, at = { 0.15, (i - 0.5) * 0.055, 0.02 },
        rot = { 0, (i - 1) * 9, 90 }, color = tint })
end
local card = drawer.inside:add(node { name = "CatCard", at = { 0, 0.11, 0.043 },
    shape.decal { picture = paintings.cat, size = 0.25, rot = { 90, 9, 0 } } })
local block = drawer.inside:add(room:copy(item.blue_block,
    { name = "BlueBlock", at = { 0.07, 0.112, 0.04 }, rot = { 0, -12, 0 } }))

local CASE = "#b8503f"
-- The case and the book on it are nodes, so that each rattles when it is tapped.
local case_book = node { name = "CaseBook", at = { 0.13, 0.188, 0 }, rot = { 0, 8, 90 },
    props.book { size = { 0.035, 0.26, 0.19 }, color = palette.teal } }
the.file_case = the.desk.top:add(node { name = "FileCase", at = { 0.24, 0, 0.08 },
    parts.carcass(0.42, 0.17, 0.34, 0, CASE, 1), case_book })
local tray = fixed.drawer { name = "FileDrawer", at = { 0, 0.085, -0.18 }, size = { 0.38, 0.125, 0.3 },
    color = "#f0d9ae", lining = "#35507a", knobs = 1, along = "+x", open = { 0.41, 0, 0 }, travel = 0.24 }
the.file_case:add(tray.frame)
local sheet = tray.inside:add(room:copy(item.memo,
    { name = "Memo", at = { 0, 0.004, 0.035 }, rot = { 90, 12, 0 }, scale = 0.9 }))

room:bind { m_DeskHikidashiObj = room:slide_row(drawer, drawer.opened),
    m_ShoruiCaseHikidashiObj = room:slide_row(tray, tray.opened) }

-- A bracket across one end of the drawer, and the cut-scene screen on which its screw comes out.
local function screwed(name, side, out, number)
    local place = the.file_case:add(group { at = { side * 0.165, 0.085, -0.184 } })
    local bracket = place:add(node { name = "Bracket" .. name, color = "#6f8296", gloss = 0.6,
        shape.box { size = { 0.1, 0.07, 0.008 }, bevel = 0.003 },
        shape.box { size = { 0.008, 0.07, 0.07 }, at = { side * 0.048, 0, 0.032 }, bevel = 0.003 } })
    local screw = place:add(node { name = "Screw" .. name, at = { 0, 0, -0.004 }, rot = side * 25,
        shape.ellipsoid { size = { 0.046, 0.046, 0.018 }, color = "#e4e9ee", gloss = 0.8 },
        shape.box { size = { 0.036, 0.007, 0.004 }, at = { 0, 0, -0.008 }, bevel = 0, color = palette.ink } })
    room:bind { ["m_Neji" .. name .. "Obj"] = screw, ["m_NejiKanagu" .. name .. "Obj"] = bracket }
    room:screen(number, { view = 555, cinema = true, leads = { { 560, when = happened(event.screws_out) }, { 555 } },
        tool_at_work(item.screwdriver, { on = screw, at = { 0, 0, -0.122 }, rot = { -90, 0, 0 },
            twist = { 0, 0, 70 }, seconds = 0.5 }) })
    return spot.use(bracket, item.screwdriver,
        { sets = out, keep = true, send = "UnDispNejiKanagu" .. name, next = number, cinema = true, pad = 16 })
end

room:screen(555, { view = facing(the.file_case, { pitch = 22 }), back = 400, glide = true,
    spot.stuck(the.file_case, { shake = true }), spot.noise(case_book, "thump"),
    screwed("R", 1, event.right_screw_out, 556),
    screwed("L", -1, event.left_screw_out, 557),
})
room:screen(560, { view = 555, back = 400, glide = true, spot.go(tray, 561), spot.noise(case_book, "thump") })
room:opening(561, "OpenShoruiCaseHikidashi", 562)
room:screen(562, { view = facing(the.file_case, { pitch = 56 }), pose = tray.opened, back = 400,
    spot.take(sheet, item.memo, { sets = event.memo_taken, pad = 20 }),
})

-- The code stops the clock at this time. The lock has the memo's signs in an order of its own.
local TIME, ORDER = "0820", { 3, 1, 2, 4 }
the.time, the.time_digits = { TIME:sub(1, 2), ":", TIME:sub(3) }, {}
local answer, labels = {}, {}
for wheel, digit in ipairs(ORDER) do
    answer[wheel], labels[wheel] = TIME:sub(digit, digit), memo.SIGNS[digit]
    the.time_digits[digit] = { lock.symbol.picture(labels[wheel]), answer[wheel] }
end
local digits = lock.digits { on = drawer.front, answer = answer, labels = labels, motif = memo.cog,
    needs = { event.memo_taken, event.cog_set }, uses_up = item.memo, sets = event.desk_open, next = 566 }
room:screen(565, { view = digits.view, back = 400, glide = true, digits })
room:opening(566, "OpenDeskHikidashi", 567)
room:screen(567, { view = facing(drawer.front, { pitch = 48, margin = 0.04 }), pose = drawer.opened, back = 400,
    spot.take(block, item.blue_block, { sets = event.blue_taken, pad = 20 }),
    spot.noise(card, "rustle"), spot.noise(books, "thump"),
})
