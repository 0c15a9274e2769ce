-- A sign is one small thing to read: a text, a picture, a colour, a direction or the likeness of a thing.
local art = require "kit.hint.art"
local ui = require "kit.ui"

local signs = {}

local DIRECTIONS = { ["→"] = 0, ["↑"] = 90, ["←"] = 180, ["↓"] = 270 }
local PHRASE_WIDTH, LETTER_WIDTH = 3.4, 0.56

local function is_color(sign)
    return kind(sign) == "color" or type(sign) == "string" and sign:find "^#%x%x%x+$"
end

local function is_text(sign)
    return type(sign) == "number" or type(sign) == "string" and not is_color(sign) and not DIRECTIONS[sign]
end

local likenesses = {}

local function likeness(thing)
    likenesses[thing] = likenesses[thing]
        or picture.of(thing, { size = 256, pitch = 10, pose = { [thing] = { rot = { 0, 0, 0 }, active = true } } })
    return likenesses[thing]
end

-- For a height of 1.
function signs.width(sign)
    if is_text(sign) then
        return math.max(1, utf8.len(tostring(sign)) * LETTER_WIDTH)
    end
    return kind(sign) == "phrase" and PHRASE_WIDTH or 1
end

function signs.draw(sign, size, at, ink)
    local box = { signs.width(sign) * size, size }
    if is_text(sign) then
        return ui.label { text = tostring(sign), language = "en", size = { box[1], size * 1.2 }, font = size * 0.76,
            color = ink, at = at }
    elseif kind(sign) == "phrase" then
        return ui.label { text = sign, size = box, font = size * 0.5, color = ink, at = at }
    elseif DIRECTIONS[sign] then
        return ui.image { picture = art.direction, size = size * 0.86, rot = DIRECTIONS[sign], at = at }
    elseif is_color(sign) then
        return ui.plate { size = size * 0.9, radius = math.floor(size * 0.26), color = ui.palette.ink, at = at,
            ui.plate { size = size * 0.9 - 6, radius = math.floor(size * 0.26) - 3, color = sign } }
    end
    return ui.image { picture = kind(sign) == "picture" and sign or likeness(sign), size = size, keep_aspect = true,
        at = at }
end

local GAP = 0.12

-- The width of a line of signs of height 1.
function signs.line_width(list)
    local width = -GAP
    for _, sign in ipairs(list) do
        width = width + signs.width(sign) + GAP
    end
    return width
end

-- The signs side by side from `left`, and the x of each.
function signs.line(list, size, left, y)
    local nodes, middles = {}, {}
    for i, sign in ipairs(list) do
        middles[i] = left + signs.width(sign) * size / 2
        nodes[i] = signs.draw(sign, size, { middles[i], y })
        left = left + (signs.width(sign) + GAP) * size
    end
    return nodes, middles
end

return signs
