-- The loft: the bird house and the perches, the bird box, the dice on their shelf with the box of three digits,
-- and the striped runner and the lattice window that are clues below.
local _ENV = require "kit.room.words"
local art = the.art
local loft = the.loft

-- The birds: a round body, a head with a beak, a tail. Each idle move is a short clip that ends by asking for the
-- next. The bird faces its own -x, which the code turns towards the room.
local function bird_body(tint)
    return group { rot = { 0, 0, 0 },
        shape.ellipsoid { size = { 0.11, 0.07, 0.07 }, at = { 0, 0.04, 0 }, color = tint },
        shape.sphere { radius = 0.028, at = { -0.05, 0.075, 0 }, color = tint },
        shape.cone { radius = 0.01, from = { -0.072, 0.075, 0 }, to = { -0.095, 0.072, 0 }, color = "#f2a23a" },
        shape.sphere { radius = 0.006, at = { -0.064, 0.085, -0.02 }, color = "#1a1a1a" },
        shape.sphere { radius = 0.006, at = { -0.064, 0.085, 0.02 }, color = "#1a1a1a" },
        shape.box { size = { 0.06, 0.01, 0.04 }, at = { 0.07, 0.05, 0 }, rot = { 0, 0, 20 },
            color = color(tint):darker(0.3) },
        shape.cylinder { radius = 0.004, from = { 0, 0.01, -0.012 }, to = { 0, -0.01, -0.012 }, color = "#f2a23a" },
        shape.cylinder { radius = 0.004, from = { 0, 0.01, 0.012 }, to = { 0, -0.01, 0.012 }, color = "#f2a23a" } }
end
local BIRD_UNIT = 0.3
local function bird_template()
    local body = node { name = "Body", group { scale = 1 / BIRD_UNIT, bird_body("#7fb0d8") } }
    local function move(name, track)
        return anim.state { name, length = 0.6, track, anim.event(0.6, "EndAnime"), next = "idle" }
    end
    return node { name = "r118_chara_bird", body,
        anim.animator {
            anim.state { "idle", loop = true, length = 2, anim.position(body, { [0] = { 0, 0, 0 }, [1] = { 0, 0.02, 0 },
                [2] = { 0, 0, 0 } }) },
            anim.state { "fly", loop = true, length = 0.3, anim.rotation(body, { [0] = { 8, 0, 0 },
                [0.15] = { -8, 0, 0 }, [0.3] = { 8, 0, 0 } }) },
            move("ashiage", anim.rotation(body, { [0] = { 0, 0, 0 }, [0.3] = { 12, 0, 0 }, [0.6] = { 0, 0, 0 } })),
            move("hidarikashige", anim.rotation(body, { [0] = { 0, 0, 0 }, [0.3] = { 0, 0, 15 },
                [0.6] = { 0, 0, 0 } })),
            move("jump", anim.position(body, { [0] = { 0, 0, 0 }, [0.3] = { 0, 0.15, 0 }, [0.6] = { 0, 0, 0 } })),
            move("migikashige", anim.rotation(body, { [0] = { 0, 0, 0 }, [0.3] = { 0, 0, -15 },
                [0.6] = { 0, 0, 0 } })),
            move("nobi", anim.scale(body, { [0] = { 1, 1, 1 }, [0.3] = { 1, 1.15, 1 }, [0.6] = { 1, 1, 1 } })),
            move("sippofuru", anim.rotation(body, { [0] = { 0, 0, 0 }, [0.2] = { 0, 10, 0 }, [0.4] = { 0, -10, 0 },
                [0.6] = { 0, 0, 0 } })),
            move("uekashige", anim.rotation(body, { [0] = { 0, 0, 0 }, [0.3] = { 0, 0, -20 }, [0.6] = { 0, 0, 0 } })),
            anim.trigger { "chakuchi", to = "idle" }, anim.trigger { "oriru", to = "idle" },
            anim.trigger { "tobitatsu", to = "fly" },
            anim.trigger { "ashiage" }, anim.trigger { "hidarikashige" }, anim.trigger { "jump" },
            anim.trigger { "migikashige" }, anim.trigger { "nobi" }, anim.trigger { "sippofuru" },
            anim.trigger { "uekashige" } },
        C.R118CharaBird {} }
