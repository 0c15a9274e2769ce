-- The attache case, with the pink block and the book in it.
local _ENV = require "kit.room.words"
local animals = require "art.animals"

local FLAT = { 90, 0, 0 }

local function pocket_camera(at)
    local function lens(radius, length, tint)
        return shape.cylinder { radius = radius, height = length, at = { 0, 0.052, -0.025 }, rot = FLAT, color = tint }
    end
    return node { name = "ToyCamera", at = at, rot = { 0, -10, 0 }, gloss = 0.7,
        shape.box { size = { 0.15, 0.1, 0.05 }, on = { 0, 0, 0 }, bevel = 0.012, color = palette.cream },
        shape.box { size = { 0.152, 0.055, 0.052 }, on = { 0, 0.015, 0 }, bevel = 0.01, color = palette.teal },
        shape.cylinder { radius = 0.011, height = 0.012, on = { -0.048, 0.098, 0 }, color = palette.red },
        shape.box { size = { 0.026, 0.014, 0.004 }, at = { 0.052, 0.084, -0.025 }, bevel = 0, color = palette.ink },
        lens(0.037, 0.05, palette.steel.color), lens(0.027, 0.054, palette.ink), lens(0.012, 0.056, "#6f9fd8") }
end

-- The code lifts the book from this place, so the case lies round it.
local LEATHER, LINING = "#8a4a32", "#3f5f8f"
local lid = fixed.hinge { name = "CaseLid", at = { 0, 0.12, 0.2 }, group { at = { 0, 0, -0.2 },
    shape.extrude { outline = outline.rect(0.68, 0.4, 0.04), holes = { outline.rect(0.63, 0.35, 0.025) }, depth = 0.066,
        rot = FLAT, at = { 0, 0.033, 0 }, color = LEATHER },
    shape.box { size = { 0.68, 0.024, 0.4 }, on = { 0, 0.058, 0 }, bevel = 0.012, color = LEATHER, gloss = 0.3 },
    shape.box { size = { 0.63, 0.004, 0.35 }, on = { 0, 0.054, 0 }, bevel = 0, color = LINING },
    options.corners(0.63, 0.35, function(x, z)
        return shape.box { size = { 0.058, 0.03, 0.058 }, on = { x, 0.055, z }, bevel = 0.012,
            material = palette.brass }
    end) } }
local clasp = fixed.hinge { name = "CaseClasp", at = { 0, 0.035, -0.404 },
    shape.box { size = { 0.07, 0.07, 0.012 }, at = { 0, -0.03, 0 }, bevel = 0.005, material = palette.brass } }
lid.front:add(clasp.frame)
the.case = the.house:add(group { at = { -2.349, 0, 0.967 }, rot = { 0, 236.38, 0 }, lid.frame,
    node { name = "CaseLight", at = { 0, 0.7, -0.5 },
        C.PointLight { color = "#ffeccc", strength = 0.45, range = 1.6 } },
    shape.extrude { outline = outline.rect(0.68, 0.4, 0.04), holes = { outline.rect(0.63, 0.35, 0.025) }, depth = 0.118,
        rot = FLAT, at = { 0, 0.06, 0 }, color = LEATHER, gloss = 0.3 },
    shape.box { size = { 0.64, 0.07, 0.36 }, on = { 0, 0.002, 0 }, color = LINING },
    shape.box { size = { 0.24, 0.026, 0.29 }, on = { 0, 0.07, 0 }, bevel = 0.012, color = palette.cream },
    shape.tube { radius = 0.013, color = palette.walnut,
        path = { { -0.1, 0.05, -0.2 }, { -0.08, 0.03, -0.26 }, { 0.08, 0.03, -0.26 }, { 0.1, 0.05, -0.2 } } },
    })
local toy_camera = the.case:add(pocket_camera { -0.22, 0.072, -0.02 })
local pink = the.case:add(room:copy(item.pink_block,
    { name = "PinkBlock", at = { 0.235, 0.07, 0 }, rot = { 0, 8, 0 } }))

