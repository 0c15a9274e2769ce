-- A sunny afternoon at home: a clarinet ambles over a picked guitar, and a music box answers.
local _ENV = require "kit.room.words"

local opening = "a4 - c5 d c - a4 f | g - - a g - e . | f - a c5 d - c a4 | c5 - - - a4 - . . |"

return music {
    tempo = 100,
    swing = 0.2,
    form = "verse answer middle home",
    parts = {
        tune = { "clarinet", pan = 0.1 },
        toy = { "celesta", level = -2, pan = -0.2, hold = 1.5, reverb = 0.5 },
        guitar = { "nylon_guitar", level = -4, pan = -0.35, low = "a2", hold = 1.8, line = "1 5? 8 5? 10 5? 8 5?" },
        keys = { "piano", level = -10, pan = 0.4, low = "a3", hold = 0.5, line = ". x? . x?" },
        bass = { "upright_bass", level = -5, low = "a1", reverb = 0.1, line = "1 - - . 5 - - ." },
        brush = { "brushes", level = -15, line = "kick? shaker? snare shaker? kick? shaker? snare shaker?" },
    },
    sections = {
        verse = {
            chords = "F | C/E | Dm7 | Am7 | Bb | F/A | Gm7 | C7",
            tune = opening .. "d5 - f d c - bb4 - | a - c5 a4 g - f - | g - a bb d5 - bb4 a | g - - - - - . .",
            keys = false,
            brush = false,
        },
        answer = {
            chords = "F | C/E | Dm7 | Am7 | Bb | F/A | Gm7 C7 | F",
            tune = opening .. "d5 - f d g - f d | c - a4 f a - c5 - | bb4 - a g e - g - | f - - - - - . .",
            toy = ". | . | . | . . . . . e6 c a5 | . | . | . | . . . . f5 a c6 f",
        },
        middle = {
            chords = "Bbmaj7 | C | Am7 | Dm7 | Gm7 | A7 | Dm7 G7 | C7sus4 C7",
            toy = [[f6 - d - a5 - bb d6 | e - c - g5 - . . | e6 - c - g5 - a c6 | d - - - a5 - . . |
                    bb5 - d6 f g - f d | e - c# - a5 - c#6 e | f - d a5 b - d6 - | c - - - . . . .]],
            tune = "d4? - | e? - | e? g? | f? - | f? - | e? g? | f? - | f? e?",
        },
        home = {
            chords = "F | C/E | Dm7 | Am7 | Bb | Bbm6 | F/C C7 | F",
            tune = opening .. "d5 - f d g - f d | db - - - bb4 - g - | a - c5 a4 g - e - | f - - - - - . .",
            toy = ". | . . . . . c6 e g | . | . . . . . e6 c a5 | . | . | . | . . a5 c6 f - . .",
        },
    },
}
