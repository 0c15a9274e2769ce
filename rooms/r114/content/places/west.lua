-- The west side: the charcoal grill on the tatami, and the tiger and the rabbit at their mortar.
local _ENV = require "kit.room.words"

local GRILL = vec(-3.865, 0, 0.586)

-- A clay shichirin, 26 cm tall, with the charcoal at its top where the code lights the fire.
the.grill = the.house:add(node { name = "Shichirin", at = GRILL,
    C.Rattle { m_SoundName = "PlayLockKeySound", m_Move = { 0.006, 0, 0 } },
    shape.cylinder { radius = 0.15, top = 0.13, height = 0.24, on = { 0, 0, 0 }, color = "#c9a27a" },
    shape.box { size = { 0.1, 0.07, 0.01 }, at = { 0, 0.07, -0.135 }, color = "#4a3428" },
    shape.torus { radius = 0.12, thickness = 0.008, at = { 0, 0.245, 0 }, color = "#3a3a3a" },
    times(5, function(i)
        return shape.cylinder { radius = 0.003, from = { -0.12, 0.25, -0.1 + i * 0.04 - 0.02 },
            to = { 0.12, 0.25, -0.1 + i * 0.04 - 0.02 }, color = "#3a3a3a" }
    end) })
local function charcoal(name, tint, glow)
    return room:add(node { name = name, at = the.code(GRILL + vec(0, 0.225, 0)), scale = 1 / the.UNIT,
        times(4, function(i)
            return shape.box { size = { 0.07, 0.03, 0.04 }, at = { (i - 2.5) * 0.05, 0, (i % 2) * 0.03 },
                color = tint, glow = glow, bevel = 0.008 }
        end) })
end
room:bind { m_ShichirinSumiObj = charcoal("Sumi", "#2a2626", 0),
    m_ShichirinSumiMoetaObj = charcoal("SumiMoeta", "#e8602a", 0.8),
    m_EffFirePrefab = node { name = "EffFire", group { scale = 1 / the.UNIT,
        effects.glow { color = "#ff9a3a90", scale = 0.6 } } },
    m_FireSound = sound { sound.whoosh { length = 0.8, gain = 0.5 }, sound.noise { at = 0.2, length = 1.2,
        lowpass = 1200, gain = 0.3 } } }

-- The rice cakes: the raw one on the grill, and the same baked, on which the three puffs swell in turn. They all rise
-- from its middle, so that only their sizes tell them apart. Five numbered marks along the grill's near rim count the
-- swellings of a round: all five are there from the first look, dim, and the one whose puff is swelling now is lit.
local mochi = the.stand("ShikakeMochi", GRILL + vec(0, 0.25, 0))
local raw = mochi:add(node { name = "SetItemMochi", active = false, at = { 0, 0.012, 0 },
    room:copy(item.rice_cake, { name = "RawMochi" }) })
local baked = mochi:add(node { name = "MochiYaketa", active = false, at = { 0, 0.01, 0 },
    shape.cylinder { radius = 0.075, height = 0.024, bevel = 0.012, color = "#f4e8cc", on = { 0, 0, 0 } },
    shape.cylinder { radius = 0.06, height = 0.002, color = "#d9a860", at = { 0, 0.024, 0 } } })
the.puffs = times(3, function(i)
    return baked:add(node { name = "r114_mochi_hukuramu" .. i, at = { 0, 0.024, 0 },
        shape.ellipsoid { size = { 0.005, 0.004, 0.005 }, color = "#fffdf6", on = { 0, 0, 0 } } })
end)
-- The marks lie on the near rim, below the cake as the player sees it, 1 to 5 from left to right, their numbers
-- upright to them. Each lit mark sits on its dim one.
local RIM, MARK_STEP = 0.112, math.rad(24)
local function mark_at(i)
    local angle = (i - 3) * MARK_STEP
    return { RIM * math.cos(angle), 0, RIM * math.sin(angle) }
end
local function mark(name, i, active, disc, figure, lift)
    return baked:add(node { name = name .. i, active = active, at = mark_at(i), rot = { 0, -90, 0 },
        shape.cylinder { radius = 0.021, height = 0.005, color = disc, on = { 0, lift, 0 } },
        shape.text { text = tostring(i), height = 0.028, bold = true, color = figure, rot = { 90, 0, 0 },
            at = { 0, lift + 0.0065, 0 } } })
end
the.puff_slots = times(5, function(i) return mark("PuffSlot", i, true, "#4a3a38", "#a89a90", 0) end)
the.puff_numbers = times(5, function(i) return mark("PuffNumber", i, false, "#e0303a", "#ffffff", 0.002) end)
mochi:add(C.R114ShikakeMochi { m_SetItemMochiObj = raw, m_MochiYaketaObj = baked, m_PeakNumberObj = the.puff_numbers })
the.mochi, the.baked = mochi, baked