-- It lies on its back, and the picture on the edge of its pages is upright once the code has stood it up. The cover
-- puts the chick, the top of that tower, in the last of five slots: the tower's foot is the shelf's left.
local COVER = svg { size = { 170, 230 }, svg.rect { x = 10, y = 10, width = 150, height = 210, rx = 10, fill = "none",
    stroke = "#f4d27a", stroke_width = 4 }, svg.embed(animals.yellow.picture, 35, 24, 100, 100),
    options.times(5, function(i)
        return svg.rect { x = i * 29 - 11, y = 160, width = 23, height = 23, rx = 3, stroke = "#f4d27a",
            stroke_width = 4, fill = i == 5 and animals.yellow.color or "none" }
    end),
    [[<path d="M126 128L126 150M118 142L126 152L134 142" fill="none" stroke="#f4d27a" stroke-width="5"
    stroke-linecap="round" stroke-linejoin="round"/>]] }
local book = room:add(node { name = "r101_book", at = { -3.524, 0.194822, 1.451 }, rot = { 0, 56.38, 0 },
    group { scale = 1.5, rot = { 0, 180, 0 }, color = "#c8453f",
        shape.box { size = { 0.16, 0.058, 0.216 }, bevel = 0, color = palette.paper },
        both(function(side)
            return shape.box { size = { 0.17, 0.006, 0.23 }, at = { 0, side * 0.032, 0 }, bevel = 0.002 }
        end),
        shape.box { size = { 0.002, 0.016, 0.045 }, at = { 0.07, 0.012, -0.125 }, bevel = 0, color = "#f4d27a" },
        shape.box { size = { 0.014, 0.07, 0.23 }, at = { -0.082, 0, 0 }, bevel = 0.006 },
        shape.decal { picture = COVER, size = 0.165, at = { 0, 0.035, 0 }, rot = FLAT },
        group { rot = { 0, 0, -90 },
            shape.decal { picture = animals.tower, size = 0.058, at = { 0, 0.08, 0 }, rot = FLAT, glow = 0.3 } } } })
the.book, the.pink_block = book, pink

-- The animal on the edge of the pages that is so many from the bottom.
function the.in_book(number)
    return region { on = book, at = { -0.12, 0, (2.95 - number) * 0.059 }, size = { 0, 0.1, 0.05 } }
end

the.book_poses = {
    at_rest = { [book] = { at = book.at, rot = book.rot } },
    lifted = { [book] = { at = { -1.155, 1.446, 2.747 }, rot = { 44.389, 72.834, -7.775 } } },
    on_edge = { [book] = { at = { -0.721, 1.6, 2.984 }, rot = { 77.932, 62.072, -87.639 } } },
}

-- The clasp turns over before the lid.
local open = { [clasp] = { rot = { -90, 0, 0 } }, [lid] = { rot = { -160, 0, 0 } } }
room:bind { m_AttacheCaseLockObj = room:hinge_row(clasp, open), m_AttacheCaseFutaObj = room:hinge_row(lid, open),
    m_BookObj = book, m_BookAtRest = room:pose_row(book, the.book_poses.at_rest),
    m_BookLifted = room:pose_row(book, the.book_poses.lifted),
    m_BookOnEdge = room:pose_row(book, the.book_poses.on_edge) }

local shapes = lock.shapes { on = lid.front, at = { 0, 0.082, -0.2 }, rot = FLAT, answer = the.flowers, style = "brass",
    symbols = { "heart", "star", "diamond", "moon" }, labels = the.sprigs, motif = false,
    ok = { 0, -292 }, needs = event.plant_seen, sets = event.case_open, next = 581 }
room:screen(580, { view = shapes.view, back = 300, history = true, shapes })
room:screen(581, { view = 582, cinema = true, on_arrive = "OpenAttacheCaseFuta", leads = 582 })

-- The camera stands on the line along which the book rises, so that it comes to the player and fits in a photo.
room:screen(582, { view = camera { at = { 0.155, 1.386, 2.336 }, look = { -2.349, -0.08, 0.967 }, fov = 28 },
    back = 300, history = true, pose = { [lid] = open[lid] },
    spot.go(book, 583, { rect = { 0, 120, 240, 560 } }),
    spot.take(pink, item.pink_block, { sets = event.pink_taken, pad = 20 }),
    spot.noise(toy_camera, "click"),
})
-- The book held up is a view of its own, so that Back lays it in the case again before it leaves the case.
room:screen(583, { view = 582, back = 582, pose = { [lid] = open[lid] }, on_arrive = "MotiageruBook",
    on_leave = "SetInitPosBook", C.Screen583 {},
    spot.tap(book, "OnBookButton", { rect = { 0, 120, 240, 560 } }),
})
