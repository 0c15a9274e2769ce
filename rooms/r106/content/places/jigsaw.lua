-- The framed photo on the east wall with three pieces missing. Whole, it burns away into a picture of the cabin at
-- night, and the cubby under it opens on the tablet.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local east = the.wall.east

local Z, Y = -0.3, 1.52
local PHOTO = { 0.32, 0.24 }
-- Where each piece's middle lies on the photo, and how much larger than the item it shows there.
local PLACES = { { -0.0933, 0.0267 }, { 0.0133, 0.0267 }, { 0.12, 0.0267 } }
local GROWN = 1.905

-- Each gap has the outline of its piece, as large as the piece set in it: the outline is 94 units wide on a piece
-- 0.07 m wide, centred on its bounds, and a piece's picture is centred on its place.
local OUTLINE_SCALE = GROWN * 0.07 / 94 / (PHOTO[1] / 240)
local gaps = svg { size = { 240, 180 }, density = 2, svg.embed(clues.photo, 0, 0, 240, 180),
    table.concat(times(3, function(i)
        return ('<path transform="translate(%g %g) scale(%g) translate(-7 7)" d="%s" fill="#3b2a1e" '
            .. 'opacity="0.85"/>'):format((i - 1) * 80 + 50, 70, OUTLINE_SCALE, the.piece_outline)
    end)) }

local frame = the.stand(room.mechanisms, "ShikakeJigsaw", { 2.7 - 0.03, Y, Z }, 90)
frame:add(group { color = "#6e4325",
    shape.extrude { outline = outline.rect(PHOTO[1] + 0.08, PHOTO[2] + 0.08, 0.01), holes = { outline.rect(PHOTO[1],
        PHOTO[2]) },
        depth = 0.03, bevel = 0.006 },
    shape.box { size = { PHOTO[1] + 0.02, PHOTO[2] + 0.02, 0.01 }, at = { 0, 0, 0.01 }, color = "#3b2a1e" } })
local photo = frame:add(node { name = "PhotoJigsaw", shape.plane { size = PHOTO, picture = gaps, at = { 0, 0,
    -0.001 } } })
-- It glints once the burn is over.
local picture = frame:add(node { name = "PhotoPicture", active = false,
    shape.plane { size = PHOTO, picture = clues.cabin, at = { 0, 0, -0.001 }, glow = 0.2 },
    effects.sparkle { at = { 0, 0, -0.05 }, scale = 0.8, delay = 3 } })
local burning = frame:add(node { name = "PhotoPictureMoeru", active = false, renderer = { castsShadow = false },
    shape.plane { size = PHOTO, picture = clues.photo, at = { 0, 0, -0.004 } } })
local set = times(3, function(i)
    return frame:add(node { name = "SetJigsaw" .. i, active = false, at = { PLACES[i][1], PLACES[i][2], -0.006 },
        scale = GROWN, room:copy(i == 1 and item.jigsaw1 or i == 2 and item.jigsaw2 or item.jigsaw3, {}) })
end)
local burn = sound { sound.whoosh { length = 1.2, gain = 0.6 }, sound.scatter { count = 30, length = 2.8, seed = 3,
    function(r, place) return sound.pulses { at = place, freq = r(40, 90), length = r(0.02, 0.06), jitter = 1,
        gain = r(0.2, 0.5), highpass = 1200 } end } }
frame:add(C.AudioSource { clip = burn }, C.R106ShikakeJigsaw { m_PhotoJigsawObj = photo, m_SetItemJigsaw1Obj = set[1],
    m_SetItemJigsaw2Obj = set[2], m_SetItemJigsaw3Obj = set[3], m_PhotoPictureObj = picture,
    m_PhotoPictureMoeruObj = burning })
the.jigsaw = frame
the.jigsaw_places = times(3, function(i)
    return region { on = photo, at = { PLACES[i][1], PLACES[i][2], -0.01 }, size = { 0.1, 0.1, 0 } }
end)
the.jigsaw_picture = picture

-- The cubby under the frame, whose little door opens once the picture is whole.
local cubby = east:add(group { at = { -Z, 1.0, -0.16 } })
cubby:add(the.open_front({ 0.42, 0.26, 0.3 }, "#8a5630"))
local leaf = cubby:add(node { name = "CubbyDoor", at = { -0.19, 0.02, -0.155 },
    shape.box { size = { 0.38, 0.22, 0.02 }, on = { 0.19, 0, -0.01 }, color = "#9a6236", bevel = 0.006 },
    shape.sphere { radius = 0.014, at = { 0.34, 0.11, -0.025 }, material = palette.brass },
    shape.decal { picture = svg { size = { 100, 100 }, [[<rect x="8" y="8" width="84" height="84" rx="10"
        fill="#6e4325" stroke="#f6d58a" stroke-width="5"/><path d="M30 66L44 46L54 58L62 48L74 66Z"
            fill="#f6d58a"/>]] },
        size = 0.1, at = { 0.19, 0.11, -0.021 } } })
the.cubby_door = room:door(leaf, { turn = { 0, -100, 0 }, open_once = event.jigsaw_complete })
the.tablet = cubby:add(room:copy(item.tablet, { name = "Tablet", at = { 0, 0.03, 0 }, rot = { 80, 0, 0 } }))
the.cubby = cubby

local frame_view = facing(frame, { pitch = 8, margin = 0.25, fov = 46 })
room:screen(715, { view = frame_view, back = 600, C.R106ShikakeJigsawScreen {},
    once = { [event.jigsaw_complete] = 718 },
    times(3, function(i)
        return spot.tap(the.jigsaw_places[i], "OnJigsawButton" .. i, { pad = 10 })
    end) })
room:screen(717, { view = 715, cinema = true, on_arrive = send(frame, "ChangeJigsawToPicture"), leads = 718 })
room:screen(718, { view = facing({ frame, cubby }, { pitch = 10, margin = 0.15, fov = 46 }),
    back = 600, pose = { the.cubby_door.opened, { [picture] = { active = true }, [photo] = { active = false } } },
    glide = 0.5, on_arrive = the.cubby_door.open,
    spot.take(the.tablet, item.tablet, { sets = event.tablet_taken }) })
