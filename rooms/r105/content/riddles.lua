-- What opens each lock. The clues, the locks and the answer pages are all made from these.
local riddles = {}

-- The icing of the four donuts on the poster, left to right, is the hatch's colours.
riddles.icing = { "pink", "yellow", "sky", "brown" }
riddles.icing_colors = { pink = "#f08fb4", yellow = "#f6d54a", sky = "#8fd0f0", brown = "#7a4524" }

-- The blackboard pairs a picture with a letter; the memo lists the pictures in order.
riddles.board = { { "cup", "R" }, { "egg", "O" }, { "star", "S" }, { "donut", "E" }, { "heart", "A" },
    { "moon", "N" } }
riddles.memo = { "cup", "egg", "star", "donut" }
riddles.letters = ""
for _, picture in ipairs(riddles.memo) do
    for _, pair in ipairs(riddles.board) do
        if pair[1] == picture then riddles.letters = riddles.letters .. pair[2] end
    end
end

-- The card in the box points down, down, up, up and down: each switch tilts the way of the arrow over it.
riddles.switches = "DDUUD"

-- The cookies on the tray, by the count of their sprinkles, one to four, give the fridge's shapes in that order.
riddles.cookies = { { "star", dots = 3 }, { "heart", dots = 1 }, { "moon", dots = 4 }, { "flower", dots = 2 } }
riddles.fridge = {}
for _, cookie in ipairs(riddles.cookies) do riddles.fridge[cookie.dots] = cookie[1] end

-- The tower on the poster, from the top down, is the order of the donut buttons.
riddles.donut_colors = { "#f08fb4", "#f6d54a", "#8fd0f0", "#7a4524", "#fbf3e4" }
riddles.tower = { 3, 1, 5, 2, 4 }

-- The stacks behind the board's flap: how many donuts each gauge shows.
riddles.stacks = { 2, 5, 1, 4 }

-- Each shape counts its corners; each column of the card adds its shapes into one digit.
riddles.sums = { { "triangle", "square" }, { "square", "square" }, { "triangle", "triangle" } }
riddles.corners = { triangle = 3, square = 4 }
riddles.digits = ""
for _, column in ipairs(riddles.sums) do
    local sum = 0
    for _, form in ipairs(column) do sum = sum + riddles.corners[form] end
    riddles.digits = riddles.digits .. sum
end

-- The donut machine makes these sizes, in this order.
riddles.sizes = { "M", "L", "S", "S", "M", "L" }

-- The card's clocks point, each with one hand, at letters of the shop's clock.
riddles.clock_letters = { "D", "O", "N", "U", "T", "S", "B", "A", "K", "E", "R", "Y" }
riddles.hands = { 5, 10, 3 }
riddles.clock = ""
for _, hour in ipairs(riddles.hands) do riddles.clock = riddles.clock .. riddles.clock_letters[hour] end

-- The present box's faces: lamp n lights the places of picture n.
riddles.faces = { "star", "heart", "moon" }
riddles.present = { 1, 2, 3, 3, 1, 3, 2, 2 }

-- The snowman's balls, large, middle and small, wear so many coal buttons.
riddles.snowman = { 4, 2, 6 }

return riddles
