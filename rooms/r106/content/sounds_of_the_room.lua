-- The room's own clips, which the controller plays on its own source.
local _ENV = require "kit.room.words"

room.root:add(C.AudioSource {})
room:bind {
    -- A cloth rubbed to and fro over glass.
    m_MadoFukuSound = sound { sound.rustle { length = 0.35, gain = 0.7 }, sound.rustle { at = 0.4, length = 0.35 },
        sound.rustle { at = 0.8, length = 0.5, gain = 0.8 } },
    -- The tablet wakes with a rising chime.
    m_KidoTabletSound = sound { sound.notes { "celesta", "c6 e g c7", bar = 0.5 }, sound.sparkle { at = 0.3 } },
    m_SetBaketsuSound = sound { sound.clank { pitch = 380, length = 0.4 }, sound.thud { at = 0.02, gain = 0.5 } },
    -- A gas knob clicks three times and the ring lights with a soft rush.
    m_KitchenGasSwitchSound = sound { sound.click {}, sound.click { at = 0.12 }, sound.click { at = 0.24 },
        sound.whoosh { at = 0.3, length = 0.6, gain = 0.6 } },
    m_NabeZairyoSound = sound { sound.bubble { length = 0.3 }, sound.pour { length = 0.2, gain = 0.4 } },
    m_KanseiBeefStewSound = sound { sound.notes { "glockenspiel", "g5 c6 e g", bar = 0.8, ring = 1.5 },
        sound.bubble { at = 0.1, length = 0.8, gain = 0.5 } },
    m_MizuKakeruSound = sound { sound.pour { length = 1.2 }, sound.whoosh { at = 0.3, length = 1.6, gain = 0.7 },
        sound.noise { at = 0.2, length = 1.8, lowpass = 2500, gain = 0.5 } },
    m_JyagutiWaterSound = sound { sound.pour { length = 2.5, gain = 0.8 } },
}
