-- The size and the stacking of a screen's tap areas.
local areas = {}

local LEAST, HALF_VIEW = 72, { 320, 568 }

local function box_of(rect, pad)
    local box = { low = {}, high = {} }
    for axis = 1, 2 do
        local half = rect[axis + 2] / 2 + pad
        box.low[axis] = math.max(rect[axis] - half, -HALF_VIEW[axis])
        box.high[axis] = math.min(rect[axis] + half, HALF_VIEW[axis])
    end
    return box
end

local function place(area)
    local low, high = area.box.low, area.box.high
    area.node:set {
        at = { (low[1] + high[1]) / 2, (low[2] + high[2]) / 2 },
        size = { high[1] - low[1], high[2] - low[2] },
    }
end

-- `core` is what the thing covers; `box` is that, padded and grown to the size of a finger.
function areas.new(area_node, rect, pad)
    local core, box = box_of(rect, 0), box_of(rect, pad)
    for axis = 1, 2 do
        if core.low[axis] > core.high[axis] then
            fail("the tap area %s is off the screen, at %.0f, %.0f", area_node.name, rect[1], rect[2])
        end
        if box.high[axis] - box.low[axis] < LEAST then
            local reach = HALF_VIEW[axis] - LEAST / 2
            local middle = math.max(-reach, math.min(reach, (box.low[axis] + box.high[axis]) / 2))
            box.low[axis], box.high[axis] = middle - LEAST / 2, middle + LEAST / 2
        end
    end
    local area = { node = area_node, core = core, box = box }
    place(area)
    return area
end

local function gap(a, b, axis)
    return math.max(a.low[axis] - b.high[axis], b.low[axis] - a.high[axis])
end

-- Where growing has made two areas overlap whose things lie side by side, they meet half way.
function areas.share_out(all)
    for i, a in ipairs(all) do
        for j = i + 1, #all do
            local b = all[j]
            local axis = gap(a.core, b.core, 1) >= gap(a.core, b.core, 2) and 1 or 2
            if gap(a.core, b.core, axis) >= 0 and gap(a.box, b.box, 1) < 0 and gap(a.box, b.box, 2) < 0 then
                local first, second = a, b
                if a.core.low[axis] > b.core.low[axis] then
                    first, second = b, a
                end
                local middle = (first.core.high[axis] + second.core.low[axis]) / 2
                first.box.high[axis] = math.min(first.box.high[axis], middle)
                second.box.low[axis] = math.max(second.box.low[axis], middle)
            end
        end
        place(a)
    end
end

-- Sorts { thing, layer } into drawing order: by layer, then the larger below the smaller, then as written.
function areas.stack(entries)
    local function extent(entry)
        local size = kind(entry.thing) == "node" and entry.thing.size
        return size and math.floor(size[1] * size[2] + 0.5) or 0
    end
    table.sort(entries, function(a, b)
        if a.layer ~= b.layer then
            return a.layer < b.layer
        end
        return extent(a) > extent(b)
    end)
    local things = {}
    for i, entry in ipairs(entries) do
        things[i] = entry.thing
    end
    return things
end

return areas
