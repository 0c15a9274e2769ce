-- The ninja house by lamplight: a shakuhachi over koto and a low drone on five notes (e g a b d), with the taiko
-- keeping a slow, creeping step.
local _ENV = require "kit.room.words"

local theme = "e5 - - g a - b - | a - g e d - - . | e - g - a b d6 b5 | a - - - - - . . |"

return music {
    tempo = 84,
    form = "hush creep theme creep hush",
    parts = {
        flute = { "shakuhachi", pan = -0.1, hold = 0.95, reverb = 0.7 },
        koto = { "koto", level = -2, pan = 0.2, hold = 1.5, reverb = 0.5 },
        pluck = { "koto", level = -8, pan = -0.4, low = "e3", hold = 2.2, line = "1 5? 8 10? 8 5? 1? 5" },
        drone = { "strings", level = -14, low = "e2", hold = 1, line = "1+5" },
        taiko = { "taiko", level = -9, reverb = 0.35, line = "e3! . . . e? . . . | e . . e? . . b2? ." },
        blocks = { "drums", level = -18, line = ". . . block? . . lowblock . | . block? . . . . lowblock ." },
    },
    sections = {
        hush = {
            chords = "Esus4 | Esus4 | Asus2 | Esus4",
            koto = "e5 - b4 d5 e - g e | a - [g a] b e - . . | d - b4 d5 a4 - g a | b - [d5 b4] a e - . .",
            taiko = "e3 . . . | .",
            blocks = false,
        },
        creep = {
            chords = "Esus4 | Dsus2 | Asus4 | Esus4",
            koto = "e4 . g . a . b . | d5 . b4 . a . . . | a . b . d5 . e . | d [e d] b4 a b . . .",
            taiko = "e3! . e? . . e? b2 b2?",
        },
        theme = {
            chords = "Esus4 | Em | Asus2 | Esus4 | Dsus2 | G | Asus2 | Esus4",
            flute = theme .. "b4 - - d5 e - d e | g - - a b - - . | a - g e d - b4 d5 | e - - - - - . .",
            koto = ". | . | . | . . . . [e6 d] [b5 a] [g e] d | . | . | . | . . . . [e5 g] [a b] [d6 e] .",
        },
    },
}
