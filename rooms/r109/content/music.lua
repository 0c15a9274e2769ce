-- The house: a clarinet and a glockenspiel over a walking guitar, light and curious, in G major.
local _ENV = require "kit.room.words"

return music {
    tempo = 104, beats = 4, swing = 0.15, form = "home stairs home attic",
    parts = {
        tune = { "clarinet", pan = 0.15 },
        bells = { "glockenspiel", level = -6, pan = -0.25, reverb = 0.4 },
        guitar = { "nylon_guitar", level = -6, pan = -0.3, low = "g3", line = ". x . x" },
        bass = { "upright_bass", level = -5, low = "g1", line = "1 - 5 -" },
        beat = { "brushes", level = -16, line = "kick hat snare hat" },
    },
    sections = {
        home = {
            chords = "G | Em | C | D7 | G | Em | Am7 D7 | G",
            tune = "d5 - b4 g | e - g b | c5 - e g | f# - d . | d - b4 g | e - g b | a - [c5 b4] a | g - - .",
            bells = false,
        },
        stairs = {
            chords = "C | D | Bm | Em | Am | D | G | D7",
            bells = "e6 g c7 g6 | f# a d7 a6 | d f# b f# | e g b g | c e a e | d f# a f# | b4 d6 g d | c e f# a",
            tune = "g4 - - - | a - - - | b - - - | e5 - - - | c - - - | a4 - - - | b - - - | d5 - - .",
        },
        attic = {
            chords = "Em | C | G | D | Em | C | Am7 | D7",
            tune = "b4 - g - | c5 - e - | d - b4 - | a - f# . | g - e - | e5 - c - | a4 - c5 - | d - - .",
            bells = ". . b6 . | . . g . | . . d7 . | . . a6 . | . . g . | . . e . | . . c7 . | . . f#6 .",
            beat = false,
        },
    },
}
