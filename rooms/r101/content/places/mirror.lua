-- The mirror. Tilted, it shows the stickers under the shelf above it, which open the fridge.
local _ENV = require "kit.room.words"
local fruit = require "art.fruit"

local stand = the.wall.east:add(furniture.chest { name = "MirrorChest", at = { 0.42, 0, -0.265 },
    size = { 0.66, 0.7, 0.42 }, drawers = 2, color = "#e9b9a4" })
local reflection = node { name = "Reflection",
    shape.decal { picture = fruit.reflection, size = 0.42, at = { 0, 0, -0.012 }, glow = 0.35 } }
local mirror = fixed.hinge { name = "Mirror", at = { 0, 0.34, 0 }, rot = { -8, 0, 0 }, reflection,
    shape.extrude { outline = outline.rect(0.48, 0.57, 0.07), holes = { outline.rect(0.41, 0.5, 0.045) }, depth = 0.04,
        bevel = 0.012, color = palette.honey, gloss = 0.4 },
    shape.box { size = { 0.43, 0.52, 0.02 }, gradient = { "#9cc4d6", "#dff0f4" }, gloss = 0.9, glow = 0.25 },
    shape.decal { size = 0.4, at = { 0, 0, -0.01 }, picture = svg { size = { 100, 120 },
        [[<path d="M4 52L52 4H70L4 70zM44 116L96 64V72L52 116z" fill="#fff" opacity="0.6"/>]] } } }
the.mirror = stand.top:add(group { color = palette.honey, mirror.frame, options.both(function(side) return {
    shape.box { size = { 0.05, 0.03, 0.24 }, on = { side * 0.27, 0, 0 }, bevel = 0.012 },
    shape.cylinder { radius = 0.02, top = 0.014, height = 0.35, on = { side * 0.27, 0, 0 } },
    shape.capsule { radius = 0.02, from = { side * 0.25, 0.34, 0 }, to = { side * 0.3, 0.34, 0 },
        material = palette.brass },
} end) })

-- Where a sticker is seen on the glass.
function the.in_mirror(sticker)
    return region { on = reflection, at = vec(120 - sticker.x, 145 - sticker.y, 0) * (0.42 / 240),
        size = { 0.14, 0.14, 0 } }
end

the.mirror_drawers = stand.drawer
the.mirror_tilted = { [mirror] = { rot = { -60, 0, 0 } } }
the.mirror_shelf = the.wall.east:add(furniture.wall_shelf { at = { 0.42, 1.72, 0 }, width = 0.72, depth = 0.34,
    shape.decal { picture = fruit.stickers, size = 0.26, at = { 0, -0.036, -0.17 }, rot = { -90, 0, 0 } } })

room:bind { m_MirrorObj = mirror, m_MirrorReflectionObj = reflection }

room:screen(180, { view = facing(the.mirror, { pitch = 14, margin = 0.2 }), back = 700, glide = true,
    spot.go(mirror, 181),
})
room:screen(181, { view = 180, cinema = true, leads = 183,
    on_arrive = { "TurnMirror", send("AudioMixerController", "PlayOpenHirakidoSound") } })
room:screen(183, { view = facing(the.mirror, { pitch = 42, margin = 0.02 }), pose = the.mirror_tilted, back = 700,
    glide = true })
