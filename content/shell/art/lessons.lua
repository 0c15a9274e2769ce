-- What the how-to-play pages show: a small room of the kit's furniture, and a few items.
local furniture = require "kit.furniture"
local interior = require "kit.interior"
local palette = require "kit.palette"
local props = require "kit.props"
local ui = require "kit.ui"

local lessons = { VIEW = { 344, 340 } }

local shell = interior.shell { from = { -4, -5 }, to = { 4, 2 }, height = 4, wainscot = "#7fa893",
    openings = { north = { { x = 1.7, width = 1, height = 2.1 } } } }
local door = shell.north:add(interior.door { at = { 1.7, 0, 0 }, color = palette.red })
local chest = shell.north:add(furniture.chest { at = { -1.6, 0, -0.3 } })
chest.top:add(props.table_lamp { at = { -0.22, 0, 0 } }, props.teapot { at = { 0.2, 0, 0 } })
shell.north:add(
    props.painting { at = { -0.8, 1.65, 0 }, picture = interior.landscape() },
    props.plant { at = { -2.5, 0, -0.35 } },
    furniture.chair { at = { -0.6, 0, -0.4 } },
    props.wall_clock { at = { 0.6, 1.75, 0 } },
    props.plant { at = { 2.75, 0, -0.35 }, seed = 4 })
local room = node { C.Lighting {}, shell }

local function view_of(x, y, distance, pose)
    local width, height = table.unpack(lessons.VIEW)
    local view = camera { at = { x, 1.5, 2 - distance }, look = { x, y, 2 }, fov = 55 }
    local photo = picture.scene(room, view, { size = { width * 2.5, height * 2.5 }, pose = pose })
    return ui.art.draw(width, height, ('<clipPath id="round"><rect width="%g" height="%g" rx="18"/></clipPath>')
        :format(width, height) .. svg.g { clip_path = "url(#round)", svg.embed(photo, 0, 0, width, height) },
        { density = 2.5 })
end

lessons.chest = view_of(-1.45, 0.85, 4.7)
lessons.door = view_of(1.55, 0.8, 5.9)
lessons.open_door = view_of(1.55, 0.8, 5.9, { [door.leaf] = { turn = { 0, -62, 0 } } })

local function hammer_handle()
    return group { gloss = 0.3,
        shape.capsule { from = { 0, -0.13, 0 }, to = { 0, 0.12, 0 }, radius = 0.015, color = palette.oak },
        shape.capsule { from = { 0, -0.13, 0 }, to = { 0, -0.04, 0 }, radius = 0.021, color = palette.red },
    }
end

local function hammer_head()
    return group { at = { 0, 0.095, 0 }, color = "#77828e", gloss = 0.7,
        shape.extrude { depth = 0.046, bevel = 0.005,
            outline = { { -0.05, -0.026 }, { 0.03, -0.026 }, { 0.09, -0.02 }, { 0.03, 0.026 }, { -0.05, 0.026 } } },
        shape.cylinder { from = { -0.082, 0, 0 }, to = { -0.05, 0, 0 }, radius = 0.032, bevel = 0.006 },
    }
end

local function item(model, roll)
    return picture.of(model, { size = 384, yaw = 12, pitch = 10, roll = roll })
end

local code = svg { size = { 120, 120 },
    svg.text { x = 60, y = 68, font_size = 50, font_family = "Noto Sans", font_weight = "bold", text_anchor = "middle",
        fill = palette.red, "372" },
    svg.path { d = "M18 84q42 7 84 0", fill = "none", stroke = palette.blue, stroke_width = 4 },
}

lessons.key = item(props.key {}, 40)
lessons.memo = item(props.memo { picture = code }, 8)
lessons.handle = item(hammer_handle(), 35)
lessons.head = item(hammer_head(), 15)
lessons.hammer = item(group { hammer_handle(), hammer_head() }, 35)

return lessons