-- On the wall between them, a scroll of the first sunrise of the year, and below it a vase of plum blossom.
local sunrise = svg { size = { 160, 320 },
    svg.rect { width = 160, height = 320, fill = "#f6ecd4" },
    svg.circle { cx = 80, cy = 150, r = 38, fill = "#d8343c" },
    svg.path { d = "M0 250 L46 176 L80 214 L112 168 L160 240 L160 320 L0 320 Z", fill = "#5a6f8a" },
    svg.path { d = "M34 196 L46 176 L58 194 Z M100 186 L112 168 L124 186 Z", fill = "#ffffff" },
    svg.rect { y = 270, width = 160, height = 50, fill = "#7fa0c0" } }
the.house:add(group { name = "SunriseScroll", at = { the.WEST + 0.02, 1.45, 0 }, rot = { 0, -90, 0 },
    japan.scroll { size = { 0.36, 0.72 }, picture = sunrise } })
the.house:add(group { at = { the.WEST + 0.25, 0, 0.22 }, japan.ikebana { color = "#2f4f7a", blossom = "#e8607a" } })

-- The tiger pounds with a mallet and the rabbit turns the cake in the mortar.
local MORTAR = vec(-3.75, 0, -0.62)
the.house:add(group { at = MORTAR,
    shape.cylinder { radius = 0.22, top = 0.25, height = 0.36, on = { 0, 0, 0 }, color = "#8b5a2b" },
    shape.cylinder { radius = 0.19, height = 0.02, on = { 0, 0.35, 0 }, color = "#fbf7ee" } })
local function beast(name, at, fur, stripe, ears, states)
    local body = node { name = "Body",
        shape.ellipsoid { size = { 0.28, 0.36, 0.24 }, on = { 0, 0, 0 }, color = fur },
        shape.sphere { radius = 0.13, at = { 0, 0.45, 0 }, color = fur },
        shape.sphere { radius = 0.018, at = { -0.045, 0.48, -0.115 }, color = "#2a2226" },
        shape.sphere { radius = 0.018, at = { 0.045, 0.48, -0.115 }, color = "#2a2226" },
        shape.ellipsoid { size = { 0.07, 0.05, 0.04 }, at = { 0, 0.42, -0.12 }, color = "#fdf6ec" },
        -- Stripes ring the body where it is that wide.
        stripe and times(3, function(i)
            local y = 0.04 + i * 0.08
            local across = 0.13 * math.sqrt(1 - ((y - 0.18) / 0.18) ^ 2)
            return group { scale = { 1.08, 1, 0.93 }, shape.torus { radius = across, thickness = 0.012,
                at = { 0, y, 0 }, color = stripe } }
        end), ears }
    local arm = node { name = "Arm", at = { 0.13, 0.26, -0.06 },
        shape.capsule { radius = 0.035, from = { 0, 0, 0 }, to = { 0, -0.02, -0.18 }, color = fur },
        shape.cylinder { radius = 0.012, from = { 0, -0.02, -0.18 }, to = { 0, 0.2, -0.2 }, color = "#c48f55" },
        shape.cylinder { radius = 0.05, height = 0.14, rot = { 0, 0, 90 }, at = { 0, 0.22, -0.2 }, color = "#c48f55" } }
    local who = room:add(node { name = name, at = the.code(at), rot = { 0, 90, 0 }, scale = 1 / the.UNIT, body, arm,
        anim.animator(states(body, arm)) })
    return who
end
-- The tiger's round ears, its white cheeks, the stripes of its brow and cheeks, and its ringed tail.
local TIGER_FUR, TIGER_STRIPE = "#f0a030", "#3a2a20"
local tiger_face = {
    times(2, function(i)
        local side = i * 2 - 3
        return group { shape.sphere { radius = 0.042, at = { side * 0.085, 0.56, 0.01 }, color = TIGER_FUR },
            shape.sphere { radius = 0.024, at = { side * 0.085, 0.56, -0.022 }, color = "#fdf6ec" },
            shape.sphere { radius = 0.03, at = { side * 0.03, 0.415, -0.105 }, color = "#fdf6ec" },
            times(2, function(k)
                return shape.box { size = { 0.05, 0.01, 0.012 }, at = { side * 0.118, 0.43 + k * 0.03, -0.035 },
                    rot = { 0, side * 30, side * 10 }, color = TIGER_STRIPE }
            end) }
    end),
    shape.sphere { radius = 0.016, at = { 0, 0.44, -0.13 }, color = "#d8606a" },
    times(3, function(i)
        return shape.box { size = { 0.012, 0.045, 0.012 }, at = { (i - 2) * 0.03, 0.535, -0.1 }, rot = { -40, 0, 0 },
            color = TIGER_STRIPE }
    end),
    shape.tube { path = { { 0, 0.05, 0.1 }, { 0.04, 0.03, 0.22 }, { 0.09, 0.16, 0.27 }, { 0.1, 0.28, 0.24 } },
        radius = 0.02, color = TIGER_FUR },
    shape.sphere { radius = 0.024, at = { 0.1, 0.28, 0.24 }, color = TIGER_STRIPE },
    times(2, function(i)
        local at = ({ { 0.04, 0.03, 0.22 }, { 0.09, 0.16, 0.27 } })[i]
        return shape.sphere { radius = 0.023, at = at, color = TIGER_STRIPE }
    end),
}
local tiger = beast("r114_chara_tora", MORTAR + vec(-0.2, 0, 0.36), TIGER_FUR, TIGER_STRIPE, tiger_face,
    function(_, arm)
        return { anim.state { "mochiTsuki", loop = true, length = 1.2,
            anim.turn(arm, { [0] = 0, [0.5] = { -70, 0, 0 }, [0.7] = { 10, 0, 0 }, [1.2] = 0 }) } }
    end)
