-- The stamp machine on the east wall's table upstairs, and the blue mouse that works it by jumping onto its lever; and
-- the drawer of six Roman-numeral dials on the west wall, which the stamped memos open.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local uf = the.uf

local stand = uf.east:add(group { at = { 0.0, 0, -0.4 } })
stand:add(furniture.table { size = { 0.9, 0.72, 0.55 }, color = "#9a6a44" })
local machine = stand:add(group { name = "StampMachine", at = { 0.05, 0.72, 0 },
    shape.box { size = { 0.36, 0.05, 0.3 }, on = { 0, 0, 0 }, color = "#c8534b", bevel = 0.015 },
    shape.box { size = { 0.24, 0.006, 0.2 }, on = { 0, 0.05, 0 }, color = "#f3e6c8", bevel = 0 },
    shape.box { size = { 0.06, 0.42, 0.06 }, on = { 0, 0.05, 0.13 }, color = "#c8534b", bevel = 0.01 },
    shape.box { size = { 0.1, 0.06, 0.24 }, on = { 0, 0.42, 0.02 }, color = "#c8534b", bevel = 0.015 } })
the.stamp_machine = machine
-- The stamp slides on its post, in a parent of the code's own unit in which 10.365 is its rest and 9.848 the memo.
local REST, K = 0.34, 0.48
local stamp_rig = machine:add(node { name = "HankoRig", at = { 0, REST - 10.365 * K, 0 }, scale = K })
local stamp = stamp_rig:add(node { name = "Hanko", at = { 0, 10.365, 0 }, group { scale = 1 / K,
    shape.cylinder { radius = 0.012, height = 0.08, on = { 0, 0, 0 }, material = palette.steel },
    shape.box { size = { 0.1, 0.025, 0.1 }, on = { 0, -0.025, 0 }, color = "#6b3f22", bevel = 0.006 },
    shape.box { size = { 0.08, 0.004, 0.08 }, on = { 0, -0.029, 0 }, color = "#d8483e", bevel = 0 } } })
-- The lever turns on an arm out of the post, its handle raised toward the player, where the mouse reaches it.
machine:add(group { color = "#c8534b",
    shape.box { size = { 0.2, 0.04, 0.04 }, at = { 0.11, 0.3, 0.11 }, bevel = 0.008 },
    shape.cylinder { radius = 0.022, height = 0.05, at = { 0.2, 0.3, 0.1 }, rot = { 0, 0, 90 }, color = "#6b3f22" } })
local lever = machine:add(node { name = "Lever", at = { 0.2, 0.3, 0.1 },
    shape.cylinder { radius = 0.01, from = { 0.03, 0, 0 }, to = { 0.03, 0.09, -0.18 }, material = palette.steel },
    shape.sphere { radius = 0.025, at = { 0.03, 0.09, -0.18 }, color = "#f8d04a" } })
local function memo_in(name, first)
    return machine:add(node { name = name, at = { 0, 0.057, 0 }, active = false,
        group { rot = { 90, 0, 0 }, props.memo { size = { 0.15, 0.18 }, picture = riddles.memo(first, false) } } })
end
local memo1, memo2 = memo_in("Memo1InMachine", 1), memo_in("Memo2InMachine", 4)
-- The stamp's marks: on each memo, the crosses that its stamped copy shows.
local cross = machine:add(node { name = "HintBatsu", at = { 0, 0.057, 0 }, active = false,
    times(2, function(m)
        return node { name = "Batsu" .. m, group { rot = { 90, 0, 0 }, shape.decal { size = 0.135,
            at = { 0, 0, -0.0014 }, picture = riddles.memo_crosses(m == 1 and 1 or 4) } } }
    end) })
the.stamp_mech = room.mechanisms:add(node { name = "ShikakeStampMachine",
    C.AudioSource { clip = sound { name = "StampThump", sound.thud {}, sound.knock { at = 0.02, gain = 0.4 } } },
    C.R109ShikakeStampMachine { m_LeverObj = lever, m_HankoObj = stamp, m_Memo1Obj = memo1, m_Memo2Obj = memo2,
        m_HintBatsuObj = cross } })

-- The blue mouse beside the lever: it waits, and jumps to pull the lever down at the top of its jump.
local clips = mouse.clips
local blue = the.CharaObj:add(mouse { name = "r109_chara_nezumi_blue", height = 0.2, fur = "#7fa6d8",
    belly = "#eef4fb", facing = 90,
    states = function(m)
        return {
            clips.idle(m, { "idle" }),
            anim.state { "jump", next = "idle", length = 1.2,
                anim.move(m.root, { [0] = { 0, 0, 0 }, [0.3] = { 0, 0.9, 0 }, [0.45] = { 0, 1.2, 0.3 },
                    [0.8] = { 0, 0.5, 0.3 }, [1.2] = { 0, 0, 0 } }),
                anim.event(0.45, "AnimationEventJumpTop") },
            anim.trigger { "jumpUp", to = "jump" },
        }
    end })
blue:set { at = vec(5.45, the.UY + 0.72, 3.65) }
blue:add(C.R109CharaNezumiBlue {})
the.blue_mouse = blue

