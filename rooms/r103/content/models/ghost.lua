-- What the four ghosts share: a body, a face, a drink and the ways they move. One is about 0.55 tall.
local _ENV = require "kit.room.words"
local colors = require "colors"

local ghost = { HEAD = 0.36, RADIUS = 0.19 }

local SKIN = { gloss = 0.15, glow = 0.3, detail = 0.7 }

-- A point of the face, so many degrees to the right of its middle and above it. Below the middle the head is straight.
local function face_point(right, up)
    return vec(0, ghost.HEAD + ghost.RADIUS * math.rad(math.min(up, 0)), 0)
        + vec(0, 0, -ghost.RADIUS):turned { math.max(up, 0), -right, 0 }
end

function ghost.on_face(right, up, parts)
    return group { at = face_point(right, up), rot = { math.max(up, 0), -right, 0 }, parts }
end

-- A pen stroke on the face, through points { right, up }.
function ghost.line(points, radius, tint)
    local path = times(#points, function(i) return face_point(table.unpack(points[i])) end)
    return shape.tube { path = path, radius = radius or 0.006, color = tint or colors.ink, glow = 0, detail = 0.6 }
end

function ghost.smile(width)
    return group { glow = 0,
        shape.extrude { outline = outline.path("M0 0H20Q19 15 10 15T0 0z", width), depth = 0.016, color = "#6b2540" },
        shape.ellipsoid { size = { width * 0.55, width * 0.3, 0.01 }, at = { 0, -width * 0.19, -0.007 },
            color = "#ff8fa3" } }
end

function ghost.eyes(size)
    return both(function(side)
        return ghost.on_face(side * 22, 2, {
            shape.ellipsoid { size = { size[1], size[2], 0.022 }, color = colors.ink, gloss = 0.6, glow = 0 },
            shape.sphere { radius = size[1] * 0.19, at = { -size[1] * 0.14, size[2] * 0.2, -0.009 }, color = "#fff",
                glow = 1 } })
    end)
end

-- The sheet: a round head that widens to a wavy hem, with a wisp of a tail.
local function sheet(hem)
    local r, profile = ghost.RADIUS, { { 0, 0.05 }, { hem - 0.01, 0.06 }, { hem, 0.1 } }
    profile[4], profile[5] = { (hem + 2 * r) / 3, 0.17 }, { r, 0.25 }
    for degrees = 0, 90, 15 do
        profile[#profile + 1] = { r * math.cos(math.rad(degrees)), ghost.HEAD + r * math.sin(math.rad(degrees)) }
    end
    return { shape.lathe { profile = profile, crease = 80, detail = 0.9 },
        times(9, function(i)
            return shape.ellipsoid { size = { hem * 0.7, 0.19, hem * 0.5 }, rot = { -9, i * 40, 0 }, detail = 0.5,
                at = vec(0, 0.085, hem * 0.78):turned { 0, i * 40, 0 } }
        end),
        shape.tube { radius = { 0.1, 0.06, 0.025 },
            path = { { 0, 0.15, 0.06 }, { -0.02, 0.06, 0.2 }, { -0.05, 0.05, 0.28 }, { -0.06, 0.09, 0.32 } } } }
end

local function arm(side, reach)
    return node { name = side < 0 and "ArmL" or "ArmR", at = { side * 0.15, 0.24, -0.05 },
        shape.capsule { from = { 0, 0, 0 }, to = reach, radius = 0.05, top = 0.034 } }
end

local GRIP, GLASS_EDGE = vec(0.13, 0.13, -0.25), "#7f93c8"

-- A tall glass with a straw and fingers round it, and what fills it. Each is a node of the ghost's own, and moves with
-- its `hand`.
local function drink(o)
    local function held(name, parts)
        local hand = node { name = "Hand", at = GRIP, parts }
        local whole = node { name = name, active = false, at = o.at, rot = { 0, 180, 0 }, hand }
        whole.hand = hand
        return whole
    end
    return held(o.glass_name, {
        shape.cylinder { radius = 0.046, top = 0.062, height = 0.175, on = { 0, -0.008, 0 }, color = "#e6f4ff",
            alpha = 0.2, gloss = 0.9, shadow = false },
        shape.torus { radius = 0.062, thickness = 0.008, at = { 0, 0.167, 0 }, color = GLASS_EDGE },
        shape.ellipsoid { size = { 0.06, 0.062, 0.1 }, at = { 0.046, 0.066, 0.006 }, color = o.color, material = SKIN },
        shape.cylinder { radius = 0.048, height = 0.012, on = { 0, -0.014, 0 }, color = GLASS_EDGE, gloss = 0.9 },
        shape.tube { radius = 0.006, smooth = false, color = colors.gold,
            path = { { 0, 0.01, 0 }, { 0.035, 0.21, 0, round = 0.01 }, { 0.075, 0.23, 0 } } } }),
        held(o.drink_name,
            shape.cylinder { radius = 0.043, top = 0.056, height = 0.14, on = { 0, 0, 0 }, color = o.drink,
                glow = 0.75 })
end

-- Gives the node of a ghost its parts, facing +z, and returns them.
-- { color, hem, eyes, mouth, mouth_at, face, at, hat, drink, glass_name, drink_name }
function ghost.dress(whole, o)
    local p = { left = arm(-1, { -0.11, -0.02, -0.05 }), right = arm(1, { 0.035, -0.04, -0.16 }) }
    p.eyes = node { name = "Eyes", at = { 0, ghost.HEAD, 0 }, group { at = { 0, -ghost.HEAD, 0 }, o.eyes } }
    p.mouth = node { name = "Mouth", at = face_point(0, o.mouth_at or -20), o.mouth }
    p.hat = node { name = "r103_obakeHat", group { rot = { 0, 180, 0 }, glow = 0.08, o.hat } }
    p.body = node { name = "body", color = o.color, material = SKIN, sheet(o.hem), o.face, p.eyes, p.mouth, p.left,
        p.right,
        both(function(side)
            return ghost.on_face(side * 40, -12, shape.ellipsoid { size = { 0.06, 0.038, 0.012 }, color = "#ffa6b8" })
        end),
        node { name = "body_end", at = { 0, ghost.HEAD + ghost.RADIUS - 0.04, 0 }, rot = { 0, 180, 0 }, p.hat } }
    p.bone = node { name = "Bone", at = o.at, rot = { 0, 180, 0 }, p.body }
    p.rig = node { name = "r103Aobake", p.bone }
    p.glass, p.drink = drink(o)
    whole:add(p.rig, p.glass, p.drink)
    return p
end

local function tracks(things, make, keys)
    return times(#things, function(i) return make(things[i], keys) end)
end

-- The pieces of which the states are made. `turn` is how far the ghost looks aside in a state.
function ghost.moves(p, beat)
    local trunk, hands = { p.bone, p.glass, p.drink }, { p.glass.hand, p.drink.hand }
    local moves, loop = {}, 2 * beat

    function moves.alive(turn)
        local shut, open = { 1, 0.1, 1 }, { 1, 1, 1 }
        return { tracks(trunk, anim.turn, { [0] = { 0, turn, -3 }, [beat] = { 0, turn, 3 }, [loop] = { 0, turn, -3 } }),
            anim.grow(p.eyes, { [0] = open, [beat * 1.4] = open, [beat * 1.4 + 0.08] = shut,
                [beat * 1.4 + 0.2] = open }),
            anim.grow(p.mouth, { [0] = 1, [beat * 0.6] = { 1.1, 1.35, 1 }, [beat * 1.2] = 1 }),
            anim.turn(p.left, anim.wave({ 0, 0, 16 }, beat, 2)) }
    end
    function moves.bob()
        return tracks(trunk, anim.move, anim.wave({ 0, 0.02, 0 }, loop))
    end
    function moves.conjure()
        return { tracks(hands, anim.grow, { [0] = 0.01, [0.4] = 1.25, [0.6] = 1 }),
            tracks(trunk, anim.move, { [0] = 0, [0.3] = { 0, 0.05, 0 }, [0.6] = 0 }) }
    end
    -- The glasses meet after one second.
    function moves.toast(turn)
        local up, squint = { -0.01, 0.11, -0.02 }, { 1.15, 0.25, 1 }
        return { tracks(hands, anim.move, { [0] = 0, [0.5] = { 0, -0.02, 0 }, [1] = up, [3] = up, [3.8] = 0 }),
            anim.turn(p.right, { [0] = 0, [0.5] = 0, [1] = { 36, 0, 0 }, [3] = { 36, 0, 0 }, [3.8] = 0 }),
            anim.turn(p.left, { [0] = 0, [1] = { 0, 0, -60 }, [3] = { 0, 0, -60 }, [3.8] = 0 }),
            anim.grow(p.eyes, { [0] = 1, [1] = 1, [1.15] = squint, [2.6] = squint, [2.8] = 1 }),
            anim.grow(p.mouth, { [0] = 1, [1] = { 1.3, 1.5, 1 }, [2.6] = { 1.3, 1.5, 1 }, [3] = 1 }),
            tracks(trunk, anim.turn, { [0] = { 0, turn, 0 } }),
            tracks(trunk, anim.move, { [0] = 0, [0.5] = { 0, -0.03, 0 }, [1] = { 0, 0.08, 0 }, [1.5] = 0,
                [2] = { 0, 0.05, 0 }, [2.5] = 0 }) }
    end
    return moves
end

return ghost
