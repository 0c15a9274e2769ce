-- What the barista works with, and the effects of his work.
local _ENV = require "kit.room.words"
local colors = require "colors"
local ware = require "models.ware"

local tools = { CRANK = vec(0.1, 0.345, 0), SPOUT = vec(0.235, 0.19, 0) }

local COPPER = { color = "#dd8a52", gloss = 0.85 }
local GROUNDS = "#4f2c17"

function tools.mill()
    local crank = node { name = "Crank",
        shape.tube { radius = 0.007, material = palette.iron,
            path = { { 0, 0.2, 0 }, { 0, 0.28, 0 }, { 0.04, 0.295, 0 }, { tools.CRANK.x, 0.3, 0 } } },
        shape.ellipsoid { size = { 0.04, 0.05, 0.04 }, at = { tools.CRANK.x, 0.322, 0 }, color = colors.cherry } }
    local heap = ware.beans { name = "Heap", radius = 0.068, at = { 0, 0.235, 0 } }
    local mill = node { name = "Mill", crank, heap,
        shape.box { size = { 0.15, 0.13, 0.15 }, on = { 0, 0.01, 0 }, color = "#9a5c30" },
        options.both(function(y)
            return shape.box { size = { 0.18, 0.018, 0.18 }, at = { 0, 0.078 + y * 0.069, 0 }, color = colors.walnut }
        end),
        shape.lathe { material = palette.brass, profile = { { 0.04, 0.155 }, { 0.03, 0.18 }, { 0.07, 0.21 },
            { 0.088, 0.26 }, { 0.082, 0.26 }, { 0.06, 0.212 }, { 0, 0.2 } } } }
    return mill, crank, heap
end

-- The mill's drawer, with its origin at the mill's.
function tools.drawer()
    return node { name = "MillDrawer",
        shape.box { size = { 0.11, 0.06, 0.11 }, at = { 0, 0.06, -0.028 }, color = colors.oak },
        shape.box { size = { 0.094, 0.004, 0.094 }, at = { 0, 0.09, -0.028 }, bevel = 0, color = GROUNDS },
        shape.sphere { radius = 0.014, at = { 0, 0.06, -0.092 }, material = palette.brass } }
end

function tools.dripper()
    local grounds = node { name = "Grounds", at = { 0, 0.105, 0 },
        shape.ellipsoid { size = { 0.14, 0.03, 0.14 }, color = GROUNDS },
        shape.ellipsoid { size = { 0.07, 0.022, 0.07 }, at = { 0, 0.006, 0 }, color = "#8a5630" } }
    return node { name = "Dripper", grounds, gloss = 0.7,
        shape.lathe { color = colors.bottle,
            profile = { { 0.085, 0 }, { 0.085, 0.01 }, { 0.03, 0.016 }, { 0.08, 0.105 },
            { 0.074, 0.105 }, { 0, 0.03 } } },
        shape.lathe { color = "#fff6e4", gloss = 0, sides = 16,
            profile = { { 0.06, 0.085 }, { 0.092, 0.135 }, { 0.089, 0.135 }, { 0, 0.05 } } },
        shape.torus { radius = 0.024, thickness = 0.011, at = { -0.076, 0.058, 0 }, rot = { 90, 0, 0 },
            color = colors.bottle } }, grounds
end

function tools.kettle()
    return node { name = "Kettle", material = COPPER,
        shape.lathe { smooth = true,
            profile = { { 0.09, 0, sharp = true }, { 0.095, 0.03 }, { 0.06, 0.15, sharp = true }, { 0, 0.172 } } },
        shape.sphere { radius = 0.017, at = { 0, 0.182, 0 }, color = colors.ink },
        shape.tube { radius = { 0.016, 0.011, 0.008 }, caps = "flat", path = { { 0.08, 0.035, 0 }, { 0.14, 0.06, 0 },
            { 0.155, 0.16, 0 }, { 0.195, 0.2, 0 }, tools.SPOUT } },
        shape.tube { radius = 0.013, color = colors.ink,
            path = { { -0.06, 0.14, 0 }, { -0.125, 0.145, 0 }, { -0.145, 0.09, 0 }, { -0.13, 0.04, 0 } } } }
end

local function grains(fields)
    fields.worldSpace, fields.gravity, fields.spin = true, 3, { -300, 300 }
    return C.ParticleSystem(fields)
end

local function bean() return ware.bean { color = "#6b3d20", detail = 0.03 } end

-- Falls from its origin into the mill's hopper.
function tools.falling_beans()
    return node { name = "Beans", C.ParticleSystem { duration = 0, destroyWhenDone = true },
        node { name = "Stream", rot = { 90, 0, 0 }, grains { mesh = bean(), rate = 55, duration = 1, radius = 0.022,
            spread = 10, speed = { 0.1, 0.25 }, lifetime = { 0.34, 0.38 }, size = { 0.026, 0.032 } } } }
end

-- Beans that jump in the hopper, and the scent that rises from it.
function tools.grinding()
    return node { name = "Grinding", C.ParticleSystem { duration = 0, destroyWhenDone = true },
        node { name = "Jumpers", at = { 0, -0.06, 0 }, rot = { -90, 0, 0 },
            grains { mesh = bean(), delay = 0.3, rate = 9,
            duration = 3.2, radius = 0.04, spread = 14, speed = { 0.6, 0.9 }, lifetime = { 0.42, 0.5 },
            size = { 0.022, 0.028 } } },
        effects.steam { color = "#d9a56a50", loop = false, delay = 0.5, seconds = 2.6 } }
end

function tools.falling_grounds()
    return node { name = "FallingGrounds", rot = { 90, 0, 0 }, active = false,
        grains { mesh = shape.box { size = { 1, 1, 1 }, bevel = 0, color = GROUNDS }, rate = 160, duration = 0.45,
            radius = 0.022, spread = 8, speed = { 0.1, 0.3 }, lifetime = { 0.2, 0.26 }, size = { 0.006, 0.011 } } }
end

-- The robot lays these two on their backs, so that +z is up.
local function upright(name, ...)
    return node { name = name, node { name = "Upright", rot = { 90, 0, 0 }, ... } }
end

tools.POUR_HEIGHT, tools.POUR_SECONDS = 0.1, 1.7

function tools.hot_water()
    local water = upright("HotWater",
        effects.pour { at = { 0, tools.POUR_HEIGHT, 0 }, height = tools.POUR_HEIGHT + 0.05, speed = 0, width = 0.024,
            seconds = tools.POUR_SECONDS, color = "#7cc8f2" },
        effects.steam { loop = false, delay = 0.3, seconds = tools.POUR_SECONDS, scale = 0.8 })
    water:add(C.ParticleSystem { duration = 0, destroyWhenDone = true })
    return water
end

function tools.steam()
    return upright("CupSteam", effects.steam { scale = 0.7, color = "#ffffff70" })
end

return tools
