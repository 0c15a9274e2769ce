-- The cabin kitchen: a slow waltz on fiddle and accordion by the fire, with a banjo that picks along in the middle.
local _ENV = require "kit.room.words"

local hearth = "d5 - e | f# - a | g - e | d - - | b4 - d5 | c# - e | d - - | . . a4 |"

return music {
    tempo = 104, beats = 3, swing = 0.1,
    form = "warm stir warm supper",
    parts = {
        fiddle = { "violin", pan = 0.2, hold = 0.95, reverb = 0.5 },
        squeeze = { "accordion", level = -6, pan = -0.25, hold = 0.9, low = "d4", line = ". x x" },
        banjo = { "banjo", level = -5, pan = 0.35, low = "d4", line = "1 [5 8] 3" },
        bass = { "upright_bass", level = -4, low = "d2", line = "1 5, 5," },
        beat = { "brushes", level = -16, line = "kick hat hat" },
    },
    sections = {
        warm = {
            chords = "D | D | G | D | G | A | D | A",
            fiddle = hearth,
            banjo = false,
        },
        stir = {
            chords = "Bm | Bm | G | D | Em | A | D | D",
            fiddle = "f#5 - d | b4 - d5 | g - b | a - - | g - e | a - c# | d - f# | a - - |",
            squeeze = false,
        },
        supper = {
            chords = "G | D | Em | A | G | D | A | D",
            fiddle = "b5 - a | f# - d | e - g | a - - | b - a | f# - d | e - c# | d - - |",
        },
    },
}
