-- Ready particle effects. Each is a node that plays whenever it is shown, sized for a thing of some 30 cm.
--
--   effects.puff { name = "Puff", at = { 0, 0.2, 0 }, scale = 2, active = false }
--
-- Options: name, tag, active, layer, at, rot and scale, as for any node; `color`; `loop`; `delay`; `destroy = true`
-- removes the node when it has played; `auto = false` waits for the message Play. The list part joins the node.

local effects = {}

local OPTIONS = "name tag active layer at rot scale color loop delay destroy auto"
local UP = { -90, 0, 0 }
local FADE_OUT = { "#ffffff", "#ffffff", "#ffffffc0", "#ffffff00" }
local FADE_IN_AND_OUT = { "#ffffff00", "#ffffff", "#ffffff", "#ffffffa0", "#ffffff00" }
local INK = "#4a3428"

local function sprite(...)
    return svg { size = { 64, 64 }, ... }
end

-- A mark drawn with a thick pen, edged so that it shows on any wall.
local function mark(path, pen, edge)
    local function stroke(paint, width)
        return svg.path {
            d = path, fill = "none", stroke = paint, stroke_width = width,
            stroke_linecap = "round", stroke_linejoin = "round",
        }
    end
    return svg({ size = { 64, 64 }, stroke(edge, 13), stroke(pen, 7.5) }, { density = 3 })
end

local function cloud_of(paint, lift, shrink)
    local lobes = {}
    for i, lobe in ipairs { { 32, 24, 17 }, { 17, 35, 14 }, { 47, 34, 14 }, { 32, 43, 15 } } do
        lobes[i] = svg.circle { cx = lobe[1], cy = lobe[2] - lift, r = lobe[3] - shrink, fill = paint }
    end
    return table.concat(lobes)
end

local cloud = sprite(cloud_of("#e4dfe6", 0, 0), cloud_of("#ffffff", 1.5, 2))
local star = sprite(
    svg.path { d = "M32 2Q36 28 62 32Q36 36 32 62Q28 36 2 32Q28 28 32 2Z", fill = "#fff" },
    svg.circle { cx = 32, cy = 32, r = 13, fill = "#fff", opacity = 0.25 })
local drop = sprite(svg.circle { cx = 32, cy = 32, r = 30, fill = "#fff" })
local question = mark("M20 20C20 5 45 5 44 20C43 29 32 28 32 39M32 54v0.1", "#ffd24a", INK)
local anger = mark("M25 9Q25 25 9 25M39 9Q39 25 55 25M25 55Q25 39 9 39M39 55Q39 39 55 39", "#e8403a", "#fff6ea")
local letter_z = mark("M17 14H47L17 50H47", "#ffffff", "#4f6fb0")

