-- The east side: the grandfather mouse asleep on his cushion, the low table with the mikan, and the daruma otoshi.
local _ENV = require "kit.room.words"

local art = the.art
local palette = japan.palette

-- The grandfather, seated, his nose where the code blows his bubble.
-- Two cushions, one on the other: an old mouse sits high.
the.house:add(group { at = { 1.1, 0, 1.0 }, japan.zabuton { size = 0.6, color = "#7a3550" } })
the.house:add(group { at = { 1.1, 0.08, 1.0 }, rot = { 0, 12, 0 }, japan.zabuton { size = 0.56, color = "#c9a13a" } })
local envelope = node { name = "Otoshidama", active = false, at = { 0, 0, 0 }, room:copy(item.envelope, {
    name = "EnvelopeHeld", scale = 1.2 }) }
local jiji = mouse { name = "r114_chara_nezumi_jiji", height = 0.8 / the.UNIT, fur = "#c9c2bc", belly = "#f3ede6",
    at = the.code { 1.08, 0.15, 1.0 }, facing = 90,
    states = function(m)
        m.held:add(envelope)
        return {
            mouse.clips.sleep(m, { "sleep" }),
            mouse.clips.idle(m, { "idleJiji" }),
            mouse.clips.pick_up(m, { "dasu", next = "machi", anim.event(0.4, "AnimationEventOtoshidamaDasu12"),
                anim.event(0.97, "AnimationEventOtoshidamaDasu29") }),
            mouse.clips.offer(m, { "machi" }),
            mouse.clips.nod(m, { "watashita", next = "sleep", anim.event(0.27, "AnimationEventOtoshidamaWatashita8") }),
            anim.trigger { "dasu", from = "idleJiji" },
            anim.trigger { "watashita", from = "machi" },
        }
    end }
room:add(jiji)
local bubble = node { name = "HanaChochin", group { scale = 0.05 / the.UNIT,
    shape.sphere { radius = 0.5, color = "#cfe8ff", alpha = 0.55, gloss = 1, shadow = false } } }
jiji:add(C.AudioSource {}, C.R114CharaNezumiJiji { m_OtoshidamaObj = envelope, m_HanaChochinPrefab = bubble,
    m_ChochinFukuramuAudioClip = sound { sound.whoosh { length = 0.9, gain = 0.25, pitch = 900 } },
    m_ChochinShibomuAudioClip = sound { sound.whoosh { length = 0.6, gain = 0.2, pitch = 400 } } })
room:bind { m_CharaNezumiJijiObj = jiji }
the.jiji = jiji
room:screen(310, { view = facing(jiji, { yaw = 70, pitch = 8, margin = 0.25 }), back = 400,
    spot.tap(jiji, "OnNezumiButton", { name = "NezumiButton", component = C.R114ShikakeNezumiJijiScreen {} }) })

-- Over them, a scroll of a crane flying over a pine, and a paper lamp beside it.
local crane = svg { size = { 160, 320 },
    svg.rect { width = 160, height = 320, fill = "#f3ead2" },
    svg.path { d = "M20 120 q 40 -30 80 -10 q -30 -8 -50 20 Z", fill = "#ffffff", stroke = "#2b2320",
        stroke_width = 3 },
    svg.path { d = "M96 112 q 14 -14 30 -16", fill = "none", stroke = "#2b2320", stroke_width = 4 },
    svg.circle { cx = 128, cy = 96, r = 5, fill = "#d8343c" },
    svg.path { d = "M60 300 q 6 -70 -10 -120", fill = "none", stroke = "#6b4a30", stroke_width = 8 },
    svg.ellipse { cx = 40, cy = 200, rx = 34, ry = 12, fill = "#3f7a3a" },
    svg.ellipse { cx = 84, cy = 236, rx = 38, ry = 13, fill = "#3f7a3a" },
    svg.ellipse { cx = 50, cy = 262, rx = 30, ry = 11, fill = "#3f7a3a" } }
the.house:add(group { name = "CraneScroll", at = { the.EAST - 0.02, 1.5, 0.15 }, rot = { 0, 90, 0 },
    japan.scroll { size = { 0.36, 0.72 }, picture = crane } })
the.andon = the.house:add(node { name = "Andon", at = { the.EAST - 0.25, 0, -0.35 }, japan.andon {} })

-- The low table and the mikan. The code lifts the mikan in its own space, a quarter of the controller's unit.
the.house:add(group { at = { 0.6, 0, -0.8 }, japan.low_table { size = { 0.9, 0.33, 0.6 } } })
local plate = the.house:add(group { at = { 0.6, 0.332, -0.8 },
    shape.cylinder { radius = 0.07, height = 0.008, color = "#fbf4e0", on = { 0, 0, 0 } },
    shape.text { text = tostring(art.mikan_digit), height = 0.06, bold = true, color = art.INK, rot = { 90, 0, 0 },
        at = { 0, 0.01, 0 } },
    -- Underlined, so that it is not read upside down as a 6.
    shape.box { size = { 0.04, 0.002, 0.006 }, at = { 0, 0.01, -0.036 }, color = art.INK } })
the.plate = plate
local MIKAN_REST = vec(2.1, 1.901689, 3.25)
local mikan_rig = the.rig("ShikakeMikan", { 0.6, 0.37, -0.8 }, MIKAN_REST, the.UNIT / 4)
local mikan = mikan_rig:add(node { name = "r114_hint_mikan", at = MIKAN_REST, mikan_rig.metres {
    shape.sphere { radius = 0.04, color = "#f08a2a", gloss = 0.3 },
    shape.cylinder { radius = 0.006, height = 0.01, at = { 0, 0.04, 0 }, color = "#5a3a22" },
    shape.ellipsoid { size = { 0.03, 0.004, 0.014 }, at = { 0.012, 0.042, 0 }, color = "#3f7a3a" } } })
