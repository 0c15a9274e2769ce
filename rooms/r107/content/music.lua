-- The study: a music box and a bassoon over pizzicato strings, a little mysterious, in D minor.
local _ENV = require "kit.room.words"

return music {
    tempo = 96, beats = 4, swing = 0.1, form = "riddle turn riddle calm",
    parts = {
        box = { "music_box", pan = 0.2, reverb = 0.5 },
        reed = { "bassoon", level = -3, pan = -0.2 },
        pluck = { "pizzicato", level = -6, low = "d3", line = "1 5 8 5" },
        bass = { "upright_bass", level = -5, low = "d2", line = "1 - 5 -" },
        beat = { "brushes", level = -16, line = "kick hat snare hat" },
    },
    sections = {
        riddle = {
            chords = "Dm | Gm | A7 | Dm | Bb | Gm | E7 | A7",
            box = "d5 f a - | g bb d6 - | c# e a5 g | f - d . | bb4 d5 f - | g - bb4 . | g# b e5 d | c# - a4 .",
            reed = false,
        },
        turn = {
            chords = "F | C | Dm | A7 | Bb | F | Gm | A7",
            reed = "a3 - c4 - | g - e - | f - a - | e - - . | d - f - | c - a3 - | bb - g - | a - - .",
            box = ". | . . [c6 e] g | . | . . [c#6 e] a | . | . . [a5 c6] f | . | . . e5 .",
        },
        calm = {
            chords = "Dm | Bb | Gm | A7 | Dm | Bb | E7 | A7",
            box = "a5 - f - | d - f . | g - bb - | a - - . | f - e d | c - d . | b4 - e5 - | c# - - .",
            reed = "d3 - - - | bb2 - - - | g2 - - - | a2 - - - | d3 - - - | bb2 - - - | e3 - - - | a2 - - -",
            beat = false,
        },
    },
}