end

-- The bird house on its post by the north wall, and the two-level perch where the birds settle: three on the low
-- bar, two on the high one.
local north = loft.north
local bird_rig = the.rig("ShikakeBird", north, { -0.2, 0, -1.0 }, { 23, 1.0, 3.2 }, BIRD_UNIT, -90)
bird_rig:add(bird_rig.metres { group { at = { 0, 0, 0 } } })
local house_at = vec(25.2, 5.35, 1.55)
bird_rig:add(node { name = "BirdHouse", at = house_at, bird_rig.metres {
    shape.box { size = { 0.26, 0.3, 0.26 }, on = { 0, -0.06, 0 }, color = "#c9945a" },
    shape.box { size = { 0.32, 0.03, 0.32 }, on = { 0, 0.24, 0 }, color = "#a0523a", rot = { 0, 0, 0 } },
    shape.cylinder { radius = 0.025, from = { 0, -0.06, 0 }, to = { 0, -(5.35 - 1.0) * BIRD_UNIT, 0 },
        color = "#8a6a48" } } })
-- The little door on the house's front, hinged at one side so that it swings out towards the player. A brass plate
-- ringed in the blue of its key carries a plain keyhole: a round head over a slot.
local DOOR_X = -0.045
local door = bird_rig:add(node { name = "BirdDoor", at = house_at + vec(-0.45, 0.2, -0.15),
    bird_rig.metres { shape.box { size = { 0.09, 0.12, 0.01 }, on = { DOOR_X, -0.06, -0.005 }, color = "#6a4428" },
        shape.box { size = { 0.064, 0.084, 0.003 }, at = { DOOR_X, 0, -0.0115 }, color = "#6fa0c8" },
        shape.box { size = { 0.05, 0.07, 0.004 }, at = { DOOR_X, 0, -0.013 }, color = "#d9b04a", gloss = 0.7 },
        shape.cylinder { radius = 0.009, from = { DOOR_X, 0.01, -0.014 }, to = { DOOR_X, 0.01, -0.0165 },
            color = "#2c1d14" },
        shape.box { size = { 0.007, 0.024, 0.003 }, at = { DOOR_X, -0.005, -0.0155 }, color = "#2c1d14" } } })
local LOW, HIGH = 5.9705, 6.5358
-- The bars run along the line of the birds' places, so that each bird is seen standing on its bar.
bird_rig:add(node { name = "Perch", at = { 21.9, 1.0, 4.5 }, rot = { 0, -60.9, 0 }, bird_rig.metres {
    shape.cylinder { radius = 0.015, from = { -0.3, (LOW - 1.0) * BIRD_UNIT - 0.01, 0 },
        to = { 0.3, (LOW - 1.0) * BIRD_UNIT - 0.01, 0 }, color = "#6a4428" },
    shape.cylinder { radius = 0.015, from = { -0.3, (HIGH - 1.0) * BIRD_UNIT - 0.01, 0 },
        to = { 0.3, (HIGH - 1.0) * BIRD_UNIT - 0.01, 0 }, color = "#6a4428" },
    shape.cylinder { radius = 0.02, from = { 0, 0, 0.05 }, to = { 0, (HIGH - 1.0) * BIRD_UNIT, 0.05 },
        color = "#6a4428" },
    shape.cylinder { radius = 0.12, height = 0.03, on = { 0, 0, 0.05 }, color = "#6a4428" } } })
-- The ledge below the bird house where the bird lands before it hops up to the perch.
bird_rig:add(node { name = "Ledge", at = { 22.75, 4.78, 1.55 }, bird_rig.metres {
    shape.box { size = { 0.3, 0.03, 0.3 }, on = { 0, -0.03, 0 }, color = "#c9945a" },
    shape.cylinder { radius = 0.02, from = { 0, -0.03, 0 }, to = { 0, -(4.78 - 1.0) * BIRD_UNIT, 0 },
        color = "#8a6a48" } } })
