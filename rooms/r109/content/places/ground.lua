-- The ground floor's corners: the way out and its fanlight, the mouse box, the cake table, the key lock on the east
-- wall and the lamp with its ring of plates.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local gf = the.gf

local function close(things, o) return facing(things, o or { pitch = 12, fov = 48, margin = 0.12 }) end
the.close = close

-- The way out, in the north wall. The code swings it to 110 degrees in the room, so it hangs from its west side.
local D = the.DOOR
local leaf = node { name = "ExitDoor", at = { D.x - D.width / 2, the.FY, 6.985 },
    shape.box { size = { D.width, D.height, 0.05 }, on = { D.width / 2, 0, 0 }, color = "#3f7d74", gloss = 0.2 },
    times(2, function(i) return shape.box { size = { D.width * 0.7, D.height * 0.34, 0.02 },
        at = { D.width / 2, D.height * (0.28 + (i - 1) * 0.42), -0.03 }, color = "#52968b", bevel = 0.01 } end),
    shape.sphere { radius = 0.035, at = { D.width - 0.12, 1.0, -0.05 }, material = palette.brass } }
the.door = room:add(leaf)
the.keyhole = leaf:add(group { at = { D.width - 0.12, 0.88, -0.03 },
    shape.box { size = { 0.07, 0.14, 0.012 }, material = palette.brass },
    shape.box { size = { 0.012, 0.04, 0.014 }, at = { 0, -0.01, -0.002 }, color = palette.ink } })
gf.north:add(group { at = { D.x - 3, 0, 0 }, color = "#f8f2e6",
    both(function(side) return shape.box { size = { 0.09, D.height, 0.1 }, on = { side * (D.width / 2 + 0.04), 0, 0 } }
    end),
    shape.box { size = { D.width + 0.26, 0.1, 0.12 }, on = { 0, D.height, 0 } },
    -- Beyond the door, a bright garden light.
    shape.box { size = { D.width, D.height, 0.01 }, on = { 0, 0, 0.06 }, color = "#fff8dc", glow = 1 } })
-- The daylight that falls in through the open door.
the.flash = room:add(node { name = "DoorLight", at = { D.x, the.FY + 0.004, 6.45 },
    shape.extrude { outline = outline.ellipse(1.1, 1.0), depth = 0, rot = { 90, 0, 0 }, color = "#fff3c4", glow = 1,
        alpha = 0.45, shadow = false } })
-- The fanlight over the door: four panes of coloured glass.
the.fanlight = gf.north:add(group { name = "Fanlight", at = { D.x - 3, D.height + 0.12, -0.02 },
    shape.decal { picture = riddles.fanlight, size = 0.84, at = { 0, 0.21, -0.01 }, glow = 0.4 } })
room:bind { m_DoorObj = the.door, m_FlashRoomObj = the.flash }
room:screen(110, { view = close({ the.door, the.fanlight }, { pitch = 4, fov = 50, margin = 0.06 }), back = 100,
    sees = event.door_light_seen,
    spot.use(the.keyhole, item.last_key, { sets = event.door_open, send = "OpenDoor", cinema = true,
        leads = 113 }),
    spot.send({ the.door, the.keyhole }, "OpenDoor", { after = event.door_open, leads = 113 }),
    spot.stuck(the.door, { before = event.door_open, shake = true, layer = -1 }),
    spot.noise(the.fanlight, "click") })
room:screen(113, { view = 110, cinema = true, pose = { [the.door] = { rot = { 0, 110, 0 } } } })

-- The mouse box: a little chest in the north-west corner with a face on its top, and a lock of four colours.
local corner = gf.west:add(group { at = { 1.35, 0, -0.35 } })
corner:add(furniture.table { size = { 0.6, 0.55, 0.45 }, color = "#c48f55" })
the.mouse_box = corner:add(furniture.chest { name = "MouseBox", at = { 0, 0.55, 0 }, size = { 0.42, 0.28, 0.3 },
    drawers = 1, legs = 0.02, color = "#a9713c", bare = { 1 } })
