-- The ninja house with its basement and loft: koto and shakuhachi on five notes (d f g a c), over taiko.
local _ENV = require "kit.room.words"

local call = "a4 - - c5 d - - - | f - d c d - - . | a4 - c5 - a4 g f g | a - - - - - . . |"

return music {
    tempo = 92,
    form = "garden flute chase dusk",
    parts = {
        flute = { "shakuhachi", pan = 0.15, hold = 0.97, reverb = 0.65 },
        koto = { "koto", level = -1, pan = -0.15, hold = 1.6, reverb = 0.5 },
        ripple = { "koto", level = -7, pan = -0.45, low = "c3", hold = 2.5, line = "1 5? 8 5? 10? 8? 5 8?" },
        shamisen = { "shamisen", level = -3, pan = 0.35 },
        drone = { "strings", level = -13, low = "g2", hold = 1, line = "1+5" },
        taiko = { "taiko", level = -8, reverb = 0.3, line = "d3! . . d? d . . . | d . . . . . a? a?" },
        blocks = { "drums", level = -17, line = ". . block? . . . lowblock . | . . block? . . block? lowblock ." },
    },
    sections = {
        garden = {
            chords = "Dsus4 | Dsus4 | Fsus2 | Dsus4",
            koto = "d5 - a4 c5 d - f d | g - [f g] a d - . . | c - a4 c5 g4 - f g | a - [c5 a4] g d - [d f] [g a]",
            taiko = "d3 . . . | .",
            blocks = false,
        },
        flute = {
            chords = "Dsus4 | Dm | Fsus2 | Dsus4 | Gsus2 | F | Csus2 | Dsus4",
            flute = call .. "g4 - - a d5 - c d | f - - g a - - . | g - f d c - a4 c5 | d - - - - - . .",
            koto = ". | . | . | . . . . [d6 c] [a5 g] [f d] c | . | . | . | . . . . [d5 f] [g a] [c6 d] .",
        },
        chase = {
            chords = "Dsus4 | Csus2 | Gsus4 | Dsus4",
            shamisen = "d4 [d d] f d g . a g | c5 [c c] a4 g a . . . | g [g g] a c5 d . c a4 | g [a g] f c d . d! .",
            koto = ". | . . . . . [a5 c6] d . | . | . . . . . [f5 g] a .",
            taiko = "d3! . d? d . d? a a?",
        },
        dusk = {
            chords = "Dsus4 | Dm | Fsus2 | Dsus4 | Gsus2 | F | Csus2 | Dsus4",
            flute = call .. "d5 - - f g - a - | c6 - a5 g f - - . | g - d - c - a4 c5 | d - - - - - - .",
            koto = [[d5? . a? . | . . . [f g] | a? . c6? . | . . d [c a5] |
                     g? . d? . | a? . c6? . | g5? . . . | . . [a g] [f c] ]],
        },
    },
}
