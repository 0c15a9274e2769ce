-- New Year morning: koto and shakuhachi on five notes (e g a b d), calm, with a soft drum on the first beat.
local _ENV = require "kit.room.words"

return music {
    tempo = 76,
    form = "morning kites",
    parts = {
        flute = { "shakuhachi", pan = 0.15, hold = 0.97, reverb = 0.65 },
        koto = { "koto", level = -2, pan = -0.15, hold = 1.6, reverb = 0.5 },
        drone = { "strings", level = -14, low = "e2", hold = 1, line = "1+5" },
        taiko = { "taiko", level = -10, reverb = 0.3, line = "e3 . . . | . . . ." },
    },
    sections = {
        morning = {
            chords = "Esus4 | Em | Gsus2 | Esus4",
            koto = "e5 - b4 d5 e - g e | a - g - e - . . | d - b4 d5 a4 - g a | b - - - - - . .",
            flute = false,
        },
        kites = {
            chords = "Esus4 | Em | Asus2 | Esus4",
            flute = "b4 - - d5 e - - - | g - e d e - - . | b4 - d5 - b4 a g a | b - - - - - . .",
            koto = ". | . | . | . . . . [e6 d] [b5 a] [g e] d",
        },
    },
}