the.mouse_box.top:add(group { at = { 0, 0, 0.02 }, color = "#aaa4ad",
    shape.ellipsoid { size = { 0.16, 0.1, 0.14 }, on = { 0, 0, 0 } },
    both(function(side) return shape.ellipsoid { size = { 0.08, 0.08, 0.02 }, at = { side * 0.07, 0.1, 0.02 },
        color = "#f4aab4" } end),
    shape.sphere { radius = 0.015, at = { 0, 0.05, -0.075 }, color = "#ee6f8c" } })
the.mouse_box_drawer = room:drawer(the.mouse_box.drawer[1], { open_once = event.mouse_box_open })
the.eye1 = the.mouse_box.drawer[1].inside:add(room:copy(item.eye1, { name = "Eye1", at = { 0, 0.03, 0.03 },
    scale = 1.6 }))
-- The mouse box is reached from the west wall, and Back returns there, opened or not.
room:screen(120, { view = close(the.mouse_box, { pitch = 14, fov = 48, margin = 0.2 }), back = 250,
    once = { [event.mouse_box_open] = 121 },
    lock.colours { on = the.mouse_box.drawer[1], answer = riddles.mouse_box, palette = riddles.mouse_box_palette,
        sets = event.mouse_box_open, next = 121 } })
room:screen(121, { view = close(the.mouse_box.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.mouse_box_drawer.opened, back = 250, glide = 0.4, on_arrive = the.mouse_box_drawer.open,
    sees = event.door_light_seen,
    spot.take(the.eye1, item.eye1, { sets = event.eye1_taken }) })

-- The cake table by the south wall: a cake of four slices and a box with four digits.
local cake_at = gf.south:add(group { at = { 0.8, 0, -0.45 } })
cake_at:add(furniture.round_table { radius = 0.42, height = 0.7, color = "#e8d2b0", pedestal = true })
local STRAWBERRIES = { riddles.cake:byte(1, -1) }
-- Four slices of cake in a row on a long plate, each with its strawberries in a line along its top.
the.cake = cake_at:add(group { name = "Cake", at = { -0.14, 0.7, -0.02 },
    shape.box { size = { 0.4, 0.01, 0.14 }, on = { 0, 0, 0 }, color = "#ffffff", bevel = 0.004 },
    times(4, function(i)
        local count = STRAWBERRIES[i] - 48
        return group { at = { (i - 2.5) * 0.095, 0.01, 0 },
            shape.box { size = { 0.07, 0.06, 0.1 }, on = { 0, 0, 0 }, color = "#f6e3c6", bevel = 0.006 },
            shape.box { size = { 0.072, 0.014, 0.102 }, on = { 0, 0.06, 0 }, color = "#fff9f2", bevel = 0.005 },
            times(count, function(k)
                return shape.ellipsoid { size = { 0.014, 0.02, 0.016 }, on = { (k - (count + 1) / 2) * 0.016, 0.074,
                    -0.02 }, color = "#e0303e", gloss = 0.6 }
            end) }
    end) })
the.cake_box = cake_at:add(furniture.chest { name = "CakeBox", at = { 0.22, 0.7, 0.05 }, size = { 0.28, 0.2, 0.24 },
    drawers = 1, legs = 0.015, color = "#d9775f", bare = { 1 }, overhang = 0.012 })
-- Its drawer comes out far enough that the box is seen open from across the room.
the.cake_drawer = room:drawer(the.cake_box.drawer[1], { open_once = event.cake_solved,
    move = { 0, 0, the.cake_box.drawer[1].pulled[3] * 1.15 } })
the.table_key = the.cake_box.drawer[1].inside:add(room:copy(item.table_key, { name = "TableKey",
    at = { 0, 0.01, 0.01 }, rot = { 90, 0, 0 }, scale = 0.85 }))
-- The box's lock has a close view of its own, where its wheels are large and their tap areas lie on them.
local cake_lock = lock.digits { on = the.cake_box.drawer[1], answer = riddles.cake, style = "wood",
    sets = event.cake_solved, next = 361 }
room:screen(360, { view = close({ the.cake, the.cake_box }, { pitch = 30, fov = 48, margin = 0.1 }), back = 200,
    sees = event.cake_seen, once = { [event.cake_solved] = 361 },
    spot.go(the.cake_box, 362, { once = { [event.cake_solved] = 361 } }) })
room:screen(362, { view = cake_lock.view, back = 360, sees = event.cake_seen, once = { [event.cake_solved] = 361 },
    cake_lock })
room:screen(361, { view = close(the.cake_box.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.cake_drawer.opened, back = 200, glide = 0.4, on_arrive = the.cake_drawer.open, sees = event.cake_seen,
    spot.take(the.table_key, item.table_key, { sets = event.table_key_taken }) })

-- The key lock on the east wall: a brass plate with a key standing in it, which turns only for the locked box held
-- up to it. The still key shows until the box is held up; then the turning key shows the box coming open.
local plate = the.gf.east:add(group { name = "KeyLock", at = { -1.6, 1.3, -0.02 },
    shape.box { size = { 0.34, 0.44, 0.05 }, at = { 0, 0, -0.025 }, color = "#6b3f22", bevel = 0.015 },
    shape.box { size = { 0.22, 0.3, 0.02 }, at = { 0, 0, -0.055 }, material = palette.brass, bevel = 0.01 },
    shape.cylinder { radius = 0.03, height = 0.01, at = { 0, 0.02, -0.066 }, rot = { 90, 0, 0 },
        color = palette.ink } })
-- Below the key, the plate is marked with the outline of the blue box that it wants held up to it.
plate:add(shape.decal { at = { 0, -0.085, -0.067 }, size = 0.19, glow = 0.1,
    picture = riddles.sign(190, 110, svg.rect { x = 6, y = 26, width = 178, height = 78, rx = 10, fill = "#c9d6f2",
        stroke = "#3f5f9c", stroke_width = 7, stroke_dasharray = "16 9" },
        svg.rect { x = 6, y = 8, width = 178, height = 24, rx = 8, fill = "#a9bde6", stroke = "#3f5f9c",
            stroke_width = 7, stroke_dasharray = "16 9" },
        svg.rect { x = 82, y = 28, width = 26, height = 30, fill = "#3f5f9c" }) })
the.key_lock = plate
-- The key stands out of the keyhole toward the player, its flat bow upright, so that a turn shows.
local function big_key(name)
    return node { name = name, at = { 0, 0.02, -0.066 }, rot = { -12, 32, 0 }, scale = 1.25,
        node { name = "KeyBody", group { material = palette.steel,
        shape.cylinder { radius = 0.008, from = { 0, 0, 0.005 }, to = { 0, 0, -0.06 } },
        -- Its bow is a clover of three rings, as an old key's, so that face on it still reads as a key.
        times(3, function(k)
            local a = math.rad(90 + (k - 1) * 120)
            return shape.extrude { outline = outline.circle(0.021), holes = { outline.circle(0.009) }, depth = 0.01,
                at = { math.cos(a) * 0.022, math.sin(a) * 0.022, -0.09 }, bevel = 0.003 }
        end),
        shape.cylinder { radius = 0.012, height = 0.012, at = { 0, 0, -0.09 }, rot = { 90, 0, 0 } } } } }
end
local still = plate:add(big_key("CompactKeyUgokanai"))
-- Held up to the plate, the box stands before its outline, just clear of the brass so that its lid can swing up.
local box_at = plate:add(node { name = "LockBoxShown", at = { 0, -0.15, -0.16 }, active = false,
    shape.box { size = { 0.17, 0.085, 0.13 }, on = { 0, 0, 0 }, color = "#3f5f9c", bevel = 0.008 },
    shape.box { size = { 0.04, 0.05, 0.005 }, at = { 0, 0.06, -0.066 }, material = palette.brass } })
local box_lid = box_at:add(node { name = "LockBoxFuta", at = { 0, 0.087, 0.065 }, active = false,
    shape.box { size = { 0.17, 0.03, 0.13 }, at = { 0, 0.015, -0.065 }, color = "#4a6fb0", bevel = 0.008 } })
local ball = box_at:add(node { name = "LockBoxSuisho", at = { 0, 0.06, 0 }, active = false,
    group { scale = 1.4, the.crystal_ball() } })
local turning = plate:add(big_key("AnimeCompactKey"):set { active = false })
local key_body = turning:find "KeyBody"
turning:add(C.R109AnimeCompactKey { m_LockBoxObj = box_at, m_LockFutaObj = box_lid, m_SuishoObj = ball },
    anim.animator {
        -- Waiting in the lock, the key stirs a little.
        anim.state { "taiki", loop = true, length = 2, anim.turn(key_body, { [0] = { 0, 0, 0 }, [0.5] = { 0, 0, -4 },
            [1] = { 0, 0, 0 }, [1.5] = { 0, 0, 4 }, [2] = { 0, 0, 0 } }) },
        anim.state { "gacha", next = "taiki", anim.turn(key_body, { [0] = { 0, 0, 0 }, [0.1] = { 0, 0, -14 },
            [0.2] = { 0, 0, 8 }, [0.3] = { 0, 0, -10 }, [0.45] = { 0, 0, 0 } }),
            anim.event(0.05, "AnimationEventPlaySoundGacha"), anim.event(0.45, "AnimationEventEndGacha") },
        anim.state { "unlock", next = "open", length = 2.2,
            anim.turn(key_body, { [0] = { 0, 0, 0 }, [0.6] = { 0, 0, 0 }, [1.0] = { 0, 0, -90 }, [2.2] = { 0, 0,
                -90 } }),
            anim.turn(box_lid, { [0] = { 0, 0, 0 }, [1.2] = { 0, 0, 0 }, [1.6] = { 100, 0, 0 }, [2.2] = { 100, 0,
                0 } }),
            anim.move(ball, { [0] = { 0, 0, 0 }, [1.65] = { 0, 0, 0 }, [2.1] = { 0, 0.06, 0 },
                [2.2] = { 0, 0.06, 0 } }),
            anim.event(0.9, "AnimationEventPlaySoundUnlock"), anim.event(1.3, "AnimationEventPlaySoundOpenFuta"),
            anim.event(2.2, "AnimationEventEndUnlock") },
        -- Open, the crystal ball floats in its box until the box goes.
        anim.state { "open", loop = true, length = 1.6,
            anim.turn(key_body, { [0] = { 0, 0, -90 } }), anim.turn(box_lid, { [0] = { 100, 0, 0 } }),
            anim.move(ball, { [0] = { 0, 0.06, 0 }, [0.8] = { 0, 0.08, 0 }, [1.6] = { 0, 0.06, 0 } }) },
        anim.trigger { "gacha" }, anim.trigger { "unlock" } })
the.compact_key_mech = room.mechanisms:add(node { name = "ShikakeCompactKey",
    C.R109ShikakeCompactKey { m_CompactKeyUgokanaiObj = still, m_AnimeCompactKeyObj = turning } })
local lock_view = facing(plate, { pitch = 4, fov = 48, margin = 0.35 })
-- Here the key that turns stands in the lock, so that a tap without the box is seen to turn it in vain.
room:screen(390, { view = lock_view, back = 150, once = { [event.lock_box_open] = 391 },
    on_arrive = send(the.compact_key_mech, "DispAnimeCompactKey"),
    spot.tap(plate, "OnKeyButton", { component = C.R109ShikakeCompactKeyScreen {}, sets = event.lock_box_open,
        holding = item.lock_box, leads = { { 398, when = happened(event.lock_box_open) }, { 390 } } }) })
-- The camera comes close to the plate first; there the box is seen set in its outline, the key turns and the box
-- opens.
room:screen(398, { view = facing(plate, { pitch = 4, fov = 48, margin = 0.35 }), cinema = true, glide = 0.6,
    on_arrive = send(the.compact_key_mech, "PlayAnimeUnlock"), leads = 391 })
room:screen(391, { view = lock_view, back = 150, on_arrive = "DispCompactKeyUgokanai" })

-- The lamp on the east wall's table: twelve plates round its shade light in a sweep, and its base has a drawer.
local lamp_table = the.gf.east:add(group { at = { 1.0, 0, -0.35 } })
lamp_table:add(furniture.table { size = { 0.7, 0.7, 0.5 }, color = "#9a6a44" })
local lamp = lamp_table:add(group { name = "KaitenLamp", at = { 0, 0.7, 0 },
    shape.box { size = { 0.3, 0.12, 0.24 }, on = { 0, 0, 0 }, color = "#3f7d74", bevel = 0.015 },
    shape.lathe { profile = { { 0.07, 0.12 }, { 0.03, 0.16 }, { 0.025, 0.4 }, { 0.04, 0.42 } }, color = "#3f7d74" },
    shape.lathe { profile = { { 0.2, 0.4 }, { 0.12, 0.62 }, { 0.001, 0.63 } }, color = "#ffe9b4", glow = 0.5 } })
the.lamp = lamp
local plates = lamp:add(node { name = "PlateLight", at = { 0, 0.46, 0 } })
local ring = {}
for k = 1, 12 do
    -- Plate 1 is at the front's left, and they run clockwise as seen from above.
    local a = math.rad(-150 + (k - 1) * 30)
    ring[k] = plates:add(node { name = "r109_shikake_plate_light" .. k, at = { math.sin(a) * 0.19, 0,
        -math.cos(a) * 0.19 },
        rot = { 0, math.deg(a), 0 },
        shape.box { size = { 0.06, 0.09, 0.01 }, color = "#ffd54a", glow = 1 } })
end
lamp:add(group { at = { 0, 0.46, 0 }, times(12, function(k)
    local a = math.rad(-150 + (k - 1) * 30)
    return shape.box { size = { 0.064, 0.094, 0.008 }, at = { math.sin(a) * 0.2, 0, -math.cos(a) * 0.2 },
        rot = { 0, math.deg(a), 0 }, color = "#e8d8b0", gloss = 0.3 }
end) })
local drawer_rig = lamp:add(node { name = "LampDrawerRig", at = { 0, 0.06, -0.1 }, rot = { 0, 180, 0 }, scale = 0.5 })
local lamp_drawer = drawer_rig:add(node { name = "LampHikidashi", group { scale = 2, rot = { 0, 180, 0 },
    shape.box { size = { 0.22, 0.08, 0.02 }, on = { 0, -0.04, -0.03 }, color = "#52968b", bevel = 0.006 },
    shape.box { size = { 0.2, 0.01, 0.18 }, on = { 0, -0.035, 0.06 }, color = "#f1e3c4" },
    shape.sphere { radius = 0.012, at = { 0, 0, -0.045 }, material = palette.brass } } })
the.chained_key = lamp_drawer:add(room:copy(item.chained_key, { name = "ChainedKey", at = { 0, -0.05, -0.12 },
    rot = { 90, 0, 0 }, scale = 1.2 }))
the.lamp_mech = room.mechanisms:add(node { name = "ShikakeKaitenLamp",
    C.AudioSource { clip = sound { name = "LampTurn", sound.ratchet { length = 0.45, rate = 28 } } },
    C.R109ShikakeKaitenLamp { m_HikidashiObj = lamp_drawer, m_ShikakePlateLightObj = plates } })
the.lamp_drawer_open = { [lamp_drawer] = { at = { 0, 0, 0.4 } } }

local lamp_view = facing(lamp, { pitch = 14, fov = 48, margin = 0.2 })
local function check(i)
    return ui.image { name = "checkImage" .. i, at = { (i - 3.5) * 56, 0 }, size = 40, picture = ui.art.disc,
        color = "#ffffff" }
end
local lamp_unit = node { name = "UnitShikake", tag = "UnitShikake",
    C.R109ShikakeKaitenLampScreen { m_Kaito = riddles.lamp, m_GuideColorOn = "#f6c443", m_GuideColorOff = "#8a7a66" },
    node { name = "GrpButtonObj", active = false,
        ui.round_button { name = "Button1", at = { 150, -260 }, icon = "right", size = 110, color = "#3f7d74",
            tap = "OnButton1" },
        ui.round_button { name = "Button2", at = { -150, -260 }, icon = "left", size = 110, color = "#3f7d74",
            tap = "OnButton2" },
        ui.button { name = "OKButton", at = { 0, -140 }, size = { 180, 88 }, text = "OK", tap = "OnOKButton" } },
    ui.plate { name = "GuidePlate", at = { 0, 400 }, size = { 380, 64 }, radius = 32, color = "#3a2a22" },
    node { name = "GuideObj", at = { 0, 400 }, times(6, check) } }
room:screen(770, { view = lamp_view, back = 150, history = true, once = { [event.lamp_solved] = 772 }, lamp_unit })
room:screen(771, { view = lamp_view, cinema = true, on_arrive = send(the.lamp_mech, "OpenShikakeLampHikidashi"),
    next = { 772, after = 1.2 } })
room:screen(772, { view = lamp_view, pose = the.lamp_drawer_open, back = 150, history = true,
    spot.take(the.chained_key, item.chained_key, { sets = event.chained_key_taken }) })
