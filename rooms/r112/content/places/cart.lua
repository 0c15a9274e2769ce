-- The mouse's sushi cart in the west corner: a little counter under a roof, with a bamboo blind over the beam where
-- its menu tags hang. The tags give the order of the row that the mouse brings out.
local _ENV = require "kit.room.words"
local models = the.models

local CART = { x = -3.85, front = 0.15, depth = 0.38, width = 0.95, top = 0.755 }
local WOOD, DARK = "#c48f55", "#6b4428"
the.CART = CART

the.cart = the.house:add(group { name = "Cart", at = { CART.x, 0, CART.front },
    shape.box { size = { CART.width, CART.top - 0.03, CART.depth }, on = { 0, 0.08, CART.depth / 2 }, color = WOOD },
    shape.box { size = { CART.width + 0.06, 0.03, CART.depth + 0.06 }, on = { 0, CART.top - 0.03, CART.depth / 2 },
        bevel = 0.008, color = "#e9cf9a" },
    both(function(s) return shape.cylinder { radius = 0.1, height = 0.03, rot = { 0, 0, 90 },
        at = { s * 0.36, 0.1, 0.02 }, color = DARK } end),
    both(function(s) return shape.box { size = { 0.05, 1.0, 0.05 }, on = { s * (CART.width / 2 - 0.03), CART.top,
        0.03 } , color = DARK } end),
    both(function(s) return shape.box { size = { 0.05, 1.6, 0.05 }, on = { s * (CART.width / 2 - 0.03), 0.1,
        CART.depth + 0.25 }, color = DARK } end),
    shape.box { size = { CART.width + 0.3, 0.05, CART.depth + 0.5 }, at = { 0, 1.78, CART.depth / 2 + 0.1 },
        rot = { -12, 0, 0 }, color = "#a8402f" },
    shape.box { size = { CART.width, 0.06, 0.05 }, at = { 0, CART.top + 0.95, 0.03 }, color = DARK },
    -- The crate on which the mouse stands.
    shape.box { size = { 0.4, 0.62, 0.3 }, on = { 0.05, 0, CART.depth + 0.32 }, color = "#9a6a3c" },
})

-- The menu tags on the beam: the row's order from the left, with a hook left empty for the wooden tag.
local BEAM_Y, GAP = CART.top + 0.78, the.art.GAP
the.tag_kinds = {}
for slot, object in ipairs(the.art.ROW) do the.tag_kinds[slot] = the.art.ROW_SUSHI[object + 1] end
local function hook_x(slot) return CART.x + (slot - 3) * 0.16 end
local TAG_SCALE = 1.35
the.tag_board = the.house:add(group { name = "TagBoard", at = { 0, 0, 0 },
    times(5, function(slot)
        return shape.cylinder { radius = 0.006, from = { hook_x(slot), BEAM_Y + 0.14, CART.front + 0.02 },
            to = { hook_x(slot), BEAM_Y + 0.1, CART.front - 0.0 }, color = "#e2b340" }
    end),
})
for slot = 1, 5 do
    if slot ~= GAP then
        the.house:add(group { at = { hook_x(slot), BEAM_Y, CART.front - 0.005 }, scale = TAG_SCALE,
            models.tag(the.tag_kinds[slot], slot) })
    end
end
the.tag_gap = region { on = the.cart, at = { hook_x(GAP) - CART.x, BEAM_Y, -0.01 }, size = { 0.14, 0.2, 0.02 } }
the.hung_tag = the.house:add(node { name = "SetItemKifuda", active = false, at = { hook_x(GAP), BEAM_Y,
    CART.front - 0.005 }, scale = TAG_SCALE,
    models.tag(the.tag_kinds[GAP], GAP) })
the.tags_region = region { on = the.cart, at = { 0, BEAM_Y, -0.01 }, size = { 0.8, 0.2, 0.02 } }
the.GAP_KIND = the.tag_kinds[GAP]

