-- The tablet's two puzzles, laid over its model in the zoom view: five letter slots, each with the pips of its turn,
-- and then twelve buttons in three rows of four, as the cabin's windows.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"
local symbol = lock.symbol

local GOLD, INK = "#f6d58a", "#3b2a1e"

local function padlocks()
    return { ui.icon { name = "LockImage", icon = "lock", size = 56, color = INK, at = { 0, 232 } },
        ui.icon { name = "UnLockImage", icon = "check", size = 56, color = "#4f9a3c", at = { 0, 232 },
            active = false } }
end

local function ok(name)
    return ui.button { name = name, tap = "OnOKButton", text = "OK", font = 40, size = { 190, 84 }, at = { 0, -200 } }
end

-- The letters cycle in this order; the answer is each slot's letter by its place in the list, from 0.
local letters = times(#riddles.letters, function(i) return symbol.picture(riddles.letters[i], INK) end)
local answer = times(5, function(step) return riddles.recipe[step] - 1 end)
local slot_picture = svg { size = { 100, 120 }, [[<rect width="100" height="120" rx="14" fill="#fffaf0"
    stroke="#3b2a1e" stroke-width="5"/>]] }
local tap_sound, switch_sound = C.AudioSource { clip = require("sounds").ButtonTap },
    C.AudioSource { clip = require("sounds").Switch }
local zukei = node { name = "TabletZukei", active = false,
    node { name = "GrpZukei", times(5, function(i)
        local x = (i - 3) * 104
        return node { name = "WakuImage" .. i, at = { x, 40 }, size = { 96, 116 }, C.Image { picture = slot_picture },
            node { name = "ZukeiImage" .. i, size = { 80, 80 }, at = { 0, 8 }, C.Image { picture = letters[1] } },
            ui.tap_area { name = "ZukeiButton" .. i, size = { 100, 120 }, tap = "OnButton" .. i },
            node { name = "Pips" .. i, at = { 0, -96 }, size = { 64, 64 },
                C.Image { picture = svg { size = { 64, 64 }, [[<rect x="2" y="2" width="60" height="60" rx="12"
                    fill="#fffaf0" stroke="#3e6a8a" stroke-width="4"/>]], clues.pips(i, 32, 32, "#3e6a8a") } } } }
    end) },
    ok("ZukeiOKButton"), padlocks(),
    tap_sound,
    C.R106TabletShikakelZukei5 { m_AudioSource = tap_sound, m_Ango = answer, m_EventNo = event.tablet_started,
        m_OnHint = true,
        m_HintNo = { event.book_open }, m_ZukeiSprite = letters, m_LockImageObj = "LockImage",
        m_UnLockImageObj = "UnLockImage" } }

local button_picture = svg { size = { 100, 80 }, [[<rect x="4" y="4" width="92" height="72" rx="10" fill="#ffffff"
    stroke="#3b2a1e" stroke-width="6"/>]] }
local buttons = node { name = "TabletButtonOshi", active = false,
    node { name = "GrpButtonObj", times(12, function(i)
        local column, row = (i - 1) % 4, (i - 1) // 4
        return node { name = "Button" .. i, at = { (column - 1.5) * 112, 96 - row * 92 }, size = { 100, 80 },
            C.Image { picture = button_picture, color = "#4a4030", takesTaps = true },
                C.Button { onTap = "OnButton" .. i } }
    end) },
    ok("ButtonOKButton"), padlocks(),
    switch_sound,
    C.R106TabletShikakeButtonOshi { m_AudioSource = switch_sound, m_Kaito = riddles.windows,
        m_EventNo = event.tablet_buttons_solved,
        m_OffColor = "#4a4030", m_OnColor = "#ffd24a", m_LockImageObj = "LockImage",
            m_UnLockImageObj = "UnLockImage" } }

room:zoom_board { fields = { m_TabletShikakeZukei5Obj = zukei, m_TabletShikakeButtonOshiObj = buttons },
    children = { zukei, buttons } }
