-- The answer of each lock. Its clue, its unit and its answer pages are all made from this.
local _ENV = require "kit.room.words"
local codes = {}

-- Each planter, from the left, takes that many quarter turns to point at the mark of that number, counted from 0.
codes.planters = { marks = { "apple", "strawberry", "cookie", "lemon" }, turns = { 3, 1, 2 },
    colors = { "#d8483e", "#f6c443", "#3f6fc0" } }

-- The price of each dish, the dishes above the wheels, and the sets that the menu prices.
codes.prices = { cup = 3, donut = 5, cake = 7, croissant = 2 }
codes.wheels = { "cake", "cup", "croissant", "donut" }
codes.sets = { { "cup", "cup" }, { "cup", "donut" }, { "donut", "cake" }, { "cake", "croissant" } }

-- As the poster reads from the street.
codes.poster = { "cup_right", "pot_left", "bean", "pot_right" }

-- The counter box's buttons in reading order, as they are to be pressed.
codes.buttons = { 4, 1, 5, 3, 2, 6, 9, 8, 7 }

-- Eighths of a turn, clockwise from the star on the saucer.
codes.lamps = { turns = { 3, 0, 7, 2 }, colors = { "#d8483e", "#f6c443", "#3f6fc0", "#7cc47a" } }

codes.macarons = { colors = { pink = "#f28bab", yellow = "#f8dc62", green = "#5cae62", purple = "#6b4ba0" },
    keys = { "pink", "yellow", "green", "purple" }, order = { "green", "pink", "purple", "pink", "yellow", "green" } }

-- The lock's columns from the left.
codes.puddings = { toppings = { "cherry", "mint", "blueberry", "orange" }, tiers = { 3, 1, 4, 2 } }

-- Quarter turns clockwise, from a gap at the upper right.
codes.cakes = { turns = { 2, 3, 1, 2 }, colors = { "#f28bab", "#6a3f2a", "#f8dc62", "#6db56a" } }

-- The hours on the blackboard, from morning to evening. Spot 5 of the ring is twelve o'clock.
codes.hours = { 7, 9, 12, 2, 6 }
function codes.spot_of(hour) return (hour + 4) % 12 + 1 end

return codes