-- The bamboo blind that hangs over the tags until it is rolled up.
local blind = fixed.hinge { name = "Sudare", at = { CART.x, BEAM_Y + 0.16, CART.front - 0.02 },
    shape.box { size = { 0.86, 0.3, 0.008 }, on = { 0, -0.3, 0 }, color = "#d9c08a" },
    times(10, function(i) return shape.box { size = { 0.86, 0.006, 0.01 }, at = { 0, -0.015 - i * 0.028, 0 },
        color = "#a8874f" } end),
    shape.cylinder { radius = 0.018, from = { -0.45, 0, 0 }, to = { 0.45, 0, 0 }, color = "#8a6a3c" },
}
the.house:add(blind.frame)
the.blind_node = blind.front
-- Raised, it swings up and back under the roof.
the.blind = room:door(blind, { turn = { 95, 0, 0 }, open_once = event.blind_raised })

-- The row of five sushi that the mouse brings: its slots as the scene has them, from the left.
local SLOT_X = { 0.456625, 0.146704, -0.144954, -0.431579, -0.730149 }
local ROW_Y, ROW_Z = 0.054665, 0.003751
local row_objects = {}
for i, x in ipairs(SLOT_X) do
    row_objects[i] = node { name = "NarabikaeSushi" .. (i - 1), at = { x, ROW_Y, ROW_Z },
        the.metres(models.sushi(the.art.ROW_SUSHI[i])) }
end
local row_at = { 10.168, 3.449838, -1.139252 }
local function plate()
    return the.metres(group { shape.box { size = { 0.36, 0.012, 0.08 }, on = { -0.04, -0.014, 0 }, bevel = 0.004,
        color = "#2f6f58" } })
end
local row = node { name = "ShikakeSushi", active = false, at = row_at, plate(), table.unpack(row_objects) }
the.row_objects = row_objects
the.sushi_row = room.mechanisms:add(node { name = "ShikakeNarabigaeSushi", row,
    C.R112ShikakeNarabigaeSushi { m_ShikakeSushiObj = row, m_NarabikaeObj = row_objects, m_PickUpMoveValue = 0.16 } })
the.row = row
the.row_slots = {}
for i, x in ipairs(SLOT_X) do
    local room_x = CART.x - x * the.UNIT
    the.row_slots[i] = region { on = the.cart, at = { room_x - CART.x, CART.top + 0.03, 0.19 }, size = { 0.08, 0.07,
        0.06 } }
end
-- The row as the mouse carries it out.
local carried = {}
for i, x in ipairs(SLOT_X) do
    carried[i] = group { at = { x, ROW_Y, ROW_Z }, the.metres(models.sushi(the.art.ROW_SUSHI[i])) }
end
local carried_row = node { name = "AnimeShikakeSushi", plate(), table.unpack(carried) }

-- The mouse, on its crate behind the cart. Its numbers are the code's.
local key = node { name = "NezumiKey", active = false, rot = { 0, 0, 90 },
    group { scale = 3.2, props.key { color = "#7fb7d8" } } }
the.nezumi = mouse { name = "CharaNezumi", height = 0.5 / the.UNIT, facing = 180,
    at = the.code { CART.x + 0.05, 0.62, CART.front + CART.depth + 0.3 }, fur = "#aaa4ad",
    states = function(m)
        return {
            mouse.clips.idle(m, { "idle" }),
            mouse.clips.pick_up(m, { "toridasu", length = 1.2, next = "hold",
                anim.event(0.3, "AnimationEventDispItem") }),
            mouse.clips.hold(m, { "hold" }),
            mouse.clips.offer(m, { "toridasuKey", loop = false, length = 0.8, next = "toridasuIdle",
                anim.event(0.4, "AnimationEventDispKey") }),
            mouse.clips.offer(m, { "toridasuIdle" }),
            anim.trigger { "toridasu" }, anim.trigger { "toridasuKey" }, anim.trigger { "idle" },
        }
    end }
the.nezumi.hat:add(mouse.clothes.chef_hat())
the.nezumi_key = the.nezumi.hand.right:add(key)
the.nezumi:add(C.R112CharaNezumi { m_AnimeShikakeSushiPrefab = carried_row, m_KeyObj = key })
room.mechanisms:add(the.nezumi)
