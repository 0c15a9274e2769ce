-- The rabbit compact on the east wall's dresser: six jewels on its lid, a cover over its keyhole, an outer lid with a
-- memo inside and an inner lid over a coin. The rabbit doll on the shelf above wears the jewels' colours as buttons.
-- The code's lids stand at 60 degrees in their parent, so that parent is turned back by as much.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local uf = the.uf

local dresser = uf.east:add(furniture.chest { name = "Dresser", at = { -1.3, 0, -0.3 }, size = { 0.9, 0.8, 0.45 },
    drawers = 2, color = "#c48f9a" })
the.dresser = dresser
local rig = dresser.top:add(node { name = "CompactRig", at = { 0, 0, -0.02 }, rot = { 0, -60, 0 } })
local W, D = 0.2, 0.16
local body = rig:add(group { rot = { 0, 60, 0 },
    shape.box { size = { W, 0.035, D }, on = { 0, 0, 0 }, color = "#f2b8c6", bevel = 0.012 },
    shape.box { size = { W - 0.03, 0.004, D - 0.03 }, at = { 0, 0.034, 0 }, color = "#fff0f4", bevel = 0 } })
local function hinged(name, y, parts)
    -- Each lid hangs from the compact's back edge.
    return rig:add(node { name = name, at = vec(0, y, D / 2):turned { 0, 60, 0 }, rot = { 0, 60, 0 }, parts })
end
-- Each lid has a pull tab at its front edge, which says that it lifts.
local function tab(z, y, tint)
    return group { at = { 0, y, z }, shape.box { size = { 0.05, 0.006, 0.022 }, at = { 0, 0, -0.006 }, color = tint,
        bevel = 0.003 },
        shape.box { size = { 0.024, 0.0065, 0.008 }, at = { 0, 0, -0.009 }, color = "#ffffff", bevel = 0.002 } }
end
local inner = hinged("ConpactUchiFuta", 0.036, { shape.box { size = { W - 0.03, 0.006, D - 0.03 },
    at = { 0, 0.003, -(D - 0.03) / 2 }, color = "#e8d2b0", bevel = 0.002 },
    tab(-(D - 0.03) + 0.004, 0.004, "#d8483e") })
the.memo1 = inner:add(room:copy(item.memo1, { name = "Memo1", at = { 0, 0.008, -(D - 0.03) / 2 }, rot = { 90, 0, 0 },
    scale = 0.6 }))
local outer = hinged("ConpactFuta", 0.036, { shape.box { size = { W, 0.02, D }, at = { 0, 0.01, -D / 2 },
    color = "#f2b8c6", bevel = 0.01 }, group { at = { 0.065, 0, 0 }, tab(-D + 0.004, 0.019, "#e2b340") },
    -- The rabbit's face on the lid: ears, eyes and nose.
    group { at = { 0, 0.021, -D / 2 }, color = "#ffffff",
        shape.ellipsoid { size = { 0.12, 0.004, 0.1 } },
        both(function(side) return shape.ellipsoid { size = { 0.026, 0.004, 0.07 }, at = { side * 0.03, 0, 0.06 },
            rot = { 0, side * 12, 0 } } end) } })
the.jewels = {}
local jewel_pictures = times(7, function(colour) return riddles.jewel_picture(colour - 1) end)
for j = 1, 6 do
    local column, row = (j - 1) % 3, (j - 1) // 3
    the.jewels[j] = outer:add(node { name = "Jewel" .. j, at = { (column - 1) * 0.05, 0.024,
        -D / 2 + (0.5 - row) * 0.05 },
        shape.decal { picture = jewel_pictures[1], size = 0.034, rot = { 90, 0, 0 } } })
end
-- Under the inner lid, the coin.
the.coin1 = rig:add(node { name = "Coin1", at = vec(0, 0.02, 0):turned { 0, 60, 0 }, rot = { 90, 60, 0 },
    scale = 0.8, the.coin() })
-- The cover over the keyhole at the front slides down and away.
local front = vec(0, 0.018, -D / 2 - 0.004):turned { 0, 60, 0 }
local cover_rig = rig:add(node { name = "KeyCoverRig", at = front, rot = { 0, 60, 0 }, scale = 0.5 })
local cover = cover_rig:add(node { name = "KeyCover", group { scale = 2,
    shape.box { size = { 0.04, 0.03, 0.004 }, color = "#e2b340", bevel = 0.002 } } })
