-- The stairs by the west wall: ten boards that wait in the ceiling until the crystal ball lies in its stand, then come
-- down one below the other. The code counts their heights from the ground floor up to the upper one in 7.449 steps.
local _ENV = require "kit.room.words"
local H = the.HOLE

local UNIT = (the.UY - the.FY) / 7.449
local TREAD, WIDTH = 0.28, H.x2 - H.x1 - 0.06
local X = (H.x1 + H.x2) / 2
local rig = room:add(node { name = "KaidanRig", at = { X, the.FY, 0 }, scale = UNIT })
local function board_z(k) return 2.3 + (10 - k) * TREAD end

local function board_shape()
    return group { scale = 1 / UNIT, shape.box { size = { WIDTH, 0.05, TREAD + 0.02 }, on = { 0, -0.05, 0 },
        color = "#b07a48", bevel = 0.008 } }
end
local boards = {}
local fumiita = rig:add(node { name = "KaidanFumiita", active = false })
for k = 1, 10 do
    boards[k] = fumiita:add(node { name = "Fumiita" .. k, at = { 0, 7.449, board_z(k) / UNIT }, board_shape() })
end
local DOWN = { 6.7614, 6.081311, 5.406868, 4.735064, 4.061941, 3.372978, 2.707774, 2.03465, 1.345688, 0.6725645 }
-- The finished staircase: the same boards where they stop, on two stringers.
local done = rig:add(node { name = "KaidanOrita", active = false,
    times(10, function(k) return group { at = { 0, DOWN[k], board_z(k) / UNIT }, board_shape() } end),
    group { scale = 1 / UNIT, color = "#7a4e2c",
        both(function(side) return shape.box { size = { 0.05, 0.12, 3.4 }, at = { side * WIDTH / 2, 1.62, 3.65 },
            rot = { -49, 0, 0 } } end) } })
-- The lid that closes the opening from below.
local lid = room:add(node { name = "KaidanFuta", at = { X, the.UY - 0.13, (H.z1 + H.z2) / 2 },
    shape.box { size = { H.x2 - H.x1, 0.03, H.z2 - H.z1 }, color = "#e8dcc4", bevel = 0.01 },
    times(5, function(i) return shape.box { size = { H.x2 - H.x1 - 0.04, 0.01, 0.02 },
        at = { 0, -0.018, -(H.z2 - H.z1) / 2 + i * (H.z2 - H.z1) / 6 }, color = "#c8b89c", bevel = 0 } end) })
the.hatch = lid

-- The crystal ball's stand at the foot of the stairs: a column with a cup, and a picture of the ball above it.
local stand = the.gf.west:add(group { name = "SuishoStand", at = { -2.05, 0, -0.45 },
    shape.lathe { profile = { { 0.16, 0 }, { 0.12, 0.05 }, { 0.06, 0.1 }, { 0.05, 0.85 }, { 0.1, 0.95 } },
        smooth = true, color = "#e8dcc4" },
    shape.lathe { profile = { { 0.03, 0.95 }, { 0.08, 0.97 }, { 0.09, 1.02 }, { 0.07, 1.03 } }, smooth = true,
        material = palette.brass } })
the.suisho_stand = stand
the.set_suisho = stand:add(node { name = "SetSuisho", at = { 0, 1.06, 0 }, active = false, the.crystal_ball() })
the.ball_picture = the.gf.west:add(props.painting { at = { -2.05, 1.75, -0.02 }, size = { 0.36, 0.3 },
    picture = svg { size = { 100, 84 },
    svg.rect { width = 100, height = 84, fill = "#2f3f6a" },
    svg.circle { cx = 50, cy = 40, r = 24, fill = "#bfe6ff", stroke = "#ffffff", stroke_width = 3 },
    svg.path { d = "M30 84L40 64H60L70 84Z", fill = "#e2b340" } } })

the.kaidan = room.mechanisms:add(node { name = "ShikakeKaidan",
    C.R109ShikakeKaidan { m_SetItemSuishoObj = the.set_suisho, m_KaidanFutaObj = lid, m_KaidanOritaObj = done,
        m_KaidanFumiitaGrpObj = fumiita, m_KaidanFumiitaObj = boards } })
the.stairs = done
the.stairs_top = region { on = the.upper, at = { X, 0.45, (H.z1 + H.z2) / 2 }, size = { H.x2 - H.x1, 0.9,
    H.z2 - H.z1 } }
the.stairs_down = { [done] = { active = true }, [lid] = { active = false } }

-- The stand's close view shows the picture above it too, which a tap on either leads to.
local stand_view = facing({ stand, the.ball_picture }, { pitch = 6, fov = 48, margin = 0.12 })
room:screen(310, { view = stand_view, back = 250, once = { [event.stairs_down] = 300 },
    spot.use(stand, item.suisho, { sets = event.stairs_down, send = send(the.kaidan, "DispSetItemSuisho"),
        next = 311, delay = 0.3, cinema = true }),
    spot.noise(the.ball_picture, "thump") })
local flight = camera { at = { 2.7, the.FY + 1.25, 1.55 }, look = { X, the.FY + 2.1, 3.6 }, fov = 66 }
-- The camera draws back slowly while the boards come down, and is still moving when the stairs stand.
room:screen(311, { view = flight, cinema = true, glide = 6.6, on_start = send(the.kaidan, "OriruFumiita"),
    on_arrive = "PlayKaidanSound", leads = 300 })
room:screen(300, { view = flight, pose = the.stairs_down, back = 250, spot.go(done, 500) })
