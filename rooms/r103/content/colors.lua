-- The room's palette: violet dusk, with pumpkin and candlelight against it.
local _ENV = require "kit.room.words"
return {
    wall = "#6557a8", wainscot = "#3f3a78", trim = "#b9aee0", floor = "#8a6470",
    plum = "#6e3f63", wood = "#8a5446", teal = "#3e8f94", night = "#1f2354",
    orange = "#f58a2e", gold = "#f7c95a", cream = "#fbf0da", pink = "#f08fb0", green = "#6fae55", ink = "#2b2340",
}