-- Behind it, a keyhole in a brass plate, large enough to be seen for one.
the.keyhole_compact = rig:add(group { at = front, rot = { 0, 60, 0 },
    shape.box { size = { 0.03, 0.026, 0.002 }, at = { 0, 0, 0.0015 }, material = palette.brass, bevel = 0.001 },
    shape.cylinder { radius = 0.0045, height = 0.002, at = { 0, 0.003, 0 }, rot = { 90, 0, 0 }, color = palette.ink },
    shape.box { size = { 0.004, 0.01, 0.002 }, at = { 0, -0.004, 0 }, color = palette.ink } })
the.compact_body = body
the.compact = room.mechanisms:add(node { name = "ShikakeUsagiCompact",
    C.R109ShikakeUsagiCompact { m_KeyCoverObj = cover, m_ConpactFutaObj = outer, m_ConpactUchiFutaObj = inner,
        m_JewelRenderer = times(6, function(j) return the.jewels[j] end),
        m_JewelTexture = jewel_pictures } })
room:lying(item.coin1, the.coin1, event.coin1_taken)

-- The rabbit doll on the shelf above, in a vest with six buttons in two rows of three.
local doll_shelf = uf.east:add(furniture.wall_shelf { at = { -1.3, 1.45, 0 }, width = 0.6, depth = 0.22,
    color = "#c98b5a" })
local doll = doll_shelf.top:add(group { name = "RabbitDoll", color = "#f6eee4",
    shape.ellipsoid { size = { 0.2, 0.24, 0.16 }, on = { 0, 0, 0 } },
    shape.sphere { radius = 0.085, at = { 0, 0.3, 0 } },
    both(function(side) return { shape.ellipsoid { size = { 0.05, 0.16, 0.03 }, at = { side * 0.04, 0.42, 0 },
        rot = { 0, 0, -side * 10 } },
        shape.sphere { radius = 0.01, at = { side * 0.03, 0.31, -0.078 }, color = "#2a2026" } } end),
    shape.ellipsoid { size = { 0.17, 0.16, 0.05 }, at = { 0, 0.12, -0.065 }, color = "#5b8fcb" },
    times(6, function(j)
        local column, row = (j - 1) % 3, (j - 1) // 3
        return shape.sphere { radius = 0.012, at = { (column - 1) * 0.045, 0.15 - row * 0.05, -0.092 },
            color = riddles.JEWEL_COLORS[riddles.jewels[j] + 1], gloss = 0.6 }
    end) })
the.rabbit = doll

local function compact_view(o)
    return facing({ body, outer }, o or { pitch = 60, fov = 46, margin = 0.1, world = true, yaw = 90 })
end
local lids_open = { [outer] = { rot = { -110, 60, 0 } }, [inner] = { rot = { 110, 60, 0 } } }
the.compact_view = compact_view
the.jewel_lock = lock.stepper { class = "R109ShikakeUsagiCompactScreen", parts = the.jewels, answer = riddles.jewels,
    sets = event.jewels_solved, next = 393 }
room:screen(395, { view = facing(doll, { pitch = 6, fov = 44, margin = 0.25 }), back = 550, sees = event.compact_seen })
room:screen(392, { view = compact_view(), back = 550, once = { [event.jewels_solved] = 394 },
    the.jewel_lock })
room:screen(393, { view = compact_view(), cinema = true, on_arrive = send(the.compact, "OpenKeyCover"),
    next = { 394, after = 1.2 } })
room:screen(394, { view = compact_view(), back = 550,
    spot.use(the.keyhole_compact, item.compact_key, { sets = event.compact_key_used,
        send = send(the.compact, "OpenCompactFuta"), layer = 2, next = 394, delay = 0.9 }),
    spot.take(the.memo1, item.memo1, { sets = event.memo1_taken, after = event.compact_key_used, layer = 2 }),
    spot.tap({ body, outer }, "OnFutaButton", { component = C.R109ShikakeUsagiCompactFuta {},
        name = "CompactLid", sets = event.coin1_taken, layer = 1 }) })
the.compact_lids_open = lids_open
