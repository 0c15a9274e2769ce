-- The mouse's door, its plate and its home. The mouse, its cheese and its cut-scenes are in the code's units.
local _ENV = require "kit.room.words"
local paintings = require "art.paintings"

local hole = the.opening.mouse
local WIDTH, HEIGHT = hole.width, hole.height

local door = node { name = "MouseDoor", group { at = { WIDTH / 2, HEIGHT / 2, 0 },
    shape.extrude { outline = outline.arch(WIDTH, HEIGHT), depth = 0.014, color = "#d5524a", gloss = 0.3 },
    options.times(3, function(i)
        return shape.box { size = { 0.003, 0.22, 0.015 }, at = { (i - 2) * 0.052, -0.03, 0 }, bevel = 0,
            color = "#a83a36" }
    end),
    shape.cylinder { radius = 0.042, height = 0.019, at = { 0, 0.055, 0 }, rot = { 90, 0, 0 }, color = "#35507a" },
    shape.decal { picture = picture.of(props.cheese {}, { size = 128 }), size = 0.066, at = { 0, 0.055, -0.01 } },
    shape.sphere { radius = 0.012, at = { 0.078, -0.03, -0.016 }, material = palette.brass } } }
local home = the.wall.south:add(group { at = { hole.x, 0, 0 },
    node { name = "MouseDoorHinge", at = { -WIDTH / 2, 0, -0.012 }, door },
    interior.niche { size = { 0.62, 0.36, 0.42 }, at = { 0, 0, 0.03 }, color = "#f3c98e" },
    shape.cylinder { radius = 0.15, height = 0.004, on = { 0, 0.002, 0.24 }, color = palette.teal },
    props.painting { picture = paintings.cheese, size = { 0.4, 0.4 }, scale = 0.17, at = { -0.07, 0.24, 0.448 } },
    props.floor_lamp { at = { 0.13, 0, 0.39 }, scale = 0.16 },
    shape.box { size = { 0.2, 0.1, 0.05 }, on = { 0, 0, 0.35 }, rot = { 18, 0, 0 }, bevel = 0.022, puff = 0.6,
        color = palette.red },
})
the.mouse_door = home:add(group { at = { 0, HEIGHT / 2, 0 },
    shape.extrude { depth = 0.06, bevel = 0.006, color = palette.cream,
        outline = outline.rect(WIDTH + 0.07, HEIGHT + 0.07, 0.02),
        holes = { outline.arch(WIDTH, HEIGHT) }, at = { 0, -0.002, 0.004 } } })
home:add(options.both(function(side)
        return shape.box { size = { 0.2, 0.016, 0.09 }, at = { side * 0.088, HEIGHT + 0.07, -0.03 },
            rot = { 0, 0, -side * 26 }, color = "#d5524a" }
    end),
    shape.extrude { outline = { { -0.145, 0 }, { 0.145, 0 }, { 0, 0.085 } }, depth = 0.05, color = palette.cream,
        at = { 0, HEIGHT + 0.025, 0 } },
    interior.window { at = { 0.27, 0.26, -0.02 }, width = 0.7, height = 0.7, scale = 0.15,
        view = svg { size = { 8, 8 }, svg.rect { width = 8, height = 8, fill = "#ffd877" } } })
the.plate = the.house:add(group { at = { 1.305, 0, -2.191 },
    shape.lathe { profile = { { 0.04, 0 }, { 0.018, 0.01 }, { 0.03, 0.026 } }, material = palette.china },
    props.plate { at = { 0, 0.025, 0 }, radius = 0.075, rim = palette.blue } })

-- It hops out of the door, turns to the plate, and hops back before the door shuts.
local function peeping(m, name, reach)
    local out, leap = { 0, 0, -reach }, { 0, 0.1, -reach / 2 }
    return { name,
        anim.move(m.root, { [0] = 0, [0.15] = leap, [0.3] = out, [3.6] = out, [3.75] = leap, [3.9] = 0 }),
        anim.turn(m.root, { [0] = 0, [0.4] = { 0, -80, 0 }, [0.9] = { 0, -80, 0 }, [1.2] = { 0, -12, 0 }, [3.6] = 0 }) }
end

local AT_DOOR, AT_HOME = vec(2.314, 0, -3.616), vec(2.314, 0, -3.83)
local OUTSIDE, AT_PLATE = vec(2.3, 0, -3.3), vec(2.115, 0, -3.29)
local clips = mouse.clips
local function states(m) return {
    clips.idle(m, { "taiki" }),
    clips.puzzled(m, peeping(m, "saraWoMiruItemNashi", 0.75)), anim.trigger { "saraWoMiruItemNashi" },
    clips.annoyed(m, peeping(m, "saraWoMiruItemNashi2", 0.5)), anim.trigger { "saraWoMiruItemNashi2" },
    clips.offer(m, { "dozoStatusOneHand" }),
    clips.walk(m), clips.glad(m), clips.pick_up(m), clips.carry(m), clips.sleep(m, { blend = 0 }),
} end