bird_rig:add(C.R118ShikakeBird { m_CharaBirdTemplate = bird_template(), m_BirdDoorObj = door,
    m_SaezuriLongSound = sound { sound.notes { "whistle", "e6 g6 e6 c6 d6 e6", bar = 0.3, gain = 0.4 } },
    m_SaezuriSound = { sound { sound.notes { "whistle", "g6 e6", bar = 0.12, gain = 0.4 } },
        sound { sound.notes { "whistle", "c7 a6 c7", bar = 0.1, gain = 0.4 } },
        sound { sound.notes { "whistle", "e6 e6 g6", bar = 0.1, gain = 0.4 } } } },
    C.AudioSource {})
the.bird_house, the.bird_door, the.bird_rig = bird_rig, door, bird_rig
the.perch_at = region { on = bird_rig, at = { 21.9, 6.2, 4.5 },
    size = { 0.6 / BIRD_UNIT, 0.4 / BIRD_UNIT, 1.3 / BIRD_UNIT } }

-- The bird box on a stand by the perch: five slides, each pushed up or down, each with a bird on it.
local box = north:add(group { name = "BirdBox", at = { 0.85, 1.05, -0.2 },
    shape.box { size = { 0.62, 0.03, 0.4 }, on = { 0, -0.03, 0 }, color = "#a06a4a" },
    both(function(side) return shape.box { size = { 0.03, 0.2, 0.3 }, on = { side * 0.25, -0.23, 0.05 },
        color = "#8a5a34" } end) })
local box_rig = the.rig("ShikakeSubako", north, { 0.85, 1.05, -0.2 }, { 0, 6.0, 0 }, 0.1)
box_rig:add(node { name = "BirdBoxBody", at = { 0, 6.0, 0 }, box_rig.metres {
    parts.open_box({ 0.5, 0.12, 0.26 }, "#e8dcc6", "#c9b48a"),
    shape.box { size = { 0.5, 0.04, 0.02 }, at = { 0, 0.1, -0.12 }, color = "#6fa0c8" } } })
the.slides = {}
for i = 1, 5 do
    the.slides[i] = box_rig:add(node { name = "Slide" .. i, at = { (i - 3) * 0.9, 6.2, -1.45 }, box_rig.metres {
        shape.box { size = { 0.06, 0.06, 0.02 }, color = "#6fa0c8" },
        shape.text { text = tostring(i), height = 0.03, bold = true, color = "#ffffff", at = { 0, 0, -0.011 } },
        -- A little blue bird rides on each slide, up or down with it, as the birds sit high or low on the perch.
        group { at = { 0, 0.03, 0 }, rot = { 0, -25, 0 }, scale = 0.32, bird_body("#7fb0d8") } } })
end
box_rig:add(C.R118ShikakeSubako { m_SlideObj = the.slides })
local box_lid = box_rig:add(node { name = "BirdBoxLid", at = { 0, 7.2, 1.3 }, box_rig.metres {
    shape.box { size = { 0.5, 0.02, 0.26 }, on = { 0, 0, -0.13 }, color = "#c9945a" } } })
the.bird_box_lid = room:door(box_lid, { turn = { -100, 0, 0 }, open_once = event.bird_box_solved })
the.pentagon_parts = box_rig:add(node { name = "PentagonPartsLying", at = { 0, 6.75, 0 }, box_rig.metres {
    group { rot = { 90, 0, 0 }, room:copy(item.pentagon_parts, { name = "Parts" }) } } })
the.bird_box, the.bird_box_rig, the.bird_box_stand = box_rig, box_rig, box