mikan_rig:add(C.R114ShikakeMikan { m_MikanObj = mikan })
the.mikan = mikan
the.mikan_lifted = { [mikan] = { at = { -0.009, 3.315, 5.006 }, rot = { 0, 40.2, -115 } } }
room:screen(620, { view = facing({ mikan, plate }, { pitch = 55, margin = 0.8 }), back = 400,
    spot.tap(mikan, "OnMikanButton", { name = "MikanButton", component = C.R114ShikakeMikanScreen {} }) })

-- The daruma otoshi on the tatami: eight tiers under the head, in the code's own units.
local STACK = vec(-6.253, 0, 3.97)
local daruma = the.rig("ShikakeDaruma", { 0.3, 0, -1.25 }, STACK, the.UNIT)
local tier_group = daruma:add(node { name = "DarumaGrp" })
local tiers = {}
for i = 1, 8 do
    local object = 8 - i
    tiers[i] = tier_group:add(node { name = "r114_daruma" .. i, at = STACK + vec(0, 0.088 + object * 0.1408142, 0),
        daruma.metres { shape.cylinder { radius = 0.045, height = 0.034, color = art.tier_colors[object + 1],
            bevel = 0.004, gloss = 0.4 } }, C.R114Daruma {} })
end
local head = daruma:add(node { name = "r114_daruma_atama", at = STACK + vec(0, 0.088 + 8 * 0.1408142 - 0.07, 0),
    daruma.metres { japan.daruma { scale = 0.22, rot = { 0, 90, 0 } } }, C.R114Daruma {} })
local objects = {}
for i = 0, 7 do objects[i + 1] = tiers[8 - i] end
objects[9] = head
local hammer = daruma:add(node { name = "r114_daruma_hammer", at = STACK + vec(1.3, 0.09, 1.3), rot = { 0, 30, 90 },
    daruma.metres { the.hammer_model() } })
local opened = daruma:add(node { name = "r114_daruma_hiraki", active = false, at = STACK,
    daruma.metres { shape.box { size = { 0.14, 0.06, 0.14 }, on = { 0, 0, 0 }, color = palette.vermilion } } })
local lid = opened:add(node { name = "r114_daruma_hiraki_futa", at = { 0.28, 0.24, 0 },
    daruma.metres { shape.box { size = { 0.14, 0.012, 0.14 }, on = { -0.07, 0, 0 }, color = "#d8a93a" } } })
local last_key = daruma:add(node { name = "r114_get_item_lastkey", active = false, at = STACK + vec(0, 0.3, 0),
    daruma.metres { room:copy(item.last_key, { name = "LastKeyModel", rot = { 90, 0, 0 } }) } })
daruma:add(C.AudioSource { clip = sound { sound.clank { pitch = 300, length = 0.12, gain = 0.6 } } },
    C.R114ShikakeDaruma { m_DarumaObj = objects, m_DarumaHammerObj = hammer, m_DarumaGrpObj = tier_group,
        m_DarumaHirakiObj = opened, m_DarumaHirakiFutaObj = lid, m_GetItemLastKeyObj = last_key })
the.daruma, the.tiers, the.daruma_head, the.hammer, the.last_key = daruma, objects, head, hammer, last_key
room:lying(item.last_key, last_key, event.last_key_taken)

local daruma_view = facing({ tier_group, head }, { yaw = 90, pitch = 6, margin = 0.25 })
-- The hit buttons lie over the tiers, and the reset button beside the stack.
local hits = { build = function(_, screen)
    local buttons = node { name = "GrpButtonObj", active = false }
    for position = 1, 8 do
        -- By place in the stack, not by tier: the tiers above a knocked-out one drop into its place.
        local level = region { on = daruma, at = STACK + vec(0, 0.088 + (position - 1) * 0.1408142, 0),
            size = { 0.5, 0.14, 0.5 } }
        buttons:add(screen:area(level, { name = "HitButton" .. position, tap = "OnHitButton" .. position }))
    end
    buttons:add(ui.round_button { name = "ResetButton", icon = "restart", at = { 241, 85 }, tap = "OnResetButton",
        color = palette.vermilion })
    return node { name = "UnitShikake", tag = "UnitShikake", C.R114ShikakeDarumaScreen { m_GrpButtonObj = buttons },
        buttons }
end }
room:screen(810, { view = daruma_view, back = 400, once = { [event.daruma_solved] = 812 },
    before = { [event.hammer_placed] = 809 }, on_back = send "ShikakeDarumaBackScreenTable", hits })
room:screen(809, { view = daruma_view, back = 400,
    spot.use(tier_group, item.hammer, { sets = event.hammer_placed, sound = "PlaySetItemSound", next = 810 }) })
room:screen(811, { view = daruma_view, cinema = true, on_arrive = send(daruma, "OpenDarumaHirakiFuta"), leads = 812 })
room:screen(812, { view = facing(opened, { yaw = 90, pitch = 30, margin = 0.65 }), back = 400,
    spot.take(last_key, item.last_key, { sets = event.last_key_taken, send = send(daruma, "UnDispGetItemLastKey"),
        hide = false }) })
