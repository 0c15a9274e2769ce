local _ENV = require "kit.room.words"
local animals = require "art.animals"
local garden = require "art.garden"
local memo = require "art.memo"

local FACE_ON = { 90, 0, 0 }

room:item(item.key, { model = props.key { bow = "star" }, roll = -40 })
room:item(item.cheese, { model = props.cheese {}, pitch = 30 })
room:item(item.screwdriver, { model = props.screwdriver {}, roll = -40 })
room:item(item.memo, { model = props.memo { size = { 0.16, 0.24 }, picture = memo.picture }, yaw = 4, pitch = 4 })

-- A zipper's slider, with its pull hanging down.
room:item(item.slider, { yaw = 15, pitch = 10, roll = 15, model = group { material = palette.brass, detail = 2,
    shape.extrude { depth = 0.012, bevel = 0.003, outline = outline.rounded({ { -0.019, 0.018 }, { 0.019, 0.018 },
        { 0.019, 0.002 }, { 0.011, -0.018 }, { -0.011, -0.018 }, { -0.019, 0.002 } }, 0.004) },
    shape.box { size = { 0.007, 0.024, 0.012 }, at = { 0, 0, -0.011 }, bevel = 0.003 },
    shape.extrude { outline = outline.rect(0.025, 0.062, 0.008), depth = 0.004, at = { 0, -0.026, -0.011 },
        color = "#f4d27a", holes = { outline.moved(outline.rect(0.013, 0.016, 0.003), 0, 0.017),
            outline.moved(outline.heart(0.016), 0, -0.017) } },
} })

-- One of the picture's two buttons, with the creature that it calls up.
function the.push_button(tint, creature)
    return group { detail = 1.5,
        shape.cylinder { radius = 0.062, height = 0.04, bevel = 0.012, rot = FACE_ON, color = tint, gloss = 0.6 },
        shape.cylinder { radius = 0.047, height = 0.042, bevel = 0.002, rot = FACE_ON, color = palette.paper },
        shape.decal { picture = creature, size = 0.08, at = { 0, 0, -0.021 } } }
end

-- Its back has the three pins that its socket has holes for.
function the.pins(make)
    return times(3, function(i) return make(vec(0, 0.047, 0):turned { 0, 0, i * 120 }) end)
end

room:item(item.button, { model = group { node { name = "item_buttonObj", the.push_button("#4f97fa", garden.bee),
    the.pins(function(at)
        return shape.capsule { from = at, to = at + vec(0, 0, 0.034), radius = 0.006, material = palette.brass }
    end) } } })

-- Rolled up, with its crook at the top.
room:item(item.umbrella, { yaw = 0, pitch = 0, roll = -42, model = group {
    shape.lathe { sides = 8, color = "#e2574c", gloss = 0.3,
        profile = { { 0.008, -0.36 }, { 0.032, -0.12 }, { 0.042, 0.06 }, { 0.036, 0.1 }, { 0.05, 0.2 },
            { 0.008, 0.17 } } },
    shape.cylinder { radius = 0.041, height = 0.028, at = { 0, 0.085, 0 }, color = palette.cream },
    shape.cylinder { radius = 0.007, height = 0.72, at = { 0, -0.06, 0 }, material = palette.brass },
    shape.tube { radius = 0.014, color = palette.honey, gloss = 0.5, path = { { 0, 0.27, 0 }, { 0, 0.37, 0 },
        { 0.02, 0.415, 0 }, { 0.06, 0.425, 0 }, { 0.095, 0.395, 0 }, { 0.098, 0.35, 0 } } },
} })

function the.cog(radius, material)
    local holes = times(4, function(i)
        local at = vec(0.45, 0, 0):turned { 0, 0, i * 90 }
        return outline.moved(outline.circle(0.15), at.x, at.y)
    end)
    return group { scale = radius, material = material,
        shape.extrude { outline = memo.COG, depth = 0.22, bevel = 0.03, detail = 0.2,
            holes = { outline.circle(0.14), table.unpack(holes) } } }
end
room:item(item.cog, { model = group { the.cog(0.055, { color = "#f2bd3c", gloss = 0.8, glow = 0.15 }) } })

-- Its jaws are at the origin.
room:item(item.wrench, { roll = -45, yaw = 10, pitch = 10, model = group { material = palette.steel, detail = 1.5,
    shape.extrude { depth = 0.012, bevel = 0.003, outline = outline.path(
        "M-19-36V4L0 14L19 4V-36A42 42 0 0 1 15 40V170A24 24 0 1 1-15 170V40A42 42 0 0 1-19-36z", 0.082),
        at = { 0, -0.088, 0 } },
    shape.box { size = { 0.036, 0.1, 0.018 }, at = { 0, -0.105, 0 }, bevel = 0.007, color = palette.blue, gloss = 0.3 },
} })

local function stars(count)
    local places = ({ { 5 }, { 3, 7 }, { 3, 5, 7 }, { 1, 3, 7, 9 }, { 1, 3, 5, 7, 9 } })[count]
    return svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 10, fill = "#39406e" },
        table.concat(times(count, function(i)
            return svg.path { d = svg.outline(outline.star(5, 18, 8.5)), fill = "#fff3b8",
                transform = ("translate(%d %d)"):format(23 + (places[i] - 1) % 3 * 27, 24 + (places[i] - 1) // 3 * 27) }
        end)) }
end

-- A toy block, which is a box with stars inside its lid. It faces +z, as the code's lid angles ask.
function the.block(animal, placing)
    local lid = node { name = ("item_tsumiki_%s_futa"):format(animal.name), at = { 0, 0.088, -0.048 },
        shape.box { size = { 0.1, 0.014, 0.1 }, on = { 0, 0, 0.048 }, bevel = 0.005,
            color = color(animal.color):lighter(0.15) },
        shape.decal { picture = stars(animal.stars), size = 0.086, at = { 0, 0, 0.05 }, rot = { -90, 0, 180 } } }
    local block = node { lid, color = animal.color, gloss = 0.3,
        shape.extrude { outline = outline.rect(0.098, 0.098, 0.008), holes = { outline.rect(0.08, 0.08, 0.004) },
            depth = 0.088, bevel = 0.003, rot = FACE_ON, at = { 0, 0.044, 0 } },
        shape.box { size = { 0.085, 0.05, 0.085 }, on = { 0, 0.002, 0 }, color = color(animal.color):darker(0.25) },
        shape.decal { picture = animal.picture, size = 0.078, at = { 0, 0.044, 0.049 }, rot = { 0, 180, 0 } } }
    block.lid = lid
    return block:set(placing)
end

for _, colour in ipairs { "brown", "blue", "pink", "green" } do
    room:item(item[colour .. "_block"],
        { model = group { the.block(animals[colour], { name = "Block", rot = { 0, 180, 0 } }) } })
end
