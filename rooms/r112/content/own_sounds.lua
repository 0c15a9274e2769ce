-- The room's own clips, which the controller plays on its own source.
local _ENV = require "kit.room.words"

room.root:add(C.AudioSource {})
room:bind {
    -- A puff of smoke as the panels turn into sushi.
    m_SmokeSound = sound { sound.whoosh { length = 0.8 }, sound.sparkle { at = 0.4 } },
    -- A coin that rolls down into the register and lands with a ring.
    m_InsertCoinSound = sound { sound.clink {}, sound.clink { at = 0.3, pitch = 2600, gain = 0.6 },
        sound.bell { at = 0.75, gain = 0.5 } },
    -- The exit door slides in its grooves.
    m_OpenDoorSound = sound { sound.rustle { length = 0.9, gain = 0.8 }, sound.thud { at = 0.95, gain = 0.5 } },
    -- The tank's paper door falls away with a soft shimmer.
    m_OpenSuisoShojiSound = sound { sound.rustle { length = 0.4 }, sound.sparkle { at = 0.2 } },
}
