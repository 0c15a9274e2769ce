-- The three daruma on the south wall, each over the cubby that it opens.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette, south = japan.palette, the.house.south

the.sideboard = south:add(japan.cupboard { at = { -0.76, 0, -0.29 }, size = { 1.42, 0.66, 0.52 }, plinth = 0.24,
    cubbies = 3, color = "#8a5230" })
south:add(japan.plaque { at = { -0.76, 1.55, -0.03 }, text = "七転八起", size = { 1.15, 0.38 } })

local rig = fixed.rig { name = "ShikakeDaruma", on = the.sideboard.top }
local component = rig:add(C.R104ShikakeDaruma {})

local function button(at, tint)
    return shape.extrude { outline = outline.circle(0.022), depth = 0.012, bevel = 0.003, color = tint or "#fff",
        glow = 0.15, at = at }
end

-- The code turns a hatch about x, and too little for a flap to clear the buttons. So that axis stands upright in the
-- middle of the doll, and the hatch slides round its belly.
local function revolving_hatch(figure, tint, angle, has_knob)
    local RADIUS = 0.216
    local function band(low, high, radius, material)
        return shape.lathe { sweep = 56, material = material,
            profile = { { 0.14, low }, { radius, low }, { radius, high }, { 0.14, high } } }
    end
    local hatch = node { name = "Hatch", group { rot = -90,
        band(-0.092, 0.092, RADIUS, { color = tint, gloss = 0.45 }),
        band(-0.1, -0.09, RADIUS + 0.003, palette.gold), band(0.09, 0.1, RADIUS + 0.003, palette.gold),
        shape.decal { size = 0.14, wrap = RADIUS,
            picture = svg { size = { 100, 100 }, japan.art.calligraphy("福", 50, 50, 84, "#f2c94c") } },
        has_knob and shape.sphere { radius = 0.011, at = vec(0, 0, -RADIUS):turned { 0, 23, 0 },
            material = palette.gold } } }
    figure:add(node { name = "HatchAxis", at = { 0, figure.belly.at[2], 0 }, rot = 90, hatch })
    hatch.opened = { [hatch] = { rot = { angle, 0, 0 } } }
    return hatch
end

