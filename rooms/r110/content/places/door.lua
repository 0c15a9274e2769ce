-- The front door on the east wall, with the letter lock under its cover, the bookshelf that the first word's book
-- completes, and the rope-ladder locker that the first word opens onto.
local _ENV = require "kit.room.words"

local WOOD, DARK, CREAM = "#c48f55", "#7c4e2c", "#fbf1dc"
local front = the.opening.front

-- The door swings about its hinge, from -60 degrees shut to 50 open, as the code has it.
local hinge = room:add(node { name = "DoorHinge", at = the.code { 4.9, 0, front.at + front.width / 2 }, rot = { 0,
    -30, 0 } })
the.door = hinge:add(node { name = "FrontDoor", rot = { 0, -60, 0 }, group { scale = 1 / the.UNIT,
    shape.box { size = { front.width, front.height, 0.05 }, on = { front.width / 2, 0, 0 }, color = "#4d86b3" },
    shape.sphere { radius = 0.035, at = { front.width - 0.1, 1.0, -0.04 }, color = "#e2b340", gloss = 0.7 } } })
the.flash = the.house:add(node { name = "FlashRoom", active = false, at = { 5.4, 1.0, front.at },
    shape.box { size = { 0.1, 2.0, 1.0 }, color = "#ffffff", glow = 1 } })
the.locker = the.house:add(node { name = "NawaBashigoLocker", active = false, at = { 5.4, 0, front.at },
    shape.box { size = { 0.04, 2.0, 0.9 }, on = { 0.28, 0, 0 }, color = DARK },
    shape.box { size = { 0.6, 2.0, 0.04 }, on = { 0, 0, 0.45 }, color = DARK },
    shape.box { size = { 0.6, 2.0, 0.04 }, on = { 0, 0, -0.45 }, color = DARK },
    shape.box { size = { 0.6, 0.04, 0.9 }, on = { 0, 0, 0 }, color = DARK } })
the.ladder_in_locker = the.house:add(room:copy(item.rope_ladder, { name = "RopeLadder", at = { 5.2, 1.0, front.at },
    rot = { 0, -90, 0 }, scale = 2.5 }))
the.ladder_fixed = the.house:add(node { name = "SetItemNawaBashigo", active = false, at = { 1.4, 0.9, 4.72 },
    group { color = "#c9a66b", both(function(s)
        return shape.cylinder { radius = 0.015, from = { s * 0.18, 0, 0 }, to = { s * 0.18, -1.3, 0.2 } } end),
        times(6, function(i) return shape.box { size = { 0.4, 0.03, 0.04 }, at = { 0, -i * 0.2, i * 0.03 } } end) } })

-- The cover over the letters, which the last key opens, turning it up and over.
-- Its parent faces the room, so that the cover itself stands shut at no turn, as the code restores it.
local mount = room:add(node { name = "CoverMount", at = the.code { 4.85, 1.54, 0.15 }, rot = { 0, -90, 0 } })
the.cover = mount:add(node { name = "DoorShikakeCover",
    group { scale = 1 / the.UNIT, shape.box { size = { 0.54, 0.34, 0.03 }, at = { 0, -0.17, -0.05 }, color = WOOD },
        -- The brass plate of its lock, with a keyhole's round and slot.
        shape.box { size = { 0.07, 0.1, 0.01 }, at = { 0, -0.2, -0.07 }, color = "#e2b340", bevel = 0.003 },
        shape.cylinder { radius = 0.013, height = 0.006, rot = { 90, 0, 0 }, at = { 0, -0.187, -0.076 },
            color = "#33302f" },
        shape.box { size = { 0.01, 0.03, 0.006 }, at = { 0, -0.207, -0.076 }, color = "#33302f" } } })
the.keyhole = region { on = the.cover, at = { 0, -0.6, -0.2 }, size = { 0.6, 0.6, 0.3 } }
the.letter_plate = the.house:add(group { name = "LetterPlate", at = { 4.88, 1.25, 0.15 }, rot = { 0, 90, 0 },
    shape.box { size = { 0.5, 0.3, 0.02 }, on = { 0, -0.02, 0 }, color = CREAM } })
