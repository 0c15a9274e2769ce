local _ENV = require "kit.room.words"

local brass = { color = "#e2b340", gloss = 0.7 }

-- The key lies along x, with its bow to the left.
local function bow()
    return group { material = brass,
        shape.torus { radius = 0.03, thickness = 0.014, rot = { 90, 0, 0 }, at = { -0.07, 0, 0 } },
        shape.cylinder { radius = 0.01, from = { -0.04, 0, 0 }, to = { -0.015, 0, 0 } },
    }
end

local function blade()
    return group { material = brass,
        shape.cylinder { radius = 0.007, from = { -0.02, 0, 0 }, to = { 0.1, 0, 0 } },
        shape.box { size = { 0.012, 0.03, 0.008 }, at = { 0.088, -0.016, 0 } },
        shape.box { size = { 0.012, 0.022, 0.008 }, at = { 0.066, -0.012, 0 } },
    }
end

room:item(item.tin, { pitch = 35, model = group { gloss = 0.5,
    shape.cylinder { radius = 0.08, height = 0.05, on = { 0, 0, 0 }, color = "#4b9b8b" },
    shape.cylinder { radius = 0.084, height = 0.02, on = { 0, 0.045, 0 }, color = "#dd6a55" },
    shape.extrude { outline = outline.star(5, 0.05, 0.024), depth = 0.004, rot = { 90, 0, 0 }, at = { 0, 0.066, 0 },
        color = "#fff2c8" },
} })
room:item(item.honey, { model = group {
    shape.lathe { profile = { { 0.05, 0 }, { 0.078, 0.05 }, { 0.074, 0.1 }, { 0.052, 0.135 } }, smooth = true,
        color = "#f0a526", gloss = 0.8 },
    shape.cylinder { radius = 0.06, height = 0.028, on = { 0, 0.13, 0 }, color = "#c8493f" },
    shape.extrude { outline = outline.polygon(6, 0.034), depth = 0.012, at = { 0, 0.066, -0.076 }, color = "#fff2c8" },
} })
room:item(item.bow, { model = bow(), roll = 40 })
room:item(item.blade, { model = blade(), roll = 40 })
room:item(item.key, { model = group { bow(), blade() }, roll = 40 })
