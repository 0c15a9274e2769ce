local _ENV = require "kit.room.words"

local art = the.art
local palette = japan.palette

room:item(item.last_key, { model = props.key { color = "#e2b340", bow = outline.rounded(outline.star(5, 0.05, 0.026),
    0.004) }, roll = -35 })
room:item(item.padlock_key, { model = props.key { color = "#b8b8c0", bow = "square" }, roll = -35 })
room:item(item.box_key, { model = props.key { color = palette.vermilion, bow = "ring" }, roll = -35 })
room:item(item.box_key_found, { model = group {
    shape.box { size = { 0.16, 0.1, 0.004 }, color = "#d23a3a", at = { 0, 0, 0.01 } },
    group { at = { 0, 0.02, -0.01 }, rot = { 0, 0, -20 }, props.key { color = palette.vermilion, bow = "ring" } },
}, roll = 0 })

-- A match: a pale stick with a red head.
room:item(item.match, { model = group { rot = { 0, 0, 30 },
    shape.box { size = { 0.16, 0.012, 0.012 }, color = "#e8cc98" },
    shape.ellipsoid { size = { 0.026, 0.02, 0.02 }, at = { 0.085, 0, 0 }, color = "#c8302c" } }, roll = 10 })

-- A brass spyglass with a lens at its wide end.
room:item(item.scope, { model = group { rot = { 0, 0, 20 },
    shape.cylinder { radius = 0.022, from = { -0.12, 0, 0 }, to = { 0, 0, 0 }, color = "#c9a142", gloss = 0.7 },
    shape.cylinder { radius = 0.017, from = { 0, 0, 0 }, to = { 0.1, 0, 0 }, color = "#8b5a2b", gloss = 0.5 },
    shape.cylinder { radius = 0.026, from = { -0.13, 0, 0 }, to = { -0.115, 0, 0 }, color = "#e2c060" },
    shape.cylinder { radius = 0.018, from = { -0.1315, 0, 0 }, to = { -0.131, 0, 0 }, color = "#9fd0f0",
        gloss = 1 } }, roll = 20 })

-- The New Year envelope: red, with a gold knot.
local function envelope()
    return group {
        shape.box { size = { 0.1, 0.16, 0.01 }, color = "#d23a3a" },
        shape.box { size = { 0.1, 0.014, 0.012 }, at = { 0, 0.03, 0 }, color = "#e8c050" },
        shape.decal { picture = art.envelope_face, size = { 0.06, 0.096 }, at = { 0, -0.028, -0.006 } } }
end
room:item(item.envelope, { model = envelope(), roll = 0 })
room:item(item.banknote, { model = group {
    shape.box { size = { 0.2, 0.1, 0.002 }, color = "#efe6cc" },
    shape.decal { picture = art.banknote, size = { 0.196, 0.098 }, at = { 0, 0, -0.001 } } }, roll = 0,
    zoom = { at = { 0, 0, 0 }, rot = { 0, 0, 0 }, scale = 6.5 } })

-- A wooden mallet for the daruma otoshi.
function the.hammer_model()
    return group {
        shape.cylinder { radius = 0.022, height = 0.07, rot = { 90, 0, 0 }, color = "#c48f55" },
        shape.cylinder { radius = 0.007, from = { 0, 0, 0 }, to = { 0, -0.2, 0 }, color = "#8b5a2b" } }
end
room:item(item.hammer, { model = the.hammer_model(), roll = 30 })

-- A round rice cake, white and plump.
room:item(item.rice_cake, { model = group {
    shape.cylinder { radius = 0.045, height = 0.022, bevel = 0.01, color = "#fbf7ee", on = { 0, 0, 0 } } },
    pitch = 40 })
