-- The signs on keys, wheels and crests, each as a solid and as a picture. A symbol is the name of a form or of a
-- colour below, a short text, a picture, or a table such as { "star", color = "blue" }.
local symbols = {}

-- They differ in lightness as well as in hue.
symbols.colors = {
    red = "#d8483e", orange = "#f08a34", yellow = "#f8d04a", green = "#4fa862", blue = "#3568c4", purple = "#6b4496",
    pink = "#f5a9c0", sky = "#8fd0ee", brown = "#80512f", white = "#f8f3e8", black = "#33302f",
}

local function path(d)
    return outline.path(d, 1)
end

local function arrow(turn)
    local points = { { 0, 0.5 }, { -0.46, 0 }, { -0.18, 0 }, { -0.18, -0.44 }, { 0.18, -0.44 }, { 0.18, 0 },
        { 0.46, 0 } }
    return outline.moved(outline.rounded(points, 0.04), 0, 0, turn)
end

-- An arrow that arches over the top: clockwise for 1, and the other way for -1.
local function arch(way)
    local points = {}
    local function add(radius, degrees)
        points[#points + 1] = { way * radius * math.sin(math.rad(degrees)),
            radius * math.cos(math.rad(degrees)) - 0.04 }
    end
    for degrees = -140, 80, 10 do
        add(0.5, degrees)
    end
    add(0.64, 80)
    add(0.46, 138)
    add(0.2, 80)
    for degrees = 80, -140, -10 do
        add(0.34, degrees)
    end
    return points
end

local function petals(count)
    local points = {}
    for i = 0, count * 12 - 1 do
        local angle = i / (count * 12) * 2 * math.pi
        local radius = 0.27 + 0.25 * math.abs(math.cos(angle * count / 2)) ^ 0.6
        points[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
    end
    return points
end

-- Each about 1 across, with the colour that it has unless told otherwise.
local FORMS = {
    circle = { outline.circle(0.46), "red" },
    square = { outline.rect(0.82, 0.82, 0.1), "blue" },
    triangle = { outline.rounded({ { 0, 0.5 }, { -0.53, -0.42 }, { 0.53, -0.42 } }, 0.06), "green" },
    star = { outline.rounded(outline.star(5, 0.58, 0.27), 0.025), "orange" },
    heart = { outline.heart(1), "red" },
    diamond = { outline.rounded({ { 0, 0.56 }, { -0.42, 0 }, { 0, -0.56 }, { 0.42, 0 } }, 0.05), "purple" },
    hexagon = { outline.rounded(outline.polygon(6, 0.52), 0.05), "brown" },
    flower = { petals(5), "pink" },
    moon = { outline.path("M58 2A50 50 0 1 0 96 72A42 42 0 0 1 58 2Z", 0.9), "yellow" },
    drop = { outline.path("M35 0C45 22 70 42 70 66A35 35 0 0 1 0 66C0 42 25 22 35 0Z", 0.7), "sky" },
    cross = { outline.rounded(path "M33 0H67V33H100V67H67V100H33V67H0V33H33Z", 0.04), "purple" },
    leaf = { path "M0 100C-8 40 30 0 100 0C104 66 62 106 0 100Z", "green" },
    -- One outline, so the shackle stops a hair short of the body.
    padlock = { outline.path("M12 44V34A28 30 0 0 1 68 34V43.6H56V34A16 18 0 0 0 24 34V44H70"
        .. "Q80 44 80 54V90Q80 100 70 100H10Q0 100 0 90V54Q0 44 10 44Z", 0.72), "brown" },
    up = { arrow(0), "brown" },
    left = { arrow(90), "brown" },
    down = { arrow(180), "brown" },
    right = { arrow(-90), "brown" },
    turn_left = { arch(-1), "brown" },
    turn_right = { arch(1), "brown" },
}

function symbols.color(given)
    return color(symbols.colors[given] or tostring(given))
end

function symbols.is_color(symbol)
    return kind(symbol) == "color" or type(symbol) == "string" and (symbols.colors[symbol] or symbol:match "^#") ~= nil
end

-- The form, text or picture of a symbol, and its colour. `ink` is for one that names no colour.
local function read(symbol, ink)
    if symbols.is_color(symbol) then
        return "circle", symbols.color(symbol)
    elseif kind(symbol) == "table" then
        return read(symbol[1], symbol.color or ink)
    elseif type(symbol) == "string" and not FORMS[symbol] and symbol:match "^%l%l%l" then
        check_name(symbol, FORMS, "symbol")
    end
    return symbol, symbols.color(ink or FORMS[symbol] and FORMS[symbol][2] or "#4a3426")
end

function symbols.outline(name, size)
    check_name(name, FORMS, "form")
    local points = {}
    for i, point in ipairs(FORMS[name][1]) do
        points[i] = { point[1] * size, point[2] * size }
    end
    return points
end

-- Raised from z = 0 toward the viewer: { size = 0.1, color, at, rot }
function symbols.shape(symbol, o)
    local size, form, ink = o.size or 0.1, read(symbol, o.color)
    local depth, solid = size * 0.14, nil
    if kind(form) == "picture" then
        local fit = size / math.max(form.size[1], form.size[2])
        solid = shape.decal { picture = form, size = { form.size[1] * fit, form.size[2] * fit } }
    elseif FORMS[form] then
        solid = shape.extrude { outline = symbols.outline(form, size), depth = depth, bevel = depth / 4, color = ink }
    else
        solid = shape.text { text = tostring(form), height = size * 0.8, depth = depth, bold = true, color = ink }
    end
    return group { at = o.at, rot = o.rot, solid }
end

local drawn = {}

-- 100 units square.
function symbols.picture(symbol, ink)
    local form, fill = read(symbol, ink)
    if kind(form) == "picture" then
        return form
    end
    local key, mark = form .. tostring(fill), nil
    if FORMS[form] then
        mark = svg.path { d = svg.outline(symbols.outline(form, 86)), transform = "translate(50 50)",
            fill = tostring(fill), stroke = tostring(fill:darker(0.25)), stroke_width = 3, stroke_linejoin = "round" }
    else
        local font = math.min(88, 175 / utf8.len(form))
        mark = svg.text { x = 50, y = 50 + font * 0.36, font_size = font, font_family = "Noto Sans",
            font_weight = "bold", text_anchor = "middle", fill = tostring(fill), tostring(form) }
    end
    drawn[key] = drawn[key] or svg { size = { 100, 100 }, mark }
    return drawn[key]
end

-- The first `count` of the forms that are easiest to tell apart.
function symbols.assortment(count)
    local all = { "circle", "triangle", "square", "star", "diamond", "flower", "drop", "heart", "moon", "cross" }
    return table.move(all, 1, count, 1, {})
end

return symbols
