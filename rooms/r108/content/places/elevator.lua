-- The elevator in the deck's north-west corner, its card reader, its car and the shaft down to the hangar, and its
-- door in the hangar below. The car rides 32.5 m with the camera inside it.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local D, H = the.DECK, the.HANGAR

-- Along the elevator wall, facing the room.
local YAW, AT = -56.7, { -13.40, 3.20 }
local elevator = room:add(node { name = "Elevator", at = { AT[1], D, AT[2] }, rot = { 0, YAW, 0 } })
local car = elevator:add(node { name = "ElevatorCar", at = { 0, 0, 0.95 },
    shape.box { size = { 1.6, 0.08, 1.6 }, on = { 0, 0, 0 }, color = "#56627a" },
    shape.box { size = { 1.6, 0.06, 1.6 }, on = { 0, 2.5, 0 }, color = "#dfe4ec" },
    shape.box { size = { 1.6, 2.5, 0.06 }, on = { 0, 0, 0.8 }, color = "#cdd4df" },
    shape.box { size = { 0.06, 2.5, 1.6 }, on = { 0.8, 0, 0 }, color = "#cdd4df" },
    -- The glass side, toward the hangar's south-west, in a frame.
    group { at = { -0.8, 0, 0 },
        shape.box { size = { 0.06, 0.9, 1.6 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
        shape.box { size = { 0.08, 0.1, 1.6 }, on = { 0, 2.4, 0 }, color = "#aeb8c8" },
        shape.box { size = { 0.02, 1.5, 1.5 }, on = { 0, 0.9, 0 }, color = "#9fd3ee", alpha = 0.25, shadow = false },
    },
    shape.box { size = { 1.2, 0.04, 0.2 }, at = { 0, 2.48, 0 }, color = "#fffbe8", glow = 1, shadow = false },
})
the.car_panel = car:add(group { name = "CarPanel", at = { 0.76, 1.3, -0.3 }, rot = { 0, 90, 0 },
    shape.box { size = { 0.3, 0.5, 0.03 }, color = "#2c3446" },
    shape.cylinder { radius = 0.05, height = 0.03, rot = { 90, 0, 0 }, at = { 0, 0.1, -0.02 }, color = "#f3c93c",
        glow = 0.5 },
    shape.cone { radius = 0.04, height = 0.05, rot = { 180, 0, 0 }, at = { 0, -0.1, -0.03 }, color = "#f08a24" } })
room:bind { m_ElevatorObj = car }

-- The doorway and its two leaves, which part once the card has been read.
local lamp = elevator:add(node { name = "ElevatorLamp", at = { 0, 2.55, -0.04 },
    shape.sphere { radius = 0.09, color = "#ff0000", glow = 0.9 } })
room:bind { m_ElevatorLightRenderer = lamp }
elevator:add(group { color = the.TRIM,
    shape.box { size = { 0.14, 2.45, 0.16 }, on = { -0.82, 0, -0.02 } },
    shape.box { size = { 0.14, 2.45, 0.16 }, on = { 0.82, 0, -0.02 } },
    shape.box { size = { 1.78, 0.16, 0.16 }, on = { 0, 2.45, -0.02 } } })
local function leaf(side)
    return elevator:add(node { name = "ElevatorDoor" .. (side < 0 and "L" or "R"), at = { side * 0.375, 0, 0.0 },
        shape.box { size = { 0.74, 2.42, 0.05 }, on = { 0, 0, 0 }, color = "#9aa6b8", gloss = 0.5 },
        shape.box { size = { 0.04, 2.3, 0.06 }, on = { -side * 0.35, 0.05, 0 }, color = the.TEAL, glow = 0.3 } })
end
local left, right = leaf(-1), leaf(1)
the.elevator_doors = room:slider(left, { move = { -0.72, 0, 0 }, second = { right, { 0.72, 0, 0 } },
    open_once = event.elevator_started })
the.elevator = elevator

-- The card reader beside the doorway: the card goes in at its slot.
the.reader = room:add(group { name = "CardReader", at = { -12.65, 3.19, 4.33 }, rot = { 0, YAW, 0 },
    shape.box { size = { 0.26, 0.42, 0.06 }, color = "#2c3446", gloss = 0.4 },
    shape.decal { picture = clues.card_slot, size = { 0.2, 0.26 }, at = { 0, 0.03, -0.032 } },
    shape.sphere { radius = 0.02, at = { 0, -0.17, -0.03 }, color = "#f3c93c", glow = 0.8 } })
local things = require "models.things"
room:bind { m_AnimeItemCardKeyPrefab = node { name = "CardKeyAnime",
    group { rot = { 90, 0, 0 }, scale = 1.6, things.card_key_parts "r108_item_nezumi_medal" } } }

-- The shaft, seen from the car only while it rides: rings of lamps passing by.
local shaft = elevator:add(node { name = "Shaft", at = { 0, 0, 0.95 }, detail = 0.5, times(14, function(i)
    local y = 3 - i * 2.5
    return group { shadow = false,
        shape.box { size = { 0.05, 2.5, 3.6 }, on = { -1.6, y, 0 }, color = i % 2 == 0 and "#7b879b" or "#6a778f" },
        shape.box { size = { 0.08, 0.12, 3.6 }, at = { -1.55, y + 1.2, 0 }, color = "#fffbe8", glow = 1 },
        shape.box { size = { 3.2, 2.5, 0.05 }, on = { 0, y, 1.9 }, color = "#5b6478" },
    }
end) })
room:bind { m_Tenjo1fSotoObj = shaft }

room:bind { m_ElevatorSound = sound { sound.tone { freq = { 70, 90, 80 }, length = 7, harmonics = { 1, 0.5, 0.2 },
    tremolo = { 3, 0.2 } }, sound.bell { at = 6.8, pitch = 880 } } }

room:screen(150, { view = facing({ the.reader, left, right }, { pitch = 4, margin = 0.12 }), back = 400,
    once = { [event.elevator_started] = 153 },
    C.R108ShikakeCardReader { m_EventNo = event.elevator_started, m_ScreenNo = 152 },
    spot.tap(the.reader, "OnUseItemButton", { leads = 152 }) })
room:screen(152, { view = 150, cinema = true, on_arrive = { "UseCardkey", "StartingElevator" }, leads = 153 })
room:screen(153, { view = facing({ left, right, car }, { pitch = 2, margin = 0.1 }), pose = the.elevator_doors.opened,
    back = 400, on_arrive = the.elevator_doors.open, spot.go(car, 154) })
-- The eye stands 2 m over the car's floor, so that at the foot of the ride it looks over the hangar's floor.
local EYE = 2.0
local inside = camera { on = car, at = { -0.35, EYE, 0.55 }, look = { 0.5, 1.4, -0.6 }, fov = 62 }
room:screen(154, { view = inside, pose = the.elevator_doors.opened, back = 153,
    spot.go(the.car_panel, 155), spot.noise(car, "thump") })
room:screen(155, { view = 154, pose = the.elevator_doors.opened, cinema = true, on_arrive = "MoveDownElevator",
    leads = 600 })
-- Back up on the deck, the car stands open.
room:screen(821, { view = 153, pose = the.elevator_doors.opened, back = 400, spot.go(car, 154) })

-- The elevator's door in the hangar, at the foot of the shaft.
local below = room:add(node { name = "ElevatorBelow", at = { AT[1], H, AT[2] }, rot = { 0, YAW, 0 },
    shape.box { size = { 2.2, 12, 0.3 }, on = { 0, 0, 0.1 }, color = "#aeb8c8" },
    shape.box { size = { 1.5, 2.4, 0.05 }, on = { 0, 0, -0.06 }, color = "#9aa6b8", gloss = 0.5 },
    shape.box { size = { 0.04, 2.3, 0.06 }, on = { 0, 0.05, -0.08 }, color = the.TEAL, glow = 0.3 },
    shape.sphere { radius = 0.09, at = { 0, 2.6, -0.08 }, color = "#3f7fd0", glow = 0.9 } })
the.call_button = room:add(group { name = "CallButton", at = below:point { 1.05, 1.2, -0.08 }, rot = { 0, YAW, 0 },
    shape.box { size = { 0.2, 0.3, 0.04 }, color = "#2c3446" },
    shape.cone { radius = 0.05, height = 0.06, at = { 0, 0, -0.03 }, color = "#f3c93c", glow = 0.6 } })
the.elevator_below = below
room:screen(690, { view = facing({ below, the.call_button }, { pitch = 2, margin = 0.05 }), back = 600,
    spot.go(the.call_button, 691) })
room:screen(691, { view = camera { on = below, at = { 0.0, D + EYE - 32.5 - H, 1.15 },
    look = { 0.0, D + EYE - 32.5 - H - 0.4, -1 }, fov = 62 },
    cinema = true, on_arrive = "MoveUpElevator", leads = 821 })
