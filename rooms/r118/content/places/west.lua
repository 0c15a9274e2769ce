-- The west wall: the jigsaw frame with its key cylinder, the hourglass on its shelf, the planter with the pentagon,
-- and the star above them.
local _ENV = require "kit.room.words"
local art = the.art
local west = the.house.west

-- The jigsaw frame: four places round a key cylinder. Opened, it flips over and shows its back.
local jig = the.rig("ShikakeJigsaw", west, { -0.7, 1.45, -0.03 }, { 0, 0, 0 }, 1)
local board = jig:add(node { name = "r118_jigsaw_puzzle" })
board:add(shape.box { size = { 0.46, 0.46, 0.03 }, color = "#c9945a", bevel = 0.006 },
    shape.box { size = { 0.4, 0.4, 0.006 }, at = { 0, 0, -0.016 }, color = "#fff6e0" },
    times(4, function(i)
        local x, y = ((i - 1) % 2 - 0.5) * 0.16, (0.5 - (i - 1) // 2) * 0.16
        return shape.text { text = tostring(i), height = 0.05, bold = true, color = "#d9c7a3",
            at = { x, y, -0.02 } }
    end))
the.piece_places, the.set_pieces = {}, {}
for i = 1, 4 do
    local x, y = ((i - 1) % 2 - 0.5) * 0.16, (0.5 - (i - 1) // 2) * 0.16
    the.set_pieces[i] = board:add(node { name = "SetItemJigsaw" .. i, at = { x, y, -0.024 }, active = false,
        group { rot = { -90, 0, 0 }, scale = 1.8, the.piece_model(i) } })
    the.piece_places[i] = region { on = board, at = { x, y, -0.02 }, size = { 0.15, 0.15, 0.01 } }
end
local cylinder = board:add(node { name = "r118_jigsaw_key_cylinder", at = { 0, 0, -0.03 }, active = false,
    shape.cylinder { radius = 0.045, height = 0.03, rot = { 90, 0, 0 }, color = "#d9b04a", gloss = 0.7 },
    -- A keyhole ringed in the silver of its key, and the red mark that shows how far the dial has turned.
    shape.cylinder { radius = 0.021, height = 0.004, rot = { 90, 0, 0 }, at = { 0, 0, -0.016 }, color = "#9aa3ad",
        gloss = 0.6 },
    shape.cylinder { radius = 0.007, height = 0.004, rot = { 90, 0, 0 }, at = { 0, 0.005, -0.019 },
        color = "#2c1d14" },
    shape.box { size = { 0.006, 0.016, 0.004 }, at = { 0, -0.006, -0.019 }, color = "#2c1d14" },
    shape.box { size = { 0.01, 0.016, 0.006 }, at = { 0, 0.033, -0.016 }, color = "#c0392b" } })
local set_key = cylinder:add(node { name = "SetItemJigsawKey", at = { 0, 0, -0.05 }, active = false,
    group { rot = { 90, 0, 0 }, room:copy(item.jigsaw_key, { name = "JigsawKeyModel", scale = 0.8 }) } })
-- The back of the frame, seen once it has flipped: the heart key and the star switch.
the.heart_key = board:add(room:copy(item.heart_key, { name = "HeartKey", at = { -0.08, 0, 0.03 },
    rot = { 0, 180, 180 } }))
the.star_switch = board:add(node { name = "StarSwitch", at = { 0.1, 0, 0.02 }, rot = { 0, 180, 0 },
    shape.extrude { outline = outline.star(5, 0.05, 0.022), depth = 0.012, color = "#f2c230", glow = 0.3 } })
jig:add(C.R118ShikakeJigsaw { m_JigsawObj = board, m_SetItemJigsawObj = the.set_pieces, m_KeyCylinderObj = cylinder,
    m_SetItemJigsawKeyObj = set_key })
the.jigsaw, the.board, the.cylinder = jig, board, cylinder
the.board_open = { [board] = { rot = { -180, 0, 0 } } }

-- The hourglass on a shelf. Each turn lifts it, turns it over and sets it down; the sand runs in five pictures.
local glass_rig = the.rig("ShikakeSunaDokei", west, { 0.05, 0, -0.15 }, { 0, 0, 0 }, 1)
west:add(group { at = { 0.05, 1.42, -0.13 }, shape.box { size = { 0.34, 0.03, 0.24 }, color = "#c9945a" } })
local glass = glass_rig:add(node { name = "SunaDokei", at = { 0, 1.56, 0 } })
local function cap(y) return shape.cylinder { radius = 0.075, height = 0.018, on = { 0, y, 0 }, color = art.DARK } end
glass:add(cap(-0.125), cap(0.107),
    times(3, function(i)
        local a = math.rad(i * 120 + 30)
        return shape.cylinder { radius = 0.006, from = { 0.045 * math.cos(a), -0.11, 0.045 * math.sin(a) },
            to = { 0.045 * math.cos(a), 0.11, 0.045 * math.sin(a) }, color = art.DARK }
    end),
    shape.lathe { profile = { { 0.001, -0.107 }, { 0.04, -0.095 }, { 0.008, 0 }, { 0.04, 0.095 }, { 0.001, 0.107 } },
        color = "#e8f4f4", alpha = 0.35, smooth = true },
    shape.decal { size = { 0.14, 0.0525 }, at = { 0, -0.135, 0 }, rot = { -90, 0, 0 }, picture = art.hourglass_foot() })
local function sand(name, low, active)
    local sign = low and -1 or 1
    return glass:add(node { name = name, active = active,
        shape.lathe { profile = { { 0.001, sign * 0.095 }, { 0.032, sign * 0.08 }, { 0.012, sign * 0.045 },
            { 0.001, sign * 0.04 } }, color = "#e8c070" } })
end
local sand_up = sand("SunaUp", true, true)
local sand_down = sand("SunaDown", false, false)
local frames = times(5, function(k)
    local left = 1 - k / 6
    return glass:add(node { name = "AnimeSuna" .. k, active = false,
        shape.lathe { profile = { { 0.001, 0.012 + 0.06 * (1 - left) }, { 0.032 * math.sqrt(left), 0.045 },
            { 0.036 * math.sqrt(left), 0.07 }, { 0.001, 0.075 } }, color = "#e8c070" },
        shape.cylinder { radius = 0.003, from = { 0, 0.01, 0 }, to = { 0, -0.07, 0 }, color = "#e8c070" },
        shape.lathe { profile = { { 0.001, -0.095 }, { 0.04 * math.sqrt(k / 6), -0.09 },
            { 0.001, -0.095 + 0.05 * k / 6 } }, color = "#e8c070" } })
end)
glass_rig:add(C.R118ShikakeSunaDokei { m_SunaDokeiObj = glass, m_SunaDokeiSunaObj = sand_up,
    m_SunaDokeiSunaHantenObj = sand_down, m_AnimeSunaObj = frames })
the.hourglass, the.hourglass_rig = glass, glass_rig

-- The planter: a wooden box of green with a pentagonal socket in its front. Set in, the parts become five buttons.
local planter_at = { 0.8, 0, -0.3 }
the.planter = west:add(group { name = "Planter", at = planter_at,
    shape.box { size = { 0.7, 0.55, 0.4 }, on = { 0, 0, 0 }, color = "#8a6a48" },
    times(7, function(i) return shape.sphere { radius = 0.08, at = { (i - 4) * 0.09, 0.6, (i % 2) * 0.08 - 0.04 },
        color = "#5f9a55" } end) })
local CENTER = vec(-10.95, 1.94, 11.43)
local gokaku = the.rig("ShikakeGokaku", west, { planter_at[1], 0.3, planter_at[3] - 0.205 },
    { CENTER.x, CENTER.y, CENTER.z }, 0.2, 90)
-- Parts that are seen face the room: the rig's x does, so each is turned back to face along its -z.
local FACE = { 0, -90, 0 }
local function faced(parts) return group { scale = 1 / 0.2, parts } end
local socket = gokaku:add(node { name = "ShikakeGokakuSocket", at = { CENTER.x, CENTER.y, CENTER.z }, rot = FACE,
    faced { shape.extrude { outline = outline.polygon(5, 0.17), depth = 0.006, at = { 0, 0, 0.006 },
        color = "#3a2a20" } } })
local parts_set = gokaku:add(node { name = "SetItemGokakuParts", at = { CENTER.x + 0.02, CENTER.y, CENTER.z },
    rot = FACE, faced { room:copy(item.pentagon_parts, { name = "PartsModel" }) } })
local MOVE = { { -10.89199, 2.666, 11.424 }, { -10.89199, 2.189, 12.127 }, { -10.89199, 1.333, 11.868 },
    { -10.89199, 1.329, 10.973 }, { -10.89199, 2.184, 10.767 } }
local buttons_grp = gokaku:add(node { name = "GokakuButtonGrp" })
the.pentagon_buttons, the.pentagon_frames = {}, {}
for i = 1, 5 do
    local out = vec(MOVE[i][1], MOVE[i][2], MOVE[i][3])
    local rest = CENTER + (out - CENTER) * 0.7
    rest = vec(CENTER.x, rest.y, rest.z)
    the.pentagon_buttons[i] = buttons_grp:add(node { name = "GokakuButton" .. i, at = rest, rot = FACE, faced {
        shape.cylinder { radius = 0.03, height = 0.014, rot = { 90, 0, 0 }, color = "#ffffff" },
        shape.cylinder { radius = 0.0305, height = 0.004, rot = { 90, 0, 0 }, sweep = 180, at = { 0, 0, -0.008 },
            color = "#ffffff", material_slot = 1 } } })
    -- A sunk track from the button's place out to where it will slide: one dark slot under the button, so that the
    -- button reads as sitting in it and not beside a ring of its own. In the frame's metres, its x runs along the
    -- room's z.
    local dy, dz = (rest.y - out.y) * 0.2, (rest.z - out.z) * 0.2
    local length = math.sqrt(dy * dy + dz * dz)
    the.pentagon_frames[i] = gokaku:add(node { name = "GokakuButtonWaku" .. i, at = vec(CENTER.x + 0.01, out.y, out.z),
        rot = FACE, faced {
            shape.cylinder { radius = 0.033, height = 0.002, rot = { 90, 0, 0 }, color = "#4a3422" },
            shape.box { size = { length, 0.066, 0.002 }, at = { dz / 2, dy / 2, 0 },
                rot = { 0, 0, math.deg(math.atan(dy, dz)) }, color = "#4a3422" },
            shape.cylinder { radius = 0.033, height = 0.002, rot = { 90, 0, 0 }, at = { dz, dy, 0 },
                color = "#4a3422" } } })
end
the.jigsaw_key = gokaku:add(node { name = "JigsawKeyPlace", at = { CENTER.x - 0.02, CENTER.y, CENTER.z }, rot = FACE,
    faced { room:copy(item.jigsaw_key, { name = "JigsawKey", rot = { 0, 0, 30 }, scale = 0.55 }) } })
gokaku:add(C.R118ShikakeGokaku { m_ShikakeGokakuObj = socket, m_SetItemGokakuPartsObj = parts_set,
    m_GokakuButtonGrpObj = buttons_grp, m_GokakuButtonObj = the.pentagon_buttons,
    m_GokakuButtonWakuObj = the.pentagon_frames })
the.gokaku, the.pentagon_socket = gokaku, socket
the.pentagon_moved = {}
for i = 1, 5 do
    the.pentagon_moved[the.pentagon_buttons[i]] = { at = MOVE[i] }
end
the.pentagon_lock = lock.order { parts = the.pentagon_buttons, answer = art.pentagon_answer,
    needs = event.bookmark_turned, sets = event.pentagon_solved, next = 556 }
-- A cap over the key in the middle, until the buttons move out.
local key_cap = gokaku:add(node { name = "KeyCap", at = { CENTER.x + 0.03, CENTER.y, CENTER.z }, rot = FACE,
    faced { shape.extrude { outline = outline.polygon(5, 0.065), depth = 0.01, color = "#8a6a48" } } })
the.key_cap_node = key_cap
the.key_cap = room.mechanisms:add(node { name = "ShikakeKeyCap",
    C.R118ShikakeHyouji { m_TargetObj = key_cap, m_EventNo = event.pentagon_solved, m_OnUntil = true } })