local stamp_view = facing({ machine, blue }, { pitch = 16, fov = 48, margin = 0.1 })
room:screen(750, { view = stamp_view, back = 550,
    C.R109ShikakeStampScreen {},
    -- The mouse and the lever wait for a memo: they answer a tap, but only the machine's bed lays one in.
    spot.noise(blue, "squeak", { swell = 0.08 }),
    spot.noise(lever, "click", { turn = { 6, 0, 0 } }),
    spot.tap(region { on = machine, at = { 0, 0.07, 0 }, size = { 0.26, 0.06, 0.22 } }, "OnStampButton",
        { name = "StampButton", leads = { { 752, when = any(happened(event.memo1_laid), happened(event.memo2_laid)) },
            { 750 } } }) })
room:screen(752, { view = stamp_view, cinema = true, on_arrive = send(the.stamp_mech, "OsuHanko", { after = 0.3 }),
    leads = 750 })

-- The drawer of six dials, in the west wall's low cupboard. The code finds the dials by their path.
local HirakiObj = room:add(node { name = "HirakiObj" })
local cupboard = uf.west:add(group { name = "Tana2", at = { 1.6, 0, -0.3 },
    shape.box { size = { 0.8, 0.8, 0.45 }, on = { 0, 0, 0 }, color = "#8a5a36", bevel = 0.012 },
    shape.box { size = { 0.84, 0.03, 0.5 }, on = { 0, 0.8, 0 }, color = "#6b3f22", bevel = 0.01 } })
the.dial_shelf = cupboard
-- A frame of the room, square to the wall, for the drawer that slides out toward the player.
local wall_frame = HirakiObj:add(node { name = "2fTana2Hikidashi_L", at = vec(0.05, the.UY + 0.5, 5.6),
    rot = { 0, 270, 0 } })
local drawer = wall_frame:add(node { name = "r109_2f_tana2_hikidashi_L", at = { 0, 0, -0.48 },
    shape.box { size = { 0.7, 0.26, 0.03 }, at = { 0, 0, -0.015 }, color = "#a06a3c", bevel = 0.008 },
    shape.box { size = { 0.66, 0.01, 0.4 }, at = { 0, -0.11, 0.2 }, color = "#f1e3c4" },
    shape.box { size = { 0.56, 0.12, 0.02 }, at = { 0, 0, -0.032 }, color = "#3a2a22", bevel = 0.004 } })
-- Above the dials, a strip of the memos' paper counts each dial in dots, as the memos head their columns.
drawer:add(group { at = { 0, 0.093, -0.034 },
    shape.box { size = { 0.56, 0.04, 0.004 }, color = "#fffaf0", bevel = 0.002 },
    times(6, function(d)
        return times(d, function(p)
            return shape.cylinder { radius = 0.0048, height = 0.002, rot = { 90, 0, 0 },
                at = { (d - 3.5) * 0.09 + (p - (d + 1) / 2) * 0.0125, 0, -0.0025 }, color = riddles.INK }
        end)
    end) })
-- A mask over the dials leaves a window on each one's front numeral, the one it is set to, from any view.
drawer:add(group { color = "#3a2a22",
    shape.box { size = { 0.56, 0.04, 0.08 }, at = { 0, 0.043, -0.068 }, bevel = 0.002 },
    shape.box { size = { 0.56, 0.04, 0.006 }, at = { 0, -0.038, -0.105 }, bevel = 0.002 } })
the.dials = {}
for d = 1, 6 do
    local drum = drawer:add(node { name = "r109_dial_roma" .. d, at = { (d - 3.5) * 0.09, 0, -0.05 },
        shape.cylinder { radius = 0.05, height = 0.07, rot = { 0, 0, 90 }, sides = 8, color = "#f3e6c8" },
        times(8, function(p)
            local a = (p - 1) * 45
            return shape.text { text = riddles.NUMERALS[p], height = 0.022, bold = true, color = "#5a2a1a",
                at = vec(0, 0, -0.047):turned { a, 0, 0 }, rot = { a, 0, 0 } }
        end) })
    the.dials[d] = drum
end
the.dial_drawer = room:drawer(drawer, { move = { 0, 0, -0.3 }, open_once = event.dial_solved })
-- The marbles lie on a cushion in the drawer, high enough to be seen over its front.
drawer:add(shape.box { size = { 0.6, 0.1, 0.3 }, at = { 0, -0.06, 0.16 }, color = "#7a2f3a", bevel = 0.02 })
the.marbles_in_drawer = {}
for i, number in ipairs { item.eye2, item.eye3, item.eye4 } do
    the.marbles_in_drawer[i] = drawer:add(room:copy(number, { name = "Marble" .. (i + 1),
        at = { (i - 2) * 0.16, 0.03, 0.12 }, scale = 2.2 }))
end
local dial_view = facing(the.dials, { pitch = 6, fov = 44, margin = 0.15 })
room:screen(760, { view = dial_view, back = 650, once = { [event.dial_solved] = 761 },
    lock.dials { class = "R109ShikakeStampDial6", parts = the.dials, answer = riddles.dials, positions = 8,
        sets = event.dial_solved, next = 761, fields = { Type = "x" },
        sound = sound { name = "DialClick", sound.click { pitch = 1800 }, sound.knock { at = 0.03, gain = 0.3 } } } })
room:screen(761, { view = facing(drawer, { pitch = 40, fov = 44, margin = 0.02, pose = the.dial_drawer.opened }),
    pose = the.dial_drawer.opened, back = 650, glide = 0.4, on_arrive = the.dial_drawer.open,
    spot.take(the.marbles_in_drawer[1], item.eye2, { sets = event.eye2_taken }),
    spot.take(the.marbles_in_drawer[2], item.eye3, { sets = event.eye3_taken }),
    spot.take(the.marbles_in_drawer[3], item.eye4, { sets = event.eye4_taken }) })