-- The dice on a lacquered shelf by the west wall, above a tray on the floor. The code's impulses point along its -z,
-- off the shelf's front edge.
local west = loft.west
local DICE_UNIT = 0.2
local dice_rig = the.rig("ShikakeSaikoro", west, { -0.45, 0, -0.02 }, { 0, 0, 0 }, DICE_UNIT)
local SHELF_Y, SHELF_D = 0.9, 0.25
dice_rig:add(node { name = "DiceShelf", at = { 0, SHELF_Y / DICE_UNIT, -SHELF_D / 2 / DICE_UNIT },
    C.BoxCollider { m_Size = { 0.6 / DICE_UNIT, 0.03 / DICE_UNIT, SHELF_D / DICE_UNIT }, m_Friction = 0.15 },
    dice_rig.metres { shape.box { size = { 0.6, 0.03, SHELF_D }, color = "#7a2f2a", gloss = 0.6 } } })
dice_rig:add(node { name = "LoftFloor", at = { 0, -0.05 / DICE_UNIT, -1 / DICE_UNIT },
    C.BoxCollider { m_Size = { 3 / DICE_UNIT, 0.1 / DICE_UNIT, 2 / DICE_UNIT } } })
local TRAY_Z = -0.5
dice_rig:add(node { name = "DiceTray", at = { 0, 0, TRAY_Z / DICE_UNIT }, dice_rig.metres {
    shape.box { size = { 0.6, 0.02, 0.4 }, on = { 0, 0, 0 }, color = "#c9945a" },
    both(function(side) return shape.box { size = { 0.02, 0.07, 0.4 }, on = { side * 0.3, 0, 0 }, color = "#a06a4a" }
    end),
    both(function(side) return shape.box { size = { 0.6, 0.07, 0.02 }, on = { 0, 0, side * 0.2 }, color = "#a06a4a" }
    end) } })
local DIE = 0.065
local PIPS = { [1] = { { 0, 0 } }, [2] = { { -1, -1 }, { 1, 1 } }, [3] = { { -1, -1 }, { 0, 0 }, { 1, 1 } },
    [4] = { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } },
    [5] = { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } },
    [6] = { { -1, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } } }
-- A die with `top` up and the rest of its faces in the usual way round.
local function die_model(tint, top)
    local faces = { [1] = { 0, 0, 0 }, [6] = { 180, 0, 0 }, [2] = { 90, 0, 0 }, [5] = { -90, 0, 0 },
        [3] = { 0, 0, -90 }, [4] = { 0, 0, 90 } }
    local parts = { shape.box { size = { DIE, DIE, DIE }, bevel = 0.006, color = tint } }
    for face, rot in pairs(faces) do
        local pips = {}
        for _, p in ipairs(PIPS[face]) do
            -- Large and standing proud of the face, so that every pip of the face on top reads from above.
            pips[#pips + 1] = shape.cylinder { radius = 0.007, height = 0.003,
                at = { p[1] * 0.015, DIE / 2 + 0.001, p[2] * 0.015 }, color = "#ffffff" }
        end
        parts[#parts + 1] = group { rot = rot, pips }
    end
    return group { rot = faces[top] and { -faces[top][1], 0, -faces[top][3] } or { 0, 0, 0 }, parts }
end
the.dice = {}
for i, d in ipairs(art.dice) do
    the.dice[i] = dice_rig:add(node { name = "Saikoro" .. i,
        at = { (i - 2.5) * 0.3, (SHELF_Y + 0.015 + DIE / 2) / DICE_UNIT, -(SHELF_D - 0.03) / DICE_UNIT },
        C.RigidBody { m_Size = { DIE / DICE_UNIT, DIE / DICE_UNIT, DIE / DICE_UNIT }, m_Mass = 1 },
        dice_rig.metres { die_model(d.color, 1) } })
end
local fallen = dice_rig:add(node { name = "FallenSaikoro", at = { 0, 0, TRAY_Z / DICE_UNIT } })
local LIE = { { -0.14, 0.05, 15 }, { -0.045, -0.06, -20 }, { 0.05, 0.05, 35 }, { 0.14, -0.05, -10 } }
for i, d in ipairs(art.dice) do
    fallen:add(node { name = "Fallen" .. i, at = { LIE[i][1] / DICE_UNIT, (0.02 + DIE / 2) / DICE_UNIT,
        LIE[i][2] / DICE_UNIT }, rot = { 0, LIE[i][3], 0 }, dice_rig.metres { die_model(d.color, d.face) } })
end
dice_rig:add(C.R118ShikakeSaikoro { m_SaikoroObj = the.dice, m_FallenSaikoroObj = fallen })
the.dice_rig, the.fallen_dice = dice_rig, fallen
the.tray_area = region { on = dice_rig, at = { 0, 0.04 / DICE_UNIT, TRAY_Z / DICE_UNIT },
    size = { 0.6 / DICE_UNIT, 0.08 / DICE_UNIT, 0.4 / DICE_UNIT } }
-- The tray seen from straight above, where only the faces that lie uppermost show.
the.tray_view = camera { on = west, at = { -0.45, 1.1, -0.6 }, look = { -0.45, 0, -0.52 }, fov = 40 }
the.dice_shelf_area = region { on = dice_rig, at = { 0, (SHELF_Y + 0.04) / DICE_UNIT, -SHELF_D / 2 / DICE_UNIT },
    size = { 0.6 / DICE_UNIT, 0.12 / DICE_UNIT, SHELF_D / DICE_UNIT } }

-- The box of three digits on a stand beside the dice, with the mallet inside.
local box3 = west:add(group { name = "ThreeBox", at = { 0.12, 0, -0.3 },
    furniture.table { size = { 0.5, 0.75, 0.4 }, color = "#a06a4a" },
    group { at = { 0, 0.75, 0 }, parts.open_box({ 0.3, 0.14, 0.2 }, "#2f2a36", "#3f78c0") } })
local lid3 = box3:add(node { name = "ThreeBoxLid", at = { 0, 0.89, 0.1 },
    shape.box { size = { 0.31, 0.02, 0.21 }, on = { 0, 0, -0.105 }, color = "#3f78c0" } })
the.three_box_lid = room:door(lid3, { turn = { -100, 0, 0 }, open_once = event.three_digits_solved })
the.mallet = box3:add(room:copy(item.mallet, { name = "Mallet", at = { -0.05, 0.86, 0 }, rot = { 0, 0, 90 } }))
the.three_lock = lock.digits { on = box3, at = { 0, 0.82, -0.102 }, width = 0.26, style = "lacquer",
    labels = the.die_labels(art.three_labels), answer = art.three_answer, needs = event.dice_dropped,
    sets = event.three_digits_solved, next = 856 }
the.three_box = box3

-- The clues on the east wall: the striped runner and the lattice window.
local east = loft.east
the.runner = east:add(group { at = { -0.7, 1.3, -0.01 },
    props.painting { size = { 0.6, 0.5 }, picture = art.runner(), color = "#6a4428", mat = 0.02 } })
the.lattice = east:add(group { at = { 0.7, 1.4, -0.01 },
    props.painting { size = { 0.6, 0.6 }, picture = art.lattice(), color = "#6a4428", mat = 0.02 } })

-- The top of the stairs by the south wall: the way down, with a rail round it.
the.loft.south:add(group { at = { 0, 0, -0.55 },
    shape.box { size = { 0.9, 0.02, 0.8 }, on = { 0, -0.015, 0 }, color = "#1e1612" },
    -- The treads of the stairs below, fading into the dark as they go down.
    times(4, function(k) return shape.box { size = { 0.84, 0.008, 0.11 }, on = { 0, 0.006, 0.4 - k * 0.17 },
        color = color("#c9945a"):darker(0.18 * (4 - k)) } end),
    both(function(side) return {
        shape.box { size = { 0.04, 0.8, 0.04 }, on = { side * 0.47, 0, -0.42 }, color = "#6a4428" },
        shape.box { size = { 0.04, 0.04, 0.84 }, on = { side * 0.47, 0.78, 0 }, color = "#6a4428" } } end) })
