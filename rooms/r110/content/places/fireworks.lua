-- The fireworks over the sea at night, with bangs at random intervals, and the weather of the day.
local _ENV = require "kit.room.words"

local bang = sound { sound.thud { pitch = 60, length = 0.6 }, sound.sparkle { at = 0.1, length = 0.8, gain = 0.5 } }
the.fireworks = room:add(node { name = "Hanabi", active = false, at = the.code { 0, 3.2, 12 }, rot = { 0, 180, 0 },
    scale = 1 / the.UNIT,
    effects.sparkle { name = "BurstA", at = { -1.5, 0.5, 0 }, scale = 8, loop = true, color = "#ff7a9a" },
    effects.sparkle { name = "BurstB", at = { 1.2, 1.0, 0 }, scale = 9, loop = true, color = "#8fd0f0" },
    effects.sparkle { name = "BurstC", at = { 0, 1.6, 0 }, scale = 7, loop = true, color = "#f8d04a" },
    C.AudioSource { clip = bang }, C.R110HanabiSound { m_StartWaitTime = 0.4, m_FromWaitTime = 0.8,
        m_ToWaitTime = 2.4 } })
the.rain = node { name = "Rain", effects.pour { name = "Drops", height = 3, width = 4, color = "#b8c8d8" } }
the.glitter = node { name = "Glitter", effects.sparkle { name = "Shine", scale = 12, loop = true } }

room.root:add(C.AudioSource {})
room:bind {
    m_WoodDeckDoorObj = the.deck_door, m_DoorObj = the.door, m_DoorShikakeCoverObj = the.cover,
    m_FlashRoomObj = the.flash, m_NawaBashigoLockerObj = the.locker, m_HotCakeTowerObj = the.tower,
    m_SetItemBookObj = the.set_book, m_SetItemCakeObj = the.cake, m_CakeTexture = the.cake_top,
    m_CakeMaruTexture = the.cake_drawn, m_FumiDaiObj = the.stool, m_KikyuObj = the.balloon,
    m_KikyuMaeObj = the.balloon_waiting,
    m_EffShinyStarPrefab = the.glitter, m_EffRainPrefab = the.rain, m_CrackerTsukattaObj = the.used_popper,
    m_GetItemLastKeyObj = the.last_key, m_SetItemNawaBashigoObj = the.ladder_fixed, m_HanabiObj = the.fireworks,
    m_SetButterSound = sound { sound.thud { pitch = 200, length = 0.2 } },
    m_CrackerSound = sound { sound.thud { pitch = 90, length = 0.3 }, sound.sparkle { at = 0.05, length = 0.7 } },
    m_OriruHashigoSound = sound { sound.creak { length = 0.5 }, sound.creak { at = 0.6, length = 0.5 },
        sound.thud { at = 1.2 } },
    m_OvenChinSound = sound { sound.bell { pitch = 1400 } },
    m_NoonSound = sound { sound.whoosh { length = 0.5 }, sound.whoosh { at = 0.45, length = 0.7 } },
    m_NightSound = sound { sound.bell { pitch = 523, length = 1.6, gain = 0.5 },
        sound.bell { at = 0.5, pitch = 392, length = 1.8, gain = 0.5 },
        times(3, function(i) return sound.thud { at = 1.15 + i * 0.15, pitch = 300 + i * 20, length = 0.1 } end) },
    m_PatterSound = sound { times(4, function(i)
        return sound.thud { at = (i - 1) * 0.15, pitch = 300 + i * 15, length = 0.1 }
    end) },
}