-- Under each wheel, as many dots as its place, as on the books' spines and the fireworks: the letter with one dot
-- goes first.
do
    local marks = {}
    for i = 1, 6 do
        for d = 1, i do
            marks[#marks + 1] = svg.circle { cx = 82 + (i - 1) * 67 + ((d - 1) % 3 - 1) * 14,
                cy = 18 + math.floor((d - 1) / 3) * 14, r = 5.5, fill = "#33302f" }
        end
    end
    the.letter_dots = the.house:add(group { at = { 4.875, 1.185, 0.15 }, rot = { 0, 90, 0 },
        shape.box { size = { 0.5, 0.075, 0.02 }, color = CREAM },
        shape.decal { picture = svg { size = { 500, 50 }, table.concat(marks) }, size = { 0.5, 0.05 },
            at = { 0, 0, -0.011 } } })
end

-- The bookshelf by the door: five books and a gap, each with a letter and its dots.
local function spine(letter, dots)
    local marks = {}
    for i = 1, dots do marks[#marks + 1] = svg.circle { cx = 20, cy = 150 - i * 14, r = 5, fill = "#33302f" } end
    return svg { size = { 40, 200 }, svg.rect { width = 40, height = 200, fill = "#fbf1dc" },
        svg.text { x = 20, y = 40, font_size = 30, text_anchor = "middle", fill = "#33302f", font_weight = "bold",
            letter }, table.concat(marks) }
end
local shelf = the.house:add(group { at = { 4.65, 0.8, 0.9 }, rot = { 0, 90, 0 },
    shape.box { size = { 0.9, 0.04, 0.3 }, on = { 0, 0, 0 }, color = WOOD } })
local order = { 4, 1, 6, 3, 2, 5 }
the.books = {}
for slot = 1, 6 do
    local place = order[slot]
    local letter = the.art.ladder_word:sub(place, place)
    local book = group { at = { -0.3 + (slot - 1) * 0.12, 0.04, 0 },
        shape.box { size = { 0.08, 0.3, 0.2 }, on = { 0, 0, 0 }, color = ({ "#d2475a", "#f07a9a", "#5aa36a",
            "#3d6fa8", "#6b4496", "#f08a34" })[slot] },
        shape.decal { picture = spine(letter, place), size = { 0.06, 0.28 }, at = { 0, 0.15, -0.101 } } }
    -- The book from the blue box goes in the gap, as blue as it is in the bar.
    if place == 3 then
        the.set_book = shelf:add(node { name = "SetItemBook", active = false, book })
    else
        shelf:add(book)
    end
end
-- The gap where the blue book goes reads as a place, not as a book: a pale mat on the board, and a dashed blue outline
-- of the book that is missing, in a clear space that the tap takes.
local BLUE = "#3a64a8"
the.book_gap = shelf:add(node { name = "BookGap", at = { -0.3 + 3 * 0.12, 0.04, 0 },
    shape.box { size = { 0.07, 0.28, 0.18 }, on = { 0, 0, 0 }, color = "#ffffff", alpha = 0.01, shadow = false },
    shape.box { size = { 0.08, 0.004, 0.18 }, on = { 0, 0, 0 }, color = "#fbf1dc", shadow = false },
    times(5, function(i)
        local y = 0.02 + (i - 1) * 0.055
        return both(function(side)
            return shape.box { size = { 0.006, 0.03, 0.006 }, on = { side * 0.035, y, 0 }, color = BLUE,
                shadow = false }
        end)
    end),
    shape.box { size = { 0.025, 0.006, 0.006 }, on = { -0.022, 0.275, 0 }, color = BLUE, shadow = false },
    shape.box { size = { 0.025, 0.006, 0.006 }, on = { 0.022, 0.275, 0 }, color = BLUE, shadow = false } })
the.shelf = shelf