local resident = room:add(mouse { at = AT_DOOR, height = 0.36, facing = 180, states = states, C.CharaNezumi {} })
resident.neck:add(mouse.clothes.scarf(palette.teal))
the.mouse = resident
local bubble = resident.nose:add(mouse.clothes.sleep_bubble():set { active = false })
local screwdriver = resident.hand.right:add(room:copy(item.screwdriver,
    { name = "Screwdriver", active = false, scale = 2.6, at = { 0, -0.03, 0.12 }, rot = { -90, 0, 0 } }))
local cheese = room:add(room:copy(item.cheese, { name = "set_item_cheese", scale = 0.85 }))

local scatter = random(7)
local crumbs = home:add(node { name = "Crumbs", options.times(9, function()
    return shape.box { size = { 0.012, 0.009, 0.011 }, on = { scatter(-0.09, 0.09), 0.005, scatter(0.05, 0.15) },
        rot = { 0, scatter(0, 90), 0 }, color = "#fbd24e" }
end) })

local function heading(degrees) return { 0, degrees, 0 } end
local carrying = C.TLAnimeNezumiGetCheeseAsset {}
local fetching = room:add(node { name = "CheeseCutscene", carrying, anim.cutscene { length = 7.6,
    -- The message brings the creak; the track shuts the door again.
    anim.event(0, "OpenNezumiDoor", room.root),
    anim.rotation(door, { [0] = 0, [0.8] = heading(120), [6.9] = heading(120), [7.4] = 0 }),
    anim.position(resident, { [1] = AT_DOOR, [1.8] = OUTSIDE, [3.4] = OUTSIDE, [3.9] = AT_PLATE, [5.1] = AT_PLATE,
        [5.7] = OUTSIDE, [6.9] = AT_HOME }, "linear"),
    anim.rotation(resident, { [1.7] = 0, [1.9] = heading(-70), [2.2] = heading(-70), [2.4] = heading(-15),
        [3.3] = heading(-15),
        [3.5] = heading(-90), [4.8] = heading(-90), [5.3] = heading(80), [5.5] = heading(90), [5.9] = heading(180) }),
    anim.cue(1, resident, "walk"), anim.cue(1.8, resident, "taiki"), anim.cue(2.3, resident, "glad"),
    anim.cue(3.4, resident, "walk"), anim.cue(3.9, resident, "pick_up"), anim.cue(4.9, resident, "carry"),
    anim.code(4.4, 7.6, carrying),
} })

local snores = effects.sleep { at = { 0.02, 0.17, 0.17 }, scale = 0.32, active = false }
local air = home:add(node { name = "MouseAir", snores })
local sleeping = room:add(node { name = "SleepCutscene", anim.cutscene { length = 3, loop = true,
    anim.position(resident, { [0] = AT_HOME }),
    anim.show(0, 3, bubble), anim.show(0, 3, snores), anim.scale(bubble, { [0] = 0.5, [1.5] = 1.5, [3] = 0.5 }),
    anim.cue(0, resident, "sleep"),
} })

room:bind { m_NezumiDoorObj = door, m_CharaNezumiObj = resident, m_CharaNezumiHanaChotinObj = bubble,
    m_GetItemDriverObj = screwdriver, m_SetItemCheeseObj = cheese, m_CheeseZangaiObj = crumbs,
    m_BehindNezumiDoorObj = { resident:find "Anezumi", air }, m_CheeseCutscene = fetching, m_SleepCutscene = sleeping,
    m_EffHatenaPrefab = effects.question { scale = 0.7, destroy = true },
    m_EffIkariPrefab = effects.anger { scale = 0.55, destroy = true } }

the.knock = svg { size = { 100, 100 },
    svg.path { d = svg.outline(outline.star(9, 46, 29)), transform = "translate(50 50)",
    fill = "#fff3b0", stroke = "#f0942e", stroke_width = 5, stroke_linejoin = "round" },
    [[<path d="M50 33V53M50 65V66" stroke="#c2571c" stroke-width="9" stroke-linecap="round"/>]] }

local knocking = C.Screen250 {}
local function knock_marks(screen)
    local x, y = screen:point(the.mouse_door)
    return options.times(3, function(i)
        local image = node { name = "KnockImage" .. i, at = { x + (i - 2) * 105, y + 235 + (i == 2 and 30 or 0) },
            rot = (2 - i) * 16, size = { 100, 100 }, C.Image { picture = the.knock } }
        knocking["m_KnockImage" .. i .. "Obj"] = image
        return image
    end)
end

room:screen(250, { view = camera { at = { 1.3, 0.4, -1.15 }, look = { 1.49, 0.17, -2.3 }, fov = 50 }, back = 200,
    pose = the.sofa_moved, glide = { except = { 200 } }, on_back = "CloseNezumiDoor", knocking, knock_marks,
    spot.tap(the.plate, "OnSaraButton", { sets = event.cheese_set, holding = item.cheese, pad = 16 }),
    spot.tap(the.mouse_door, "OnDoorButton",
        { leads = { { 251, when = all(happened(event.screwdriver_taken), posed(door, { rot = { 0, 0, 0 } })) } } }),
})
room:screen(251, { view = camera { at = { 1.53, 0.2, -1.72 }, look = { 1.543, 0.12, -2.5 }, fov = 48 }, back = 250,
    glide = true, on_arrive = "OpenNezumiDoor", on_back = "CloseNezumiDoor" })
