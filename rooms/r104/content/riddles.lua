-- What opens each lock. The clues, the locks and the answer pages are all made from these.
local _ENV = require "kit.room.words"
local riddles = {}

-- The buttons that are lit, in reading order, draw N, U and T.
riddles.daruma = {
    Blue = { color = "#3b4fb8", lit = "101111101", walk = { 7, 4, 1, 5, 9, 6, 3 } },
    Red = { color = "#d52035", lit = "101101111", halves = { { 1, 4, 7, 8 }, { 3, 6, 9 } } },
    Green = { color = "#3f8f58", lit = "111010010" },
}

-- The corner of the chip panel, as { x, y }, where each flower belongs. The fourth is there from the start.
riddles.corners = { { -1, 1 }, { 1, -1 }, { -1, -1 }, { 1, 1 } }

-- Each column is as high as there are dumplings of its colour.
riddles.dango_colors = { "#f58fb0", "#fbf6ea", "#6fb04f", "#8a4a24" }
riddles.skewers = { { 2, 3, 1 }, { 3, 2 }, { 4, 2, 3 }, { 1, 2 } }
riddles.heights = { 0, 0, 0, 0 }
for _, skewer in ipairs(riddles.skewers) do
    for _, tint in ipairs(skewer) do riddles.heights[tint] = riddles.heights[tint] + 1 end
end

-- Each dial's fish points as the cake on the napkin of its colour does, in quarter turns clockwise from the top.
riddles.dials = { { color = "#7a4fb0", turn = 3 }, { color = "#f7e05a", turn = 2 }, { color = "#7cc8ee", turn = 3 },
    { color = "#d8403a", turn = 1 } }

-- The targets that the five shuriken hit, in turn.
riddles.letters = "KOBAN"

-- Each die shows the points of the shuriken whose hollow is the size of its ring; 1 is the smallest.
riddles.dice = { { size = 3, points = 3 }, { size = 1, points = 4 }, { size = 4, points = 6 },
    { size = 2, points = 5 } }

-- The digits on each leaf's lobes, from left to right, and the lobe that each wheel asks for.
riddles.leaves = { yellow = { color = "#f6c638", 5, 2, 8, 3, 7 }, red = { color = "#dc4632", 4, 7, 1, 5, 2 } }
riddles.lobes = { { "red", 2 }, { "yellow", 4 }, { "yellow", 1 }, { "red", 5 } }
riddles.digits = ""
for _, lobe in ipairs(riddles.lobes) do riddles.digits = riddles.digits .. riddles.leaves[lobe[1]][lobe[2]] end

-- The memo lists forms, the fan pairs each form with a subject, and the scroll has that on one side of its waterfall.
riddles.subjects = { { "crane", form = "circle", side = "L" }, { "moon", form = "triangle", side = "R" },
    { "pine", form = "square", side = "L" }, { "carp", form = "star", side = "R" } }
riddles.memo = { 2, 1, 4, 3, 1, 2, 3 }
riddles.presses = ""
for _, subject in ipairs(riddles.memo) do riddles.presses = riddles.presses .. riddles.subjects[subject].side end

-- The coins of each pile. The tea tells the least, and how the others are made of it.
riddles.piles = { { "blossom", coins = 4 }, { "mountain", coins = 3 }, { "mallet", coins = 1 } }

return riddles
