local _ENV = require "kit.room.words"
local clues = require "art.clues"
local colors = require "colors"
local decor = require "art.decor"
local ware = require "models.ware"

room:item(item.last_key, { model = props.key { bow = "heart" }, roll = 40 })
room:item(item.case_key, { model = props.key { color = "#c9d1d9", bow = "square" }, roll = 40 })
room:item(item.winder, { model = ware.winder {}, pitch = 10, roll = -15 })
for coin = item.coin1, item.coin5 do
    room:item(coin, { model = ware.coin {}, yaw = 0, pitch = 62 })
end
for cup = item.cup1, item.cup3 do
    room:item(cup, { model = ware.cup {}, yaw = 0, pitch = 32 })
end

room:item(item.memo1, { model = props.memo { picture = clues.memo[1] }, yaw = 4, pitch = 4, zoom = { scale = 5.8 } })
room:item(item.memo2, { model = props.memo { picture = clues.memo[2] }, yaw = 4, pitch = 4, zoom = { scale = 5.8 } })
room:item(item.folded_memo, { yaw = 25, pitch = 15, model = group {
    props.memo { size = { 0.16, 0.1 }, color = "#ecdfc6" },
    group { at = { 0, 0.05, -0.002 }, rot = { 22, 0, 0 }, props.memo { size = { 0.16, 0.1 }, at = { 0, -0.05, 0 },
        ware.bean { scale = { 0.05, 0.05, 0.01 }, rot = { 0, 0, -25 } } } } } })

local function card(face, size, edge)
    return group { shape.extrude { outline = outline.rect(size[1], size[2], 0.01), depth = 0.003, bevel = 0,
        color = edge },
        shape.decal { picture = face, size = size, at = { 0, 0, -0.0015 } } }
end

room:item(item.card_key, { model = card(decor.card_key, { 0.176, 0.11 }, colors.card), yaw = 15, pitch = 15,
    roll = 10 })

local SCRATCH_SIZE, SCRATCH_ZOOM = { 0.15, 0.181 }, 5.6
room:item(item.scratch_card, { model = card(clues.unscratched, SCRATCH_SIZE, colors.bottle), yaw = 6, pitch = 6 })

-- A tap gives the model a fixed pose. The card lies so far from its origin that this pose brings it up to the eye.
local CLOSE_AT, CLOSE_TILT, EYE_LEVEL = vec(0, 0.292, 0.158), 26.168, vec(0, 0.05, -1.5)
room:item(item.scratched_card, { zoom = { rot = { CLOSE_TILT + 5, -5, 0 }, scale = SCRATCH_ZOOM }, model = node {
    group { at = (EYE_LEVEL - CLOSE_AT):turned { -CLOSE_TILT, 0, 0 } / SCRATCH_ZOOM, rot = { -CLOSE_TILT, 0, 0 },
        card(clues.scratched, SCRATCH_SIZE, colors.bottle) } } })

-- Likewise the can stands where the lid's fixed open pose is just above it.
local CAN_FOOT, CAN_TILT, CAN_SCALE = vec(0, -0.25, -0.08), { -38, 0, 0 }, 1.4
room:item(item.beans, { zoom = { rot = { 18, 0, 0 }, scale = 2.2 }, model = node {
    ware.can { at = CAN_FOOT, rot = CAN_TILT, scale = CAN_SCALE },
    ware.can_lid { name = "r102_item_coffee_mame_futa", rot = CAN_TILT, scale = CAN_SCALE,
        at = CAN_FOOT + vec(0, ware.CAN_HEIGHT * CAN_SCALE, 0):turned(CAN_TILT) } } })
