-- The station's fourteen items.
local _ENV = require "kit.room.words"
local things = require "models.things"

room:item(item.ball1, { model = things.planet(2), pitch = 15 })
room:item(item.ball2, { model = things.planet(3), pitch = 15 })
room:item(item.ball3, { model = things.planet(4), pitch = 15 })
room:item(item.card_key, { model = things.card_key { medal = "Medal" }, pitch = 10 })
room:item(item.bare_card_key, { model = things.card_key {}, pitch = 10 })
room:item(item.medal, { model = things.medal(), pitch = 10 })
room:item(item.switch_key, { model = props.key { color = "#f08a24" }, roll = 40 })
room:item(item.machine_part, { pitch = 35, model = group {
    shape.cylinder { radius = 0.06, height = 0.03, on = { 0, 0, 0 }, color = "#8d99ab", gloss = 0.6 },
    shape.cylinder { radius = 0.045, height = 0.03, on = { 0, 0.03, 0 }, color = "#e14d3c", gloss = 0.7 },
    shape.extrude { outline = outline.polygon(3, 0.022), depth = 0.004, rot = { 90, 0, 0 }, at = { 0, 0.062, 0 },
        color = "#fff" },
} })
room:item(item.cat, { model = things.cat(), pitch = 10 })
room:item(item.donut, { model = things.donut(nil, 2), pitch = 40 })
room:item(item.chip, { model = things.chip(0), pitch = 45 })
room:item(item.dummy_chip1, { model = things.chip(1), pitch = 45 })
room:item(item.dummy_chip2, { model = things.chip(2), pitch = 45 })
room:item(item.dummy_chip3, { model = things.chip(3), pitch = 45 })