local function rays()
    local parts = {
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">',
        '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
    }
    for turn = 0, 330, 30 do
        local transform = ("rotate(%d 32 32)"):format(turn)
        parts[#parts + 1] = svg.path { d = "M32 32L28 0H36Z", fill = "url(#fade)", transform = transform }
    end
    return svg({ size = { 64, 64 }, table.concat(parts) }, { density = 4 })
end
local sunburst = rays()

local function burst(count)
    return { { time = 0, count = count } }
end

-- `emitters(options)` gives the fields of each particle system, and may give it a place with `at` and `rot`.
local function define(name, defaults, emitters)
    effects[name] = function(options)
        options = options or {}
        check_options(options, OPTIONS .. " " .. (defaults.options or ""), "effects." .. name)
        local auto, loop = options.auto ~= false, options.loop
        if loop == nil then loop = defaults.loop or false end

        local effect = node {
            name = options.name or defaults.name, tag = options.tag, active = options.active, layer = options.layer,
            at = options.at, rot = options.rot, scale = options.scale,
            C.ParticleSystem { duration = 0, playOnEnable = auto, destroyWhenDone = options.destroy },
            table.unpack(options),
        }
        for i, fields in ipairs(emitters(options)) do
            local emitter = effect:add(node { name = "Emitter" .. i, at = fields.at, rot = fields.rot or UP })
            fields.at, fields.rot = nil, nil
            fields.color, fields.loop, fields.playOnEnable = options.color or defaults.color, loop, auto
            fields.delay = (fields.delay or 0) + (options.delay or 0)
            emitter:add(C.ParticleSystem(fields))
        end
        return effect
    end
end

-- A cloud that hides a thing as it appears or vanishes.
define("puff", { name = "Puff" }, function()
    return { {
        picture = cloud, bursts = burst(22), shape = "sphere", radius = 0.08, speed = { 0.4, 1.1 }, drag = 5,
        gravity = -0.35, lifetime = { 0.6, 0.95 }, size = { 0.16, 0.26 }, angle = { -30, 30 }, spin = { -40, 40 },
        sizeOverLife = { 0.5, 1, 1, 0.85, 0.2 }, colorOverLife = FADE_OUT,
    } }
end)

-- Twinkling stars: a shower, or with `loop` a steady glitter.
define("sparkle", { name = "Sparkle", color = "#ffe680" }, function(options)
    local steady = options.loop
    return { {
        picture = star, bursts = not steady and burst(14) or nil, rate = steady and 7 or 20, duration = 0.5,
        shape = "sphere", radius = 0.18, speed = steady and { 0, 0.05 } or { 0.15, 0.6 }, drag = 3, gravity = -0.08,
        lifetime = { 0.5, 1 }, size = { 0.06, 0.13 }, spin = { -70, 70 }, sizeOverLife = { 0, 1, 0.6, 0.8, 0 },
    } }
end)

define("steam", { name = "Steam", loop = true, color = "#ffffff60", options = "seconds" }, function(options)
    return { {
        rate = 14, duration = options.seconds or 2, radius = 0.015, spread = 8, speed = { 0.14, 0.2 },
        lifetime = { 1.4, 2 }, size = { 0.13, 0.18 }, flutter = 0.015, flutterRate = 0.6, worldSpace = true,
        sizeOverLife = { 0.35, 0.8, 1.3 }, colorOverLife = FADE_IN_AND_OUT,
    } }
end)

-- A halo that breathes.
define("glow", { name = "Glow", loop = true, color = "#ffd98a60" }, function()
    return { {
        bursts = burst(1), duration = 0.9, lifetime = { 1.8, 1.8 }, speed = { 0, 0 }, size = { 0.7, 0.7 },
        additive = true, sizeOverLife = { 0.85, 1.1 }, colorOverLife = { "#ffffff00", "#ffffff", "#ffffff00" },
    } }
end)

-- A flash, rays and flying stars.
define("light_burst", { name = "LightBurst", color = "#ffe9a0d0" }, function()
    local function flash(picture, size, spin)
        return {
            picture = picture, bursts = burst(1), lifetime = { 1.1, 1.1 }, speed = { 0, 0 }, size = { size, size },
            spin = { spin, spin }, additive = true, sizeOverLife = { 0.2, 0.9, 1, 1.05 }, colorOverLife = FADE_OUT,
        }
    end
    return { flash(nil, 0.8, 0), flash(sunburst, 1.1, 35), {
        picture = star, bursts = burst(16), shape = "sphere", radius = 0.05, speed = { 0.9, 1.5 }, drag = 3.5,
        lifetime = { 0.7, 1.1 }, size = { 0.05, 0.1 }, sizeOverLife = { 0.4, 1, 0.8, 0 },
    } }
end)

-- Liquid that leaves along +z at `speed`, falls `height` and splashes there, for `seconds`.
define("pour", { name = "Pour", color = "#7cc8f2", options = "height speed seconds width" }, function(options)
    local gravity, height, speed = 3, options.height or 0.3, options.speed or 0.15
    local fall, seconds, width = math.sqrt(2 * height / gravity), options.seconds or 1.5, options.width or 0.025
    return { {
        rot = { 0, 0, 0 }, picture = drop, rate = math.min(4 * gravity * fall / width, 600), duration = seconds,
        spread = 1.5, speed = { speed, speed }, gravity = gravity, lifetime = { fall, fall },
        size = { width * 0.9, width * 1.1 }, sizeOverLife = { 1, 0.75 }, worldSpace = true,
        palette = { "#ffffff", "#ffffff", "#e6eef5" },
    }, {
        at = { 0, -height, speed * fall }, picture = drop, delay = fall, rate = 45, duration = seconds, spread = 50,
        speed = { 0.3, 0.55 }, gravity = gravity, lifetime = { 0.2, 0.3 }, size = { width * 0.3, width * 0.6 },
        sizeOverLife = { 1, 1, 0.3 }, worldSpace = true,
    } }
end)

define("question", { name = "Question" }, function()
    return { {
        picture = question, bursts = burst(1), duration = 1.6, lifetime = { 1.4, 1.4 }, spread = 0, drag = 6,
        speed = { 0.5, 0.5 }, size = { 0.22, 0.22 }, angle = { -16, -16 }, spin = { 14, 14 },
        sizeOverLife = { 0, 1.2, 0.95, 1, 1, 1, 1, 1, 1, 1.1, 0 },
    } }
end)

define("anger", { name = "Anger" }, function()
    return { {
        picture = anger, bursts = burst(1), duration = 1.5, lifetime = { 1.4, 1.4 }, speed = { 0, 0 },
        size = { 0.16, 0.16 }, angle = { 14, 14 }, sizeOverLife = { 0, 1.2, 0.85, 1.2, 0.85, 1.2, 0.85, 1.2, 0 },
    } }
end)

define("sleep", { name = "Sleep", loop = true }, function()
    return { {
        rot = { -62, 90, 0 }, picture = letter_z, rate = 1.25, duration = 2.4, lifetime = { 2.4, 2.4 }, spread = 3,
        speed = { 0.15, 0.15 }, size = { 0.12, 0.12 }, angle = { -14, 14 }, flutter = 0.012, flutterRate = 0.6,
        sizeOverLife = { 0.35, 0.8, 1.15 }, colorOverLife = FADE_IN_AND_OUT,
    } }
end)

return effects
