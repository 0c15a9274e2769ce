-- Every code of the room, written once, and the pictures that give them.
local _ENV = require "kit.room.words"
local art = {}
the.art = art

art.INK, art.STEEL, art.COPPER, art.TEAL = "#2b3440", "#9fb0bd", "#c87a45", "#3a9d9a"
art.PURPLE, art.SKY = "#6d56bc", "#8dd2e7"

-- The five flasks on the rack: the second and third hang upside down, as those switches stand.
art.switches = { 0, 1, 1, 0, 0 }
-- The doctor's badges, left to right.
art.shapes = { "star", "drop", "moon", "heart" }
-- The bolts, turned 1, 3, 2 and 4 times: the book's first page shows four bolts with that many rings.
art.bolts = { 1, 3, 2, 4 }
-- The box's twenty buttons, from 0: lit on the left half, lit on the right half.
art.box_left, art.box_right = { 1, 3, 4, 6, 7, 8 }, { 10, 12, 14, 17, 18, 19 }
-- The shelf's ten buttons in their order, as the cells under the microscope are joined.
art.drawers = { 7, 6, 1, 2, 8, 4, 10, 5, 9, 3 }
-- The letters that the clock shows once it is shorted.
art.letters = "VOLT"
-- On each valve's gauge, how many needles stop on their red marks: valves 1 to 4.
art.gauges = { 3, 5, 1, 4 }
-- The two capsules' lamps, pressed in the order of the two cards on the crane.
art.capsule1, art.capsule2 = { 2, 5, 1, 4, 3 }, { 4, 1, 3, 5, 2 }
-- The beakers' levels, as the test tube's layers show them.
art.beakers = { 1, 3, 4, 2, 0 }
-- The flask's rings: marks at eight places round, as the picture on the flask's label shows them.
art.rings = { 4, 1, 6, 6 }

function art.box_grid(lit, first, tint)
    local marks = {}
    for i = 0, 9 do
        local on = false
        for _, b in ipairs(lit) do if b == first + i then on = true end end
        local x, y = 24 + (i % 5) * 38, 28 + math.floor(i / 5) * 44
        marks[#marks + 1] = svg.circle { cx = x, cy = y, r = 14, fill = on and tint or "#ffffff",
            stroke = art.INK, stroke_width = 4 }
    end
    return marks
end

return art
