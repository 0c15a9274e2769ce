-- Chests, cupboards and shelves. Each keeps `top`, a place in the middle of its top.
local options = require "kit.options"
local palette = require "kit.palette"
local parts = require "kit.furniture.parts"
local maker, times = options.maker, options.times

local storage = {}

-- The carcass on its legs, under a top that overhangs it.
local function body(o, rows)
    local w, h, d = table.unpack(o.size)
    local dark, top = color(o.color):darker(0.28), group { at = { 0, h, 0 } }
    -- How far the top stands out over the sides; a small box wants less than a piece of furniture.
    local over = o.overhang or 0.035
    return { top, parts.carcass(w, h - o.legs - 0.03, d, o.legs, color(o.color):darker(0.1), rows),
        shape.box { size = { w + 2 * over, 0.04, d + 2 * over }, on = { 0, h - 0.04, -over * 3 / 7 }, bevel = 0.015,
            color = dark, gloss = 0.25 },
        o.legs > 0 and options.corners(w - 0.1, d - 0.1, function(x, z) return parts.leg(x, z, o.legs, dark) end) }, top
end

-- Places on the shelves, from the lowest up.
local function shelves(o, rows)
    local pitch = (o.size[2] - o.legs - 0.03 - parts.BOARD) / rows
    return times(rows, function(i) return group { at = { 0, o.legs + parts.BOARD + (i - 1) * pitch, 0 } } end)
end

-- `drawer[1]` is the top one. `bare` lists the drawers that have no knobs, to leave room for a lock.
storage.chest = maker({ name = "Chest", size = { 0.9, 1, 0.48 }, drawers = 3, legs = 0.12, color = palette.oak,
    lining = "#f1e3c4", bare = {}, overhang = 0.035 }, function(o)
    local w, h, d = table.unpack(o.size)
    local frame, top = body(o, o.drawers)
    local pitch, knobs = (h - o.legs - 0.06) / o.drawers, {}
    for _, number in ipairs(o.bare) do knobs[number] = 0 end
    local drawer = times(o.drawers, function(i)
        return parts.drawer { name = "Drawer" .. i, size = { w - 0.05, pitch - 0.02, d - 0.04 }, color = o.color,
            lining = o.lining, knobs = knobs[i] or (w > 0.6 and 2 or 1),
            at = { 0, h - 0.045 - (i - 0.5) * pitch, -d / 2 - 0.022 } }
    end)
    return { frame, drawer }, { drawer = drawer, top = top }
end)

-- One door or two, in `door`; `shelf` holds the places inside.
storage.cabinet = maker({ name = "Cabinet", size = { 0.9, 0.9, 0.45 }, doors = 2, rows = 2, legs = 0.1,
    color = palette.oak, hinge = "left" }, function(o)
    local w, h, d = table.unpack(o.size)
    local frame, top = body(o, o.rows)
    local shelf, door = shelves(o, o.rows), times(o.doors, function(i)
        local side = (i == 1) == (o.hinge == "left") and 1 or -1
        return parts.door { name = "Door" .. i, side = side, color = o.color,
            size = { (w - 0.02) / o.doors - 0.003, h - o.legs - 0.06 },
            at = { -side * (w / 2 - 0.01), (h + o.legs - 0.035) / 2, -d / 2 } }
    end)
    return { frame, shelf, door }, { door = door, shelf = shelf, top = top }
end)

storage.bookcase = maker({ size = { 0.9, 1.8, 0.34 }, rows = 4, legs = 0, color = palette.honey }, function(o)
    local frame, top = body(o, o.rows)
    local shelf = shelves(o, o.rows)
    return { frame, shelf }, { shelf = shelf, top = top }
end)

-- A board on brackets. `at` is on the wall, level with its top.
storage.wall_shelf = maker({ width = 0.9, depth = 0.22, color = palette.honey }, function(o)
    local top = group { at = { 0, 0, -o.depth / 2 } }
    return { top, group { color = o.color,
        shape.box { size = { o.width, 0.035, o.depth }, at = { 0, -0.0175, -o.depth / 2 }, bevel = 0.012 },
        options.both(function(side)
            return shape.extrude { outline = "M0 0H16V2Q4 4 3 16H0z", depth = 2.4, bevel = 0.3, scale = o.depth / 20,
                rot = { 0, 90, 0 }, at = { side * (o.width / 2 - 0.12), -0.035, 0 }, detail = 0.1 }
        end) } }, { top = top }
end)

-- `door` is the lower, larger one, with its hinge on the right; `shelf` holds the places behind it.
storage.fridge = maker({ name = "Fridge", size = { 0.75, 1.7, 0.65 }, color = "#bfe3d8", door_name = "Door" },
    function(o)
    local w, h, d = table.unpack(o.size)
    local low, top = h * 0.66, group { at = { 0, h, 0 } }
    local function handle(x, y)
        return shape.tube { radius = 0.014, material = palette.steel,
            path = { { x, y - 0.11, -0.06 }, { x, y - 0.08, -0.115 }, { x, y + 0.08, -0.115 },
                { x, y + 0.11, -0.06 } } }
    end
    local face = group { at = { -w / 2, 0, -0.075 } }
    local door = node { name = o.door_name, at = { w / 2, (low + 0.07) / 2, -d / 2 }, face,
        handle(0.08 - w, low * 0.28),
        shape.box { size = { w, low - 0.08, 0.075 }, at = { -w / 2, 0, -0.0375 }, bevel = 0.03, color = o.color,
            gloss = 0.6 } }
    door.face, door.opened = face, { 0, -110, 0 }
    local shelf = times(3, function(i) return group { at = { 0, 0.11 + (i - 1) * (low - 0.13) / 3, -0.05 } } end)
    return { door, shelf, top, group { glow = 0.25, parts.carcass(w - 0.05, low - 0.1, d - 0.02, 0.08, "#f4f8fa", 3) },
        group { color = o.color, gloss = 0.6,
            options.both(function(side)
                return shape.box { size = { 0.03, low + 0.02, d }, on = { side * (w / 2 - 0.015), 0.05, 0 } }
            end),
            shape.box { size = { w, h - low + 0.02, d }, on = { 0, low - 0.02, 0 }, bevel = 0.04 },
            shape.box { size = { w, h - low - 0.02, 0.075 }, on = { 0, low + 0.01, -d / 2 - 0.0375 }, bevel = 0.03 } },
        group { at = { 0, 0, -d / 2 }, handle(0.08 - w / 2, low + 0.2) },
        shape.box { size = { w - 0.06, 0.08, d - 0.04 }, on = { 0, 0, 0 }, material = palette.iron },
    }, { door = door, shelf = shelf, top = top }
end)

return storage
