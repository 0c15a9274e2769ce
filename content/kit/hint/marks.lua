-- What is drawn over a page. A mark is a function from the page's sight to canvas nodes.
local art = require "kit.hint.art"
local signs = require "kit.hint.signs"
local ui = require "kit.ui"
local util = require "kit.room.util"

local mark = {}

-- What the title, the controls and the caption leave free.
local FREE = { left = -312, right = 312, bottom = -330, top = 450 }
local WIDEST, TALLEST, SMALLEST_RING = 470, 480, 92
local SIDES = { above = { 0, 1 }, below = { 0, -1 }, left = { -1, 0 }, right = { 1, 0 }, on = { 0, 0 } }

local function clamp(value, low, high)
    return math.max(low, math.min(high, value))
end

-- The middle and the size of the part of a thing that is on the screen.
local function locate(seen, thing)
    if kind(thing) == "table" and type(thing[1]) == "number" and not thing[3] then
        return vec(thing[1], thing[2], 0), vec(thing.w or 0, thing.h or 0, 0)
    end
    local rect = seen:rect(thing)
    if math.abs(rect.x) - rect.w / 2 > 320 or math.abs(rect.y) - rect.h / 2 > 568 then
        fail "a mark's thing is outside the page's view"
    end
    local low = vec(math.max(rect.x - rect.w / 2, -320), math.max(rect.y - rect.h / 2, -568), 0)
    local high = vec(math.min(rect.x + rect.w / 2, 320), math.min(rect.y + rect.h / 2, 568), 0)
    return (low + high) / 2, high - low
end

-- The nearest place at which something of that size lies in the free band.
local function kept_free(at, size)
    return vec(clamp(at.x, FREE.left + size.x / 2, FREE.right - size.x / 2),
        clamp(at.y, FREE.bottom + size.y / 2, FREE.top - size.y / 2), 0)
end

local function given(thing)
    return thing or fail "this mark lacks its thing"
end

local function ring_size(size, pad)
    return vec(math.max(size.x + 2 * pad, SMALLEST_RING), math.max(size.y + 2 * pad, SMALLEST_RING), 0)
end

function mark.ring(thing, o)
    thing, o = given(thing), check_options(o or {}, "color pad", "mark.ring")
    return function(seen)
        local at, size = locate(seen, thing)
        size = ring_size(size, o.pad or 16)
        size.x = math.min(size.x, FREE.right - FREE.left)
        return ui.image { name = "Ring", picture = art.ring(o.color), at = { kept_free(at, size).x, at.y },
            size = { size.x + 2 * art.RING_MARGIN, size.y + 2 * art.RING_MARGIN } }
    end
end

function mark.cross(thing)
    given(thing)
    return function(seen)
        local at, size = locate(seen, thing)
        return ui.image { name = "Cross", picture = art.cross, at = at,
            size = clamp(math.min(size.x, size.y), 70, 150) }
    end
end

function mark.finger(thing)
    given(thing)
    return function(seen)
        local at = locate(seen, thing)
        local image = ui.image { name = "TapImage", picture = art.finger_up, at = at,
            scale = { at.x > 190 and -1 or 1, 1, 1 } }
        image:add(C.HintTapImage { m_TapImage = image, m_TapSprite = art.finger_down, m_TapOffSprite = art.finger_up })
        return image
    end
end

-- How far it is from the middle of a rectangle to its edge in that direction.
local function reach(size, way)
    return math.min(size.x / 2 / math.max(math.abs(way.x), 1e-6), size.y / 2 / math.max(math.abs(way.y), 1e-6))
end

local function arrow(tail, tip, paint)
    local way = tip - tail
    return ui.image { name = "Arrow", picture = art.arrow(paint), at = (tail + tip) / 2,
        rot = math.deg(math.atan(way.y, way.x)),
        size = { math.max(way:length() + 16, art.ARROW_SIZE), art.ARROW_SIZE } }
end

function mark.arrow(from, to, o)
    from, o = given(from), check_options(o or {}, "color pad", "mark.arrow")
    return function(seen)
        local tip, tip_size = locate(seen, to or from)
        if not to then
            local way = vec(tip.x > 0 and 1 or -1, tip.y > 200 and 1 or -1, 0):unit()
            tip = tip - way * math.min(reach(tip_size, way) + 8, 130)
            return arrow(tip - way * 120, tip, o.color)
        end
        local tail, tail_size = locate(seen, from)
        local length, way = (tip - tail):length(), (tip - tail):unit()
        local before, after = reach(tail_size, way), reach(tip_size, way) + (o.pad or 6)
        -- Between things that lie close, the arrow runs over them.
        local share = clamp((length - 80) / math.max(before + after, 1), 0, 1)
        return arrow(tail + way * before * share, tip - way * after * share, o.color)
    end
end

