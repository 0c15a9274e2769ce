-- The barista: a tin toy with a moustache, a bow tie and arms that stretch. His origin is level with the counter.
local _ENV = require "kit.room.words"
local colors = require "colors"
local ware = require "models.ware"

local TIN = { color = colors.mint, gloss = 0.6 }
local DEEP = { color = "#2f8f86", gloss = 0.6 }
local APRON = "#2f3b66"
local EYE, EYE_AT = 0.074, vec(0.112, 0.255, -0.185)

local body = { SHOULDER = vec(0.25, 0.36, 0) }

local function eye(side)
    return node { name = side < 0 and "EyeL" or "EyeR", at = { side * EYE_AT.x, EYE_AT.y, EYE_AT.z }, gloss = 0.8,
        shape.sphere { radius = EYE, color = "#ffffff", glow = 0.35 },
        shape.ellipsoid { size = { 0.082, 0.09, 0.03 }, at = { 0, 0, 0.011 - EYE }, color = "#8a4f22" },
        shape.ellipsoid { size = { 0.052, 0.06, 0.02 }, at = { 0, 0, 0.004 - EYE }, color = "#1d1416" },
        shape.ellipsoid { size = { 0.02, 0.02, 0.008 }, at = { -0.014, 0.018, -0.003 - EYE }, color = "#ffffff",
            glow = 1 },
    }
end

-- A cap over the eyeball that faces +z, with the lashes of a shut eye.
local function lid(side)
    local radius = EYE + 0.015
    local function on_lid(yaw, pitch) return vec(0, 0, radius):turned { pitch, yaw, 0 } end
    return group { at = { side * EYE_AT.x, 0, 0 },
        shape.lathe { smooth = true, rot = { 90, 0, 0 }, material = TIN, profile = times(6, function(i)
            local angle = math.rad(82 - (i - 1) * 16.4)
            return { radius * math.sin(angle), radius * math.cos(angle) }
        end) },
        shape.tube { radius = 0.006, color = colors.ink,
            path = { on_lid(-48, 2), on_lid(-25, 17), on_lid(0, 22), on_lid(25, 17), on_lid(48, 2) } } }
end

local function moustache_half(side)
    return node { name = side < 0 and "MoustacheL" or "MoustacheR", at = { 0, 0.135, -0.232 },
        shape.tube { radius = { 0.016, 0.03, 0.02, 0.011, 0.006 }, color = colors.coffee, gloss = 0.5, path = {
            { side * 0.008, 0.004, 0 }, { side * 0.06, -0.012, 0 }, { side * 0.125, -0.014, 0.004 },
            { side * 0.168, 0.014, 0.008 }, { side * 0.152, 0.04, 0.008 } } } }
end

local function brow(side)
    return node { name = side < 0 and "BrowL" or "BrowR", at = { side * 0.118, 0.362, -0.212 },
        shape.tube { radius = { 0.01, 0.016, 0.01 }, color = colors.coffee,
            path = { { -0.052, -0.006, 0 }, { 0, 0.01, 0 }, { 0.052, -0.006, 0 } } } }
end

local function head(rig)
    rig.eyes, rig.brows, rig.moustache = both(eye), both(brow), both(moustache_half)
    rig.lids = node { name = "Lids", both(lid) }
    rig.mouth = node { name = "Mouth", at = { 0, 0.1, -0.214 },
        shape.extrude { outline = outline.path("M0 0H100A50 52 0 0 1 0 0Z", 0.105), depth = 0.008, bevel = 0,
            at = { 0, -0.027, 0 }, color = "#55222a" },
        shape.ellipsoid { size = { 0.056, 0.024, 0.01 }, at = { 0, -0.04, -0.002 }, color = "#f0828a" } }
    rig.winder = ware.winder { name = "r102_robo_zenmai", at = { 0, 0.44, 0 } }
    rig.cover = node { name = "r102_robo_eye_cover", at = { 0, EYE_AT.y, -EYE_AT.z }, rig.lids }
    rig.socket = group { at = { 0, 0.45, 0 },
        shape.cylinder { radius = 0.065, height = 0.05, bevel = 0.015, material = palette.brass },
        shape.cylinder { radius = 0.024, height = 0.052, bevel = 0, color = colors.ink } }
    rig.whistle = node { name = "Whistle", active = false, both(function(side)
        return effects.puff { name = "Puff" .. side, at = { side * 0.42, 0.28, 0 }, scale = 0.55 }
    end) }
    rig.snore = effects.sleep { name = "Snore", at = { 0.26, 0.42, -0.15 }, scale = 1.1 }
    return node { name = "robo1Head", at = { 0, 0.5, 0 }, rig.eyes, rig.brows, rig.moustache, rig.mouth, rig.socket,
        rig.whistle, rig.snore,
        -- Turned about, so that the code's turn of the cover lifts the lids.
        node { name = "robo1Head_end", rot = { 0, 180, 0 }, rig.winder, rig.cover },
        shape.box { size = { 0.58, 0.44, 0.42 }, on = { 0, 0, 0 }, bevel = 0.12, material = TIN },
        shape.extrude { outline = outline.rect(0.48, 0.36, 0.11), depth = 0.07, bevel = 0.018, gloss = 0.4, glow = 0.12,
            at = { 0, 0.21, -0.18 }, color = colors.cream },
        shape.sphere { radius = 0.03, at = { 0, 0.172, -0.232 }, color = colors.cherry, gloss = 0.9 },
        both(function(side) return {
            shape.ellipsoid { size = { 0.07, 0.046, 0.01 }, at = { side * 0.168, 0.092, -0.214 }, color = "#f6a79a" },
            shape.lathe { at = { side * 0.28, 0.22, 0 }, rot = { 0, 0, -side * 90 }, material = palette.brass,
                profile = { { 0.085, 0 }, { 0.08, 0.03 }, { 0.035, 0.042 }, { 0.03, 0.07 }, { 0.042, 0.085 } } },
        } end) }
