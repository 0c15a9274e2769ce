-- What furniture is put together from; rooms can build their own with these too.
local options = require "kit.options"
local palette = require "kit.palette"
local both = options.both

local parts = { BOARD = 0.03 }

function parts.leg(x, z, height, tint, radius)
    radius = radius or 0.03
    return shape.cylinder { on = { x, 0, z }, height = height, radius = radius * 0.62, top = radius, color = tint }
end

function parts.knob(x, y, z)
    return shape.lathe { at = { x, y, z }, rot = { -90, 0, 0 }, smooth = true, material = palette.brass, detail = 0.7,
        profile = { { 0.011, 0 }, { 0.009, 0.015 }, { 0.022, 0.028 }, { 0.015, 0.042 }, { 0, 0.045 } } }
end

-- A box that is open at the front, standing on `y`, with shelves that part it into `rows`.
function parts.carcass(w, h, d, y, tint, rows)
    local board = parts.BOARD
    return group { at = { 0, y, 0 }, color = tint, gloss = 0.15,
        shape.box { size = { w - board, h, board }, on = { 0, 0, (d - board) / 2 }, color = color(tint):darker(0.1) },
        both(function(side) return shape.box { size = { board, h, d }, on = { side * (w - board) / 2, 0, 0 } } end),
        options.times(rows + 1, function(i)
            return shape.box { size = { w - board, board, d - 0.004 }, on = { 0, (h - board) * (i - 1) / rows, 0 } }
        end) }
end

-- A drawer whose origin is the middle of its front's face. `inside` is a place on its floor.
function parts.drawer(o)
    local w, h, d = table.unpack(o.size)
    local inside = group { at = { 0, -h / 2 + 0.032, d * 0.42 } }
    local drawer = node { name = o.name, at = o.at, inside,
        shape.box { size = { w, h, 0.03 }, at = { 0, 0, 0.015 }, bevel = 0.01, color = o.color, gloss = 0.2 },
        group { color = color(o.color):lighter(0.3), at = { 0, -h / 2 + 0.02, d / 2 + 0.01 },
            shape.box { size = { w - 0.05, 0.012, d - 0.02 }, on = { 0, 0, 0 }, bevel = 0, color = o.lining },
            shape.box { size = { w - 0.05, h - 0.05, 0.014 }, on = { 0, 0, d / 2 - 0.017 }, bevel = 0 },
            both(function(side)
                return shape.box { size = { 0.014, h - 0.05, d - 0.02 }, on = { side * (w / 2 - 0.03), 0, 0 },
                    bevel = 0 }
            end) },
        o.knobs == 1 and parts.knob(0, 0, 0),
        o.knobs == 2 and both(function(side) return parts.knob(side * w * 0.3, 0, 0) end) }
    drawer.inside = inside
    drawer.pulled = { 0, 0, -d * 0.78 }
    return drawer
end

-- A cupboard door whose origin is at its hinge, half way up. `side` is 1 for a hinge on the left, -1 on the right.
-- `face` is the middle of its front, and `opened` the turn that opens it.
function parts.door(o)
    local w, h, side = o.size[1], o.size[2], o.side
    local face = group { at = { side * w / 2, 0, -0.036 } }
    local door = node { name = o.name, at = o.at, face, gloss = 0.2,
        shape.box { size = { w, h, 0.028 }, at = { side * w / 2, 0, -0.014 }, bevel = 0.008, color = o.color },
        shape.box { size = { w - 0.12, h - 0.12, 0.02 }, at = { side * w / 2, 0, -0.026 }, bevel = 0.008,
            color = color(o.color):lighter(0.12) },
        o.knob ~= false and parts.knob(side * (w - 0.032), 0, -0.028) }
    door.face = face
    door.opened = { 0, side * 105, 0 }
    return door
end

-- A box that is open at the top, standing on y = 0: walls of `tint`, filled with `lining` to over half its height.
function parts.open_box(size, tint, lining)
    local w, h, d = table.unpack(size)
    return group { color = tint, gloss = 0.25,
        shape.box { size = { w - 0.02, h * 0.55, d - 0.02 }, on = { 0, 0, 0 }, color = lining, gloss = 0 },
        both(function(side) return {
            shape.box { size = { w, h, 0.02 }, on = { 0, 0, side * (d / 2 - 0.01) } },
            shape.box { size = { 0.02, h, d - 0.01 }, on = { side * (w / 2 - 0.01), 0, 0 } },
        } end) }
end

return parts