-- Turned between the mortar and the room, so that its face is seen.
tiger:set { rot = { 0, -42, 0 } }
tiger:add(C.R114CharaTora {})
local rabbit_ears = { shape.ellipsoid { size = { 0.05, 0.2, 0.03 }, at = { -0.05, 0.64, 0 }, color = "#ffffff" },
    shape.ellipsoid { size = { 0.05, 0.2, 0.03 }, at = { 0.05, 0.64, 0 }, color = "#ffffff" } }
local rabbit = beast("r114_chara_usagi", MORTAR + vec(0.35, 0, -0.25), "#ffffff", false, rabbit_ears,
    function(body)
        return { anim.state { "mochiMazeru", loop = true, length = 1.2,
            anim.turn(body, { [0] = 0, [0.6] = { 14, 0, 0 }, [1.2] = 0 }) } }
    end)
rabbit:set { rot = { 0, -120, 0 } }
rabbit:add(node { name = "r114_itomaki", shape.sphere { radius = 0.02 } }, C.R114CharaUsagi {})
room:bind { m_CharaToraObj = tiger, m_CharaUsagiObj = rabbit }
the.tiger, the.rabbit = tiger, rabbit

-- The balloon in which they say what their one cake is for: baking on the clay grill over glowing charcoal.
local cake_for_you = svg { size = { 120, 80 },
    svg.path { d = "M28 44 L92 44 L84 76 L36 76 Z", fill = "#c9a27a", stroke = "#2a2226", stroke_width = 3 },
    svg.rect { x = 50, y = 56, width = 20, height = 12, rx = 2, fill = "#e8602a", stroke = "#2a2226",
        stroke_width = 2 },
    svg.rect { x = 24, y = 40, width = 72, height = 6, rx = 2, fill = "#3a3a3a" },
    svg.ellipse { cx = 60, cy = 32, rx = 26, ry = 9, fill = "#fbf4e0", stroke = "#2a2226", stroke_width = 3 },
    svg.path { d = "M48 18 q -5 -6 0 -12 M60 16 q -5 -6 0 -12 M72 18 q -5 -6 0 -12", fill = "none",
        stroke = "#e8602a", stroke_width = 3, stroke_linecap = "round" } }
local balloon = ui.plate { name = "Fukidashi", size = { 220, 110 }, radius = 40, color = "#ffffff", at = { 0, 300 },
    active = false, ui.image { picture = cake_for_you, size = { 150, 100 } } }

room:screen(630, { view = facing({ tiger, rabbit }, { yaw = -90, world = true, pitch = 10, margin = 0.15 }),
    back = 200,
    spot.tap({ tiger, rabbit }, "OnMochiButton", { name = "MochiButton",
        component = C.R114ShikakeMochiTsukiScreen { m_FukidashiObj = balloon } }),
    balloon })
local grill_view = facing(the.grill, { yaw = -90, world = true, pitch = 40, margin = 0.35 })
room:screen(610, { view = grill_view, back = 200, leads = { { 612, when = happened(event.rice_cake_baked) } },
    spot.tap(the.grill, "OnUseItemButton", { name = "GrillButton",
        component = C.R114ShikakeShichirinScreen { m_RattlePath = room:path(the.grill) } }) })
room:screen(611, { view = grill_view, cinema = true, on_arrive = send(mochi, "YakuMochi"), leads = 612 })
room:screen(612, { view = facing(the.grill, { yaw = -90, world = true, pitch = 50, margin = 0.18 }), back = 200,
    pose = { [baked] = { active = true } },
    on_arrive = { send(mochi, "FukuramuMochi"), send("UIController", "EndCinema") },
    -- A tap on the grill, the cake or the marks starts the round again from 1.
    spot.send({ the.grill, baked }, send(mochi, "RestartFukuramuMochi"), { name = "PuffsButton", interval = 0.5 }) })
