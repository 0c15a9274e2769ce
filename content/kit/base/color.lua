-- sRGB colours: lists of red, green, blue and alpha, each from 0 to 255.
local methods = {}
local Color = { kind = "color", __index = methods }

local function color(value)
    if getmetatable(value) == Color then
        return value
    end
    local digits = type(value) == "string" and value:match "^#(%x+)$" or ""
    if #digits == 3 or #digits == 4 then
        digits = digits:gsub(".", "%0%0")
    elseif #digits ~= 6 and #digits ~= 8 then
        fail('a colour is "#rgb", "#rrggbb" or "#rrggbbaa", not %s', type(value) == "string" and '"' .. value .. '"'
            or "a " .. kind(value))
    end
    local channels = { 0, 0, 0, 255 }
    for i = 1, #digits // 2 do
        channels[i] = tonumber(digits:sub(2 * i - 1, 2 * i), 16)
    end
    return setmetatable(channels, Color)
end

local function byte(number)
    return math.max(0, math.min(255, math.floor(number + 0.5)))
end

function methods.mix(from, to, share)
    to = color(to)
    local mixed = {}
    for i = 1, 4 do
        mixed[i] = byte(from[i] + (to[i] - from[i]) * share)
    end
    return setmetatable(mixed, Color)
end

function methods.alpha(c, alpha)
    return setmetatable({ c[1], c[2], c[3], byte(alpha * 255) }, Color)
end

function methods.lighter(c, share)
    return c:mix(color("#fff"):alpha(c[4] / 255), share)
end

function methods.darker(c, share)
    return c:mix(color("#000"):alpha(c[4] / 255), share)
end

function Color.__tostring(c)
    return ("#%02x%02x%02x"):format(c[1], c[2], c[3]) .. (c[4] < 255 and ("%02x"):format(c[4]) or "")
end

function Color.__concat(a, b)
    return tostring(a) .. tostring(b)
end

function Color.__eq(a, b)
    return tostring(a) == tostring(b)
end

return { globals = { color = color } }
