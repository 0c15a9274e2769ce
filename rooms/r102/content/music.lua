-- A bossa nova for the cafe: vibraphone and flute trade the tune over guitar, bass and rim clicks.
local _ENV = require "kit.room.words"

local opening = [[. e5 - g b - - g | - - e - d - e - | f# - - - - - . . | . . a4 c5 e - d - |
                  f - - a c6 - - a5 | - - f - e - d - |]]

return music {
    tempo = 124,
    form = "first second bridge last",
    parts = {
        vibes = { "vibraphone", pan = -0.15, hold = 1.1, reverb = 0.45 },
        flute = { "flute", level = -1, pan = 0.2, reverb = 0.45 },
        guitar = { "nylon_guitar", level = -4, pan = 0.35, low = "g3", hold = 0.8,
            line = "x - . x? - . x - | . . x - . x? - ." },
        keys = { "electric_piano", level = -12, pan = -0.4, low = "c4", line = "x? x?" },
        bass = { "upright_bass", level = -4, low = "b1", reverb = 0.1, line = "1 - - 1? 5, - - 5,?" },
        rim = { "drums", level = -15, line = "kick+rim . . rim kick? . rim . | kick? . rim . kick? rim . ." },
        shaker = { "drums", level = -19, pan = 0.3,
            line = "shaker shaker? shaker? shaker shaker shaker? shaker? shaker" },
    },
    sections = {
        first = {
            chords = "Cmaj9 | Cmaj9 | D9 | D9 | Dm9 | G9 | Em7 A7 | Dm7 G7",
            vibes = opening .. "g5 - - e c# - e - | d - - - . . . .",
            keys = false,
        },
        second = {
            chords = "Cmaj9 | Cmaj9 | D9 | D9 | Dm9 | G9 | C6 | Gm7 C7",
            flute = opening .. "c5 - - - - - . . | .",
            vibes = ". | . | . . . a5? c6? e? - . | . | . | . | . . e5 g a - g - | bb - - a g - e -",
        },
        bridge = {
            chords = "Fmaj7 | Fm6 | Em7 | A7b9 | Dm9 | Fm6 | D9 | G7sus4 G7",
            vibes = [[a5 - - c6 e - - c | d - - c ab5 - - - | g - - b d6 - - b5 | c#6 - - bb5 g - - - |
                      f - - a c6 - e - | d - - c ab5 - f - | f# - - a e - - - | d - - - . . . .]],
            flute = "c5? | c? | b4? | c#5? | a4? | ab? | a? | c5? b4?",
        },
        last = {
            chords = "Cmaj9 | Cmaj9 | D9 | D9 | Dm9 | G9 | C6 | Dm7 G7",
            flute = opening .. "c5 - - - - - . . | .",
            vibes = opening .. "c5 - - e g - a - | f - - - . . . .",
        },
    },
}