function mark.path(things, o)
    local arrows = {}
    for i = 2, #things do
        arrows[i - 1] = mark.arrow(things[i - 1], things[i], o)
    end
    return arrows
end

-- The place beside a thing for something of that size, and the direction in which it lies.
local function beside(seen, thing, side, size, gap)
    local way = vec(SIDES[check_name(side, SIDES, "side")])
    local at, extent = locate(seen, thing)
    local apart = (extent + size) / 2
    return kept_free(at + vec(way.x * (apart.x + gap), way.y * (apart.y + gap), 0), size), way
end

function mark.pin(thing, sign, o)
    thing, o = given(thing), check_options(o or {}, "side size", "mark.pin")
    return function(seen)
        local list, height = util.list(sign), o.size or 60
        local width = signs.line_width(list) * height
        local size = vec(width + 24, height + 26, 0)
        local at, way = beside(seen, thing, o.side or "above", size, 20)
        return node { name = "Pin", at = at,
            way:length() > 0 and ui.image { picture = art.pointer, size = 30, at = way * -(reach(size, way) + 4),
                rot = math.deg(math.atan(way.y, way.x)) - 90 },
            ui.image { picture = art.label, size = { size.x, size.y } },
            (signs.line(list, height, -width / 2, 1)),
        }
    end
end

function mark.numbered(things, o)
    o = check_options(o or {}, "side size", "mark.numbered")
    return function(seen)
        local texts, order = {}, {}
        for i, thing in ipairs(things) do
            order[#order + 1] = not texts[thing] and thing or nil
            texts[thing] = texts[thing] and texts[thing] .. "," .. i or tostring(i)
        end
        local height, badges = o.size or 54, {}
        for i, thing in ipairs(order) do
            local size = vec(math.max(height, signs.width(texts[thing]) * height * 0.8), height, 0)
            badges[i] = ui.plate { name = "Number", size = { size.x + 8, height + 8 }, radius = height // 2 + 2,
                color = ui.palette.white, at = (beside(seen, thing, o.side or "on", size, 8)),
                ui.plate { size = { size.x, height }, radius = height // 2 - 2, color = "#f0503c" },
                signs.draw(texts[thing], height * 0.8, nil, ui.palette.white),
            }
        end
        return badges
    end
end

function mark.sign(sign, o)
    o = check_options(o or {}, "at size", "mark.sign")
    return function(seen)
        return signs.draw(sign, o.size or 120, (locate(seen, o.at or { 0, 30 })))
    end
end

-- On a card its contents lie bare in the middle; over the room they get a plate, low on the page.
local function sheet(seen, name, at, width, height, contents)
    local size = vec(width + 48, height + 40, 0)
    at = at and locate(seen, at) or vec(0, seen.is_card and 30 or FREE.bottom, 0)
    return node { name = name, at = kept_free(at, size),
        not seen.is_card and ui.image { picture = art.label, size = { size.x, size.y } }, contents }
end

function mark.row(list, o)
    o = check_options(o or {}, "at size numbered", "mark.row")
    return function(seen)
        local size = math.min(o.size or 96, (seen.is_card and WIDEST or 560) / signs.line_width(list))
        local width, heading = signs.line_width(list) * size, o.numbered and 34 or 0
        local nodes, middles = signs.line(list, size, -width / 2, -heading / 2)
        for i, x in ipairs(o.numbered and middles or {}) do
            nodes[#nodes + 1] = signs.draw(i, heading, { x, size / 2 }, ui.palette.faint)
        end
        return sheet(seen, "Row", o.at, width, size + heading, nodes)
    end
end

function mark.legend(lines, o)
    o = check_options(o or {}, "at size", "mark.legend")
    return function(seen)
        local PITCH, EQUALS, left, right = 1.1, 0.9, 0, 0
        for _, line in ipairs(lines) do
            left = math.max(left, signs.line_width(util.list(line[1])))
            right = math.max(right, signs.line_width(util.list(line[2])))
        end
        local size = math.min(o.size or seen.is_card and 130 or 72, WIDEST / (left + EQUALS + right),
            TALLEST / (#lines * PITCH))
        local middle, nodes = (left - right) / 2 * size, {}
        for i, line in ipairs(lines) do
            local y, clue = ((#lines + 1) / 2 - i) * PITCH * size, util.list(line[1])
            nodes[i] = { signs.line(clue, size, middle - (EQUALS / 2 + signs.line_width(clue)) * size, y),
                signs.draw("=", size * 0.8, { middle, y }, ui.palette.wood),
                (signs.line(util.list(line[2]), size, middle + EQUALS / 2 * size, y)) }
        end
        return sheet(seen, "Legend", o.at, (left + EQUALS + right) * size, #lines * PITCH * size, nodes)
    end
end

function mark.japanese(inner)
    return function(seen)
        return node { name = "Japanese", C.AnswerJPN {}, inner(seen) }
    end
end

return util.strict(mark, "mark")