local function doll(i, name, o)
    local tint = riddles.daruma[name].color
    local figure = japan.daruma { color = tint, stripes = false, at = { 0, 0.12, 0 } }
    local body = rig:add(node { name = "r104_daruma_" .. name:lower(), at = { the.sideboard.cubby[i].at[1], 0, 0 },
        figure,
        shape.box { size = { 0.36, 0.12, 0.4 }, on = { 0, 0, 0 }, material = palette.lacquer },
        shape.box { size = { 0.38, 0.012, 0.42 }, on = { 0, 0.11, 0 }, material = palette.gold } })
    figure.belly:add(shape.box { size = { 0.18, 0.18, 0.08 }, at = { 0, 0, 0.04 }, material = palette.gold },
        shape.box { size = { 0.164, 0.164, 0.004 }, bevel = 0, color = "#c9b48a" })

    local function place(n) return { ((n - 1) % 3 - 1) * 0.052, (1 - (n - 1) // 3) * 0.052, -0.002 } end
    local buttons = times(9, function(n) return node { name = "r104_daruma_button" .. n, at = place(n), button() } end)
    -- Seen from afar, the buttons show the pattern that opened the doll once it is open.
    local code = riddles.daruma[name]
    local white = node { name = "Start", times(9, function(n) return button(place(n)) end) }
    local lit = node { name = "Solved", active = false, times(9, function(n)
        return button(place(n), code.lit:sub(n, n) == "1" and code.color or nil)
    end) }
    local plain = figure.belly:add(node { name = "r104_daruma_buttonGrp_" .. (o.group or name), white, lit })
    local single = figure.belly:add(node { name = "r104_daruma_button" .. name, active = false, buttons })
    local hatch = revolving_hatch(figure, tint, o.angle, name ~= "Green")
    component["m_DarumaHatch" .. name .. "Obj"] = room:hinge_row(hatch, hatch.opened)
    component["m_DarumaButtonGrp" .. name .. "Obj"], component["m_DarumaButtonKo" .. name .. "Obj"] = plain, single

    local flap = the.sideboard:close(i, "Hiraki" .. o.letter, 90)
    flap.face:add(shape.extrude { outline = outline.circle(0.12), depth = 0.006, color = palette.paper },
        shape.decal { picture = art.daruma(tint), size = 0.17, at = { 0, 0.004, -0.003 } })
    room.controller["m_Hiraki" .. o.letter .. "Obj"] = room:hinge_row(flap, flap.opened)
    return { name = name, letter = o.letter, body = body, buttons = buttons, plain = plain, white = white, lit = lit,
        hatch = hatch, flap = flap, cubby = the.sideboard.cubby[i], rig = rig }
end

the.blue = doll(1, "Blue", { letter = "N", angle = 70 })
the.red = doll(2, "Red", { letter = "U", angle = 60 })
the.green = doll(3, "Green", { letter = "T", angle = 70, group = "green" })

the.blue.prize = the.sideboard:rest(1, 0.2, 0.19, { 0, 0, -0.12 }):add(room:copy(item.chip1,
    { name = "Chip1", at = { 0, 0, -0.011 }, scale = 1.1 }))
the.red.prize = the.red.cubby:add(room:copy(item.gourd, { name = "Gourd", at = { 0, 0, -0.13 }, glow = 0.2 }))
the.green.prize = the.sideboard:rest(3, 0.3, 0.4):add(room:copy(item.fan,
    { name = "Fan", at = { 0, 0.06, -0.012 } }))

-- The hollow for the T piece, in the green daruma's stand.
the.t_socket = the.green.body:add(group { at = { 0, 0.056, -0.2 },
    shape.box { size = { 0.13, 0.102, 0.006 }, color = palette.pale_wood },
    shape.extrude { outline = outline.path("M0 0H30V10H20V30H10V10H0z", 0.088), depth = 0.008, bevel = 0,
        color = "#1f3526" } })
the.t_placed = the.t_socket:add(room:copy(item.t_piece, { name = "TPiece", at = { 0, 0, -0.006 }, active = false }))

room:bind { m_SetItemTObj = the.t_placed }

-- Each daruma has five screens: shut, opening, its lock, the cubby opening, and the cubby.
local DOLLS = {
    { the.blue, shut = 713, lock = 715, cubby = 717, open = event.blue_daruma_open, solved = event.blue_daruma_solved,
        prize = item.chip1, taken = event.chip1_taken },
    { the.red, shut = 723, lock = 725, cubby = 727, open = event.red_daruma_open, solved = event.red_daruma_solved,
        prize = item.gourd, taken = event.gourd_taken },
    { the.green, shut = 343, lock = 345, cubby = 347, open = event.t_piece_placed, solved = event.green_daruma_solved,
        prize = item.fan, taken = event.fan_taken },
}
local ways_in = {}
for _, o in ipairs(DOLLS) do
    local doll = o[1]
    doll.plain:add(C.SolvedLook { m_EventNo = o.solved, m_UnsolvedObj = { doll.white }, m_SolvedObj = doll.lit })
    local front = region { on = doll.cubby, at = { 0, 0.19, -0.27 }, size = { 0.44, 0.37, 0.02 } }
    -- An open doll is still reached through its own view, which is where the way back from its lock leads.
    table.insert(ways_in, { spot.go(doll.body, o.shut, { once = { [o.solved] = o.cubby } }),
        spot.go(front, o.cubby, { after = o.solved }),
        spot.stuck(front, { before = o.solved, shake = doll.flap, turn = { 4, 0, 0 } }) })

    room:screen(o.shut, { view = front_view(doll.body, { 0, 0.28, -0.2 }, { 0.42, 0.6, 0 }, { pitch = 8 }),
        back = 720,
        doll == the.green and { spot.put(the.t_socket, item.t_piece,
            { sets = o.open, send = "DispSetItemT", next = o.shut + 1, delay = 0.6 }),
            spot.stuck(doll.hatch, { shake = true, turn = { 0, 0, 4 }, before = o.open }),
            -- Until the T piece is found, its socket is only a part of the shut hatch.
            spot.stuck(the.t_socket, { shake = doll.hatch, turn = { 0, 0, 4 }, before = event.t_piece_taken,
                layer = 2 }) }
            or spot.go(doll.hatch, o.shut + 1, { sets = o.open, before = o.open }),
        spot.go(doll.plain, o.lock, { after = o.open, pose = doll.hatch.opened }) })
    room:opening(o.shut + 1, "OpenDarumaHatch" .. doll.name, o.lock, { view = o.shut, glide = false })

    local code = riddles.daruma[doll.name]
    room:screen(o.lock, { view = front_view(doll.body, { 0, 0.27, -0.2 }, { 0.36, 0.52, 0 }, { pitch = 8 }),
        back = o.shut, glide = 0.3, pose = doll.hatch.opened, once = { [o.solved] = o.cubby },
        lock.lights { class = "R104ShikakeDarumaButtonOshi", parts = doll.buttons, answer = code.lit,
            ok = { 205, -300 }, style = { on = code.color, off = "#ffffff" }, sets = o.solved, next = o.lock + 1,
            fields = { m_ButtonPass = times(9, function(i) return room:path(doll.buttons[i], doll.rig) end),
                m_DispButtonSendMessage = "DispDarumaButtonGrp" .. doll.name,
                m_UnDispButtonSendMessage = "UnDispDarumaButtonGrp" .. doll.name } } })
    room:opening(o.lock + 1, "OpenHiraki" .. doll.letter, o.cubby)
    room:screen(o.cubby, { view = staging.inside(doll.cubby, 0.6), back = 720, pose = doll.flap.opened,
        spot.take(doll.prize, o.prize, { sets = o.taken }) })
end
room:screen(720, { view = front_view(the.sideboard, { 0, 0.65, -0.25 }, { 1.46, 1.25, 0 }, { pitch = 14, fov = 62 }),
    back = 300, ways_in })
