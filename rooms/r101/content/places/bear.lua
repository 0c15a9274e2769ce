-- The teddy bear. Its zipper lacks a slider, and the picture's second button is inside.
local _ENV = require "kit.room.words"

local FUR, PALE, TURNED = "#b47a44", "#f2d9b0", { 0, -160, 0 }
local BODY = vec(0.27, 0.3, 0.23)

local function figure()
    return group { color = FUR,
        shape.ellipsoid { size = BODY, on = { 0, 0, 0 }, detail = 1.5 },
        shape.ellipsoid { size = { 0.17, 0.19, 0.08 }, at = { 0, 0.135, -0.085 }, color = PALE },
        shape.ellipsoid { size = { 0.25, 0.215, 0.21 }, at = { 0, 0.375, 0 }, detail = 1.5 },
        shape.ellipsoid { size = { 0.11, 0.082, 0.08 }, at = { 0, 0.345, -0.09 }, color = PALE },
        shape.ellipsoid { size = { 0.04, 0.028, 0.025 }, at = { 0, 0.362, -0.126 }, color = palette.ink, gloss = 0.7 },
        shape.sphere { radius = 0.016, at = { 0, 0.27, -0.09 }, color = palette.teal },
        both(function(side) return {
            shape.tube { radius = 0.0025, color = palette.ink,
                path = { { 0, 0.345, -0.131 }, { side * 0.012, 0.33, -0.127 }, { side * 0.027, 0.336, -0.124 } } },
            shape.sphere { radius = 0.0135, at = { side * 0.048, 0.398, -0.09 }, color = palette.ink, gloss = 1 },
            shape.ellipsoid { size = { 0.095, 0.095, 0.05 }, at = { side * 0.092, 0.468, 0 } },
            shape.ellipsoid { size = { 0.055, 0.055, 0.03 }, at = { side * 0.092, 0.468, -0.016 }, color = PALE },
            shape.cone { radius = 0.028, from = { side * 0.062, 0.268, -0.082 }, to = { 0, 0.27, -0.092 },
                color = palette.teal },
            shape.capsule { radius = 0.04, from = { side * 0.11, 0.225, 0 }, to = { side * 0.16, 0.13, -0.06 } },
            shape.capsule { radius = 0.05, from = { side * 0.07, 0.05, -0.03 }, to = { side * 0.12, 0.05, -0.14 } },
            shape.ellipsoid { size = { 0.062, 0.068, 0.02 }, at = { side * 0.138, 0.052, -0.18 },
                rot = { 0, -side * 24, 0 }, color = PALE },
        } end) }
end

-- The point of its back at that height, `x` from the spine.
local function on_back(x, y)
    local inside = 1 - (2 * x / BODY.x) ^ 2 - (2 * y / BODY.y - 1) ^ 2
    return vec(x, y, BODY.z / 2 * math.sqrt(inside))
end

-- Two rows of teeth on their tapes, `gape` apart in the middle.
local function zipper(gape)
    local TEETH = 13
    return both(function(side)
        local function along(i, out)
            local share = (i - 1) / (TEETH - 1)
            return on_back(side * (out + gape * math.sin(share * math.pi)), 0.05 + 0.19 * share)
        end
        return { shape.tube { radius = 0.009, color = palette.red, path = times(TEETH, function(i)
                return along(i, 0.013) - vec(0, 0, 0.004)
            end) },
            times(TEETH, function(i)
                return shape.box { size = { 0.015, 0.006, 0.012 }, at = along(i, 0.004) + vec(0, side * 0.004, 0.002),
                    bevel = 0, material = palette.brass }
            end) }
    end)
end

local shut = node { name = "Bear", figure(), zipper(0) }
local button = room:copy(item.button, { name = "Button", at = { 0, 0.145, 0.112 }, rot = { 0, 180, 12 }, scale = 0.72 })
local open = node { name = "OpenBear", rot = TURNED, active = false, figure(), zipper(0.05), button,
    shape.ellipsoid { size = { 0.115, 0.185, 0.07 }, at = { 0, 0.146, 0.084 }, color = palette.paper } }
local seat = the.sofa.seat:add(node { name = "BearSeat", at = { 0.24, -0.015, -0.1 }, shut, open })
the.bear, the.bear_seat = shut, seat
the.zipper = region { on = seat, at = { -0.04, 0.145, -0.11 }, size = { 0.08, 0.2, 0.02 } }
the.bear_turned = { [shut] = { rot = TURNED } }

local ON_BEAR = { 4.413531, 1.0873, -2.429413 }
local slider = node { name = "SetSlider", at = ON_BEAR, rot = shut:rotation(the.bear_turned),
    room:copy(item.slider, { rot = { 26, 180, 0 } }) }
the.house:add(fixed.frame { name = "SliderRail", at = shut:point(on_back(0, 0.225) + vec(0, 0, 0.012), the.bear_turned),
    point = ON_BEAR, slider })
the.sofa_bolted[slider] = { at = ON_BEAR }
local slider_moved = { [slider] = { at = vec(ON_BEAR) + the.sofa_travel } }

room:bind { m_KumaNuigurumiObj = room:hinge_row(shut, the.bear_turned), m_KumaNuigurumiOpenObj = open,
    m_GetItemButtonObj = button,
    m_SetItemSliderObj = room:slide_row(slider, slider_moved) }

-- Screen `number` shows the bear, the one before turns it round, and the one after is close to its back.
local function bear_screens(number, class, pose)
    local function sight(size, yaw)
        return facing(region { on = seat, at = { 0, 0.25, 0 }, size = size }, { world = true, pitch = 12, yaw = yaw })
    end
    room:screen(number, { view = sight({ 0.7, 0.6, 0.3 }, 180), pose = pose, back = 200, glide = true,
        spot.go(shut, number - 1, { before = event.bear_turned }),
        spot.go(seat, number + 1, { after = event.bear_turned, before = event.button_taken }),
        spot.stuck(shut, { after = event.button_taken, sound = "PlayTapSound", shake = true, turn = { 0, 0, 6 } }),
    })
    room:screen(number - 1, { view = number, cinema = true, leads = number,
        on_arrive = { "TurnKumaNuigurumi", send("AudioMixerController", "PlayTakeBookSound") } })
    room:screen(number + 1, { view = sight({ 0.34, 0.5, 0.2 }, 196), pose = pose, back = number, glide = true,
        C[class] {},
        spot.tap(seat, "OnKumaButton"),
    })
end
bear_screens(203, "Screen204", the.sofa_bolted)
bear_screens(207, "Screen208", the.sofa_moved)