end

local function trunk(rig)
    rig.head = head(rig)
    rig.needle = node { name = "Needle", at = { 0, 0.27, -0.262 },
        shape.extrude { outline = { { -0.008, -0.01 }, { 0, 0.046 }, { 0.008, -0.01 } }, depth = 0.004, bevel = 0,
            color = colors.cherry } }
    return node { name = "robo1Body", rig.head, rig.needle,
        shape.lathe { smooth = true, material = TIN, profile = { { 0.15, -0.3 }, { 0.245, -0.12 }, { 0.26, 0.12 },
            { 0.225, 0.37 }, { 0.09, 0.46 } } },
        shape.lathe { smooth = true, sweep = 112, color = APRON,
            profile = { { 0.255, -0.12 }, { 0.268, 0.1 }, { 0.262, 0.185 } } },
        shape.box { size = { 0.17, 0.028, 0.03 }, at = { 0, 0.13, -0.262 }, material = palette.brass },
        shape.box { size = { 0.14, 0.008, 0.032 }, at = { 0, 0.13, -0.263 }, bevel = 0, color = colors.ink },
        times(3, function(i)
            return shape.torus { radius = 0.07, thickness = 0.026, at = { 0, 0.44 + i * 0.022, 0 },
                material = palette.steel }
        end),
        group { at = { 0, 0.27, -0.24 }, rot = { 90, 0, 0 },
            shape.cylinder { radius = 0.058, height = 0.036, color = colors.cream, glow = 0.2 },
            shape.torus { radius = 0.06, thickness = 0.016, at = { 0, -0.016, 0 }, material = palette.brass } },
        group { at = { 0, 0.415, -0.2 }, rot = { 20, 0, 0 }, color = colors.cherry, gloss = 0.4,
            shape.sphere { radius = 0.027 },
            both(function(side)
                return shape.cone { radius = 0.052, from = { side * 0.115, 0, 0 }, to = { -side * 0.01, 0, 0 },
                    scale = { 1, 1, 0.6 } }
            end) },
        both(function(side) return {
            shape.sphere { radius = 0.07, at = { side * body.SHOULDER.x, body.SHOULDER.y, 0 }, material = DEEP },
            shape.tube { radius = 0.012, color = APRON, path = { { side * 0.15, 0.17, -0.215 },
                { side * 0.145, 0.35, -0.185 }, { side * 0.13, 0.44, -0.05 } } },
            shape.sphere { radius = 0.018, at = { side * 0.15, 0.165, -0.228 }, material = palette.brass },
        } end) }
end

-- A length of ribbed hose, 1 long along +z.
local function hose(name)
    return node { name = name, shape.lathe { rot = { 90, 0, 0 }, material = palette.steel, sides = 12, crease = 180,
        profile = times(15, function(i) return { i % 2 == 0 and 0.038 or 0.029, (i - 1) / 14 } end) } }
end

-- A white glove whose fingers point along +z.
local function hand(name, side)
    return node { name = name, color = "#fffaf0", detail = 0.7,
        shape.ellipsoid { size = { 0.105, 0.075, 0.1 } },
        shape.torus { radius = 0.038, thickness = 0.026, at = { 0, 0, -0.052 }, rot = { 90, 0, 0 }, material = DEEP },
        times(3, function(i)
            return shape.capsule { radius = 0.019, from = { (i - 2) * 0.028, 0.005, 0.02 },
                to = { (i - 2) * 0.038, -0.012, 0.07 } }
        end),
        shape.capsule { radius = 0.019, from = { side * 0.03, 0, 0 }, to = { side * 0.068, 0.012, 0.028 } } }
end

-- Returns the figure, and its moving parts by name.
function body.build()
    local rig = {}
    rig.body = trunk(rig)
    rig.arms = both(function(side)
        local name = side < 0 and "L" or "R"
        return { side = side, upper = hose("UpperArm" .. name), fore = hose("Forearm" .. name),
            elbow = node { name = "Elbow" .. name, shape.sphere { radius = 0.046, material = DEEP, detail = 0.7 } },
            hand = hand("Hand" .. name, side) }
    end)
    local figure = node { name = "r102_A_robo", node { name = "robo1Root", rig.body,
        shape.cylinder { radius = 0.07, height = 0.6, on = { 0, -0.85, 0 }, material = palette.steel },
        shape.lathe { smooth = true, material = DEEP, profile = { { 0.26, -1 }, { 0.22, -0.88 }, { 0.07, -0.8 } } } } }
    for _, arm in ipairs(rig.arms) do
        figure:add(arm.upper, arm.fore, arm.elbow, arm.hand)
    end
    return figure, rig
end

return body
