-- Six cat figures on the north wall's shelf, each with a collar of its marble's colour and empty eyes. The first
-- puts out its tongue with the mouse game piece on it; once all six see again, they turn and show the arrows on their
-- backs. The code turns them from 60 degrees, so their parent is turned back by as much.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local shelf = the.gf.north:add(furniture.wall_shelf { at = { 1.3, 1.2, 0 }, width = 1.3,
    depth = 0.26, color = "#b27a44" })
local rig = shelf.top:add(node { name = "NekoRig", rot = { 0, -60, 0 } })
local ARROW = { "right", "left" }

local function cat(i)
    local fur = ({ "#f2efe8", "#3a3438", "#e39a52", "#a8a4a0", "#f2efe8", "#c9874a" })[i]
    local ink = i == 2 and "#f2efe8" or "#2a2026"
    local eyes = node { name = "NekoEye" .. i, active = false,
        both(function(side) return shape.sphere { radius = 0.011, at = { side * 0.022, 0.16, -0.052 },
            color = the.EYE_COLORS[i], gloss = 0.9 } end) }
    local figure = node { name = "r109_neko" .. i, rot = { 0, 60, 0 },
        at = vec((i - 3.5) * 0.19, 0, 0):turned { 0, 60, 0 },
        shape.ellipsoid { size = { 0.11, 0.12, 0.09 }, on = { 0, 0, 0 }, color = fur },
        shape.sphere { radius = 0.055, at = { 0, 0.16, -0.01 }, color = fur },
        both(function(side) return shape.cone { radius = 0.022, height = 0.04, at = { side * 0.032, 0.215, -0.005 },
            rot = { 0, 0, -side * 15 }, color = fur } end),
        both(function(side) return shape.sphere { radius = 0.012, at = { side * 0.022, 0.16, -0.048 },
            color = "#ffffff" } end),
        shape.sphere { radius = 0.007, at = { 0, 0.142, -0.055 }, color = "#ee6f8c" },
        shape.tube { path = { { 0, 0.02, 0.04 }, { 0.05, 0.03, 0.07 }, { 0.06, 0.1, 0.06 } }, radius = 0.009,
            color = fur },
        shape.torus { radius = 0.04, thickness = 0.01, at = { 0, 0.112, -0.004 }, color = the.EYE_COLORS[i] },
        -- The arrow on its back, which reads the right way once the cat faces the wall.
        shape.decal { picture = lock.symbol.picture(ARROW[riddles.lamp[i]], ink), size = 0.06,
            at = { 0, 0.06, 0.046 }, rot = { 0, 180, 0 } },
        eyes }
    return figure, eyes
end

the.cats, the.cat_eyes = {}, {}
for i = 1, 6 do
    the.cats[i], the.cat_eyes[i] = cat(i)
    rig:add(the.cats[i])
end
-- The first cat's tongue comes out, and with it the game piece, large, on the shelf beside the cat where nothing
-- hides it.
the.tongue = the.cats[1]:add(node { name = "NekoBero", at = { 0, 0.13, -0.05 }, active = false,
    shape.box { size = { 0.03, 0.006, 0.07 }, on = { 0, 0, -0.035 }, color = "#ee6f8c", bevel = 0.003 } })
the.koma_on_tongue = the.tongue:add(node { name = "GetItemNezumiKoma", at = { -0.12, -0.13, 0.01 }, scale = 3.2,
    active = false, the.koma() })
the.neko = room.mechanisms:add(node { name = "ShikakeNeko",
    C.AudioSource { clip = sound { name = "CatsTurn", sound.whoosh { pitch = { 500, 900 }, length = 0.6 },
        sound.bell { at = 0.5, pitch = 1200, gain = 0.3 } } },
    C.R109ShikakeNeko { m_NekoObj = the.cats, m_NekoEye1Obj = the.cat_eyes[1], m_NekoEye2Obj = the.cat_eyes[2],
        m_NekoEye3Obj = the.cat_eyes[3], m_NekoEye4Obj = the.cat_eyes[4], m_NekoEye5Obj = the.cat_eyes[5],
        m_NekoEye6Obj = the.cat_eyes[6], m_NekoBeroObj = the.tongue, m_GetItemNezumiKomaObj = the.koma_on_tongue } })
room:lying(item.koma, the.koma_on_tongue, event.koma_taken)

local EYE_EVENTS = { event.eye1_set, event.eye2_set, event.eye3_set, event.eye4_set, event.eye5_set,
    event.eye6_set }
the.EYE_EVENTS = EYE_EVENTS
local turned = {}
for i = 1, 6 do turned[the.cats[i]] = { rot = { 0, 240, 0 } } end
the.cats_turned = turned
local cats_view = facing({ the.cats, the.koma_on_tongue }, { pitch = 6, fov = 44, margin = 0.08 })
local function eyes(screen_no)
    local spots = {}
    for i = 1, 6 do
        local messages = { send(the.neko, "DispNekoEye" .. i) }
        if i == 1 then messages[2] = send(the.neko, "DasuBero") end
        spots[#spots + 1] = spot.use(the.cats[i], the.EYE_ITEMS[i], { sets = EYE_EVENTS[i], send = messages,
            leads = i == 1 and 401 or { { 430, when = happened(event.all_eyes_set) }, { screen_no } },
            cinema = i == 1 or nil })
        spots[#spots + 1] = spot.send(the.cats[i], send(the.neko, "TurnNeko" .. i), { after = EYE_EVENTS[i] })
    end
    return spots
end
-- The tongue comes out on 403, which hands back to the cats' view, where the piece is taken from it.
room:screen(401, { view = cats_view, back = 100, once = { [event.all_eyes_set] = 400 },
    spot.take(the.koma_on_tongue, item.koma, { sets = event.koma_taken, hide = false, send = "UnDispNezumiKoma",
        after = event.eye1_set, layer = 1 }),
    eyes(401) })
room:screen(403, { view = cats_view, cinema = true, next = { 401, after = 0.3 } })
room:screen(430, { view = cats_view, cinema = true, on_arrive = send(the.neko, "TurnNeko"),
    leads = 400 })
room:screen(400, { view = 401, pose = turned, back = 100, eyes(400) })
