-- The sushi restaurant: a bright walk on koto and shakuhachi over a shamisen that plucks along.
local _ENV = require "kit.room.words"

return music {
    tempo = 100, beats = 4,
    form = "open counter open kitchen",
    parts = {
        flute = { "shakuhachi", pan = 0.2, hold = 0.9, reverb = 0.5 },
        koto = { "koto", level = -4, pan = -0.25, low = "d4", line = "1 5 8 5" },
        pluck = { "shamisen", level = -7, pan = 0.3, low = "a3", line = "1 . 5 ." },
        bass = { "upright_bass", level = -6, low = "d2", line = "1 . 5, ." },
        beat = { "brushes", level = -18, line = "kick hat snare hat" },
    },
    sections = {
        open = {
            chords = "Dm | Dm | Gm | Dm | Bb | C | Dm | A",
            flute = "d5 - f g | a - - - | g - f d | f - - - | d - c d | e - g - | f - e d | a4 - - - |",
        },
        counter = {
            chords = "Gm | Dm | Gm | A | Bb | F | Gm | A",
            flute = "g5 - a - | f - d - | g - bb a | a - - - | f - g a | c6 - a5 - | g - f e | d - - - |",
            koto = false,
        },
        kitchen = {
            chords = "Dm | C | Bb | A | Dm | C | Gm | Dm",
            flute = "a5 - g f | e - - - | d - f g | a - - - | d6 - c a5 | g - e - | f - e c | d - - - |",
            pluck = false,
        },
    },
}
