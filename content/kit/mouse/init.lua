-- The mouse. Its clips are in clips.lua, and things to wear in clothes.lua.
--
--   local m = mouse { at = { 1, 0, 2 }, height = 0.4, states = function(m) return {
--       mouse.clips.idle(m, { "taiki" }), mouse.clips.offer(m, { "dozo" }), anim.trigger { "dozo" } } end }
--   m.hat:add(mouse.clothes.chef_hat())
--
-- Inside, it is one unit tall. `root` walks; `body`, `head`, `tail`, `arm` and `foot` (left, right) turn; `hat`,
-- `neck`, `nose`, `hand` (left, right) and `held` (between both hands) are places for things. `m.true_size` is the
-- scale that keeps a thing its own size there. `facing` turns the figure inside its node.
local options = require "kit.options"
local both = options.both

local mouse = { clips = require "kit.mouse.clips", clothes = require "kit.mouse.clothes" }

local PINK, NOSE, DARK = "#f4aab4", "#ee6f8c", "#2a2026"

local function line(path, radius) return shape.tube { path = path, radius = radius or 0.007, color = DARK } end

local function face_parts()
    local function on_eyes(make) return both(function(side)
        return group { at = { side * 0.088, 0, 0 }, rot = { 0, -side * 24, 0 }, make(side) }
    end) end
    local function arcs(name, lift)
        return node { name = name, active = false, at = { 0, 0.195, -0.178 }, on_eyes(function()
            return line({ { -0.032, 0, 0.002 }, { 0, lift, -0.004 }, { 0.032, 0, 0.002 } }, 0.008)
        end) }
    end
    return {
        eyes = node { name = "Eyes", at = { 0, 0.2, -0.168 }, on_eyes(function() return {
            shape.ellipsoid { size = { 0.058, 0.078, 0.04 }, color = DARK, gloss = 0.7 },
            shape.sphere { radius = 0.011, at = { -0.008, 0.017, -0.014 }, color = "#fff", glow = 0.8 },
        } end) },
        shut_eyes = arcs("ShutEyes", -0.018),
        glad_eyes = arcs("GladEyes", 0.024),
        brows = node { name = "Brows", active = false, at = { 0, 0.252, -0.166 }, on_eyes(function(side)
            return line({ { -side * 0.04, -0.012, -0.008 }, { side * 0.035, 0.022, 0.01 } }, 0.01)
        end) },
    }
end

local function head(fur, belly, face)
    return node { name = "Head", at = { 0, 0.42, 0 },
        shape.ellipsoid { size = { 0.45, 0.38, 0.39 }, at = { 0, 0.17, 0 }, color = fur },
        shape.ellipsoid { size = { 0.21, 0.15, 0.2 }, at = { 0, 0.11, -0.145 }, color = belly },
        shape.ellipsoid { size = { 0.066, 0.052, 0.055 }, at = { 0, 0.143, -0.243 }, color = NOSE, gloss = 0.7 },
        shape.box { size = { 0.036, 0.034, 0.012 }, at = { 0, 0.068, -0.226 }, bevel = 0.005, color = "#fff" },
        both(function(side) return {
            group { at = { side * 0.195, 0.385, 0.03 }, rot = { 0, -side * 14, -side * 22 },
                shape.ellipsoid { size = { 0.29, 0.31, 0.08 }, color = fur },
                shape.ellipsoid { size = { 0.205, 0.225, 0.05 }, at = { 0, -0.005, -0.024 }, color = PINK } },
            shape.ellipsoid { size = { 0.08, 0.052, 0.03 }, at = { side * 0.148, 0.125, -0.13 },
                rot = { -8, -side * 44, 0 }, color = PINK },
            line({ { 0, 0.105, -0.244 }, { side * 0.026, 0.083, -0.234 }, { side * 0.058, 0.098, -0.227 } }, 0.0045),
            options.times(2, function(i)
                return shape.tube { radius = 0.003, color = "#fff", shadow = false, path = {
                    { side * 0.08, 0.135 - i * 0.016, -0.2 }, { side * 0.17, 0.175 - i * 0.04, -0.215 },
                    { side * 0.26, 0.195 - i * 0.065, -0.2 } } }
            end),
        } end),
        face.eyes, face.shut_eyes, face.glad_eyes, face.brows,
    }
end

local function build(given)
    local o = options.read(given,
        { name = "chara_nezumi", height = 0.4, facing = 0, fur = "#aaa4ad", belly = "#f6eee4", states = false })
    local parts = face_parts()
    parts.head = head(o.fur, o.belly, parts)
    parts.hat = parts.head:add(node { name = "Hat", at = { 0, 0.34, 0 } })
    parts.nose = parts.head:add(node { name = "Nose", at = { 0, 0.13, -0.26 } })
    parts.tail = node { name = "Tail", at = { 0, 0.07, 0.16 },
        shape.tube { radius = { 0.02, 0.015, 0.008 }, color = PINK, path = { { 0, 0, 0 }, { 0.07, -0.03, 0.13 },
            { 0.22, 0.03, 0.2 }, { 0.3, 0.18, 0.18 }, { 0.27, 0.29, 0.15 }, { 0.33, 0.35, 0.14 } } } }
    parts.body = node { name = "Body", at = { 0, 0.03, 0 }, parts.head, parts.tail,
        shape.lathe { smooth = true, color = o.fur, detail = 1.5,
            profile = { { 0, 0 }, { 0.13, 0.02 }, { 0.195, 0.14 }, { 0.175, 0.3 }, { 0.11, 0.45 }, { 0, 0.5 } } },
        shape.ellipsoid { size = { 0.27, 0.33, 0.2 }, at = { 0, 0.205, -0.118 }, rot = { 6, 0, 0 }, color = o.belly } }
    parts.neck = parts.body:add(node { name = "Neck", at = { 0, 0.41, 0 } })
    parts.held = parts.body:add(node { name = "Held", at = { 0, 0.27, -0.25 } })
    parts.root = node { name = "Root", parts.body }

    parts.arm, parts.hand, parts.foot = {}, {}, {}
    for which, side in pairs { left = 1, right = -1 } do
        local suffix, paw = side == 1 and "L" or "R", { side * 0.075, -0.165, -0.035 }
        parts.hand[which] = node { name = "Hand" .. suffix, at = paw }
        parts.arm[which] = parts.body:add(node { name = "Arm" .. suffix, at = { side * 0.13, 0.36, -0.03 },
            shape.capsule { from = { 0, 0, 0 }, to = vec(paw) * 0.8, radius = 0.045, color = o.fur },
            shape.sphere { radius = 0.043, at = paw, color = PINK }, parts.hand[which] })
        parts.foot[which] = parts.root:add(node { name = "Foot" .. suffix, at = { side * 0.1, 0, -0.04 },
            shape.ellipsoid { size = { 0.12, 0.07, 0.21 }, on = { 0, 0, -0.05 }, rot = { 0, -side * 14, 0 },
                color = PINK } })
    end

    local figure = options.place(o, { node { name = "Anezumi", scale = o.height, rot = { 0, o.facing, 0 }, detail = 0.8,
        parts.root } })
    for name, part in pairs(parts) do figure[name] = part end
    figure.true_size = 1 / o.height
    figure:add(anim.animator(o.states and o.states(figure) or { mouse.clips.idle(figure) }))
    return figure
end

return setmetatable(mouse, { __call = function(_, given) return build(given) end })
