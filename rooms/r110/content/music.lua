-- A lazy tune by the sea: a ukulele and a marimba over a soft beat, in a long loop.
local _ENV = require "kit.room.words"
return music {
    tempo = 96, beats = 4, swing = 0.25, form = "verse verse chorus verse",
    parts = {
        tune = { "marimba" },
        strum = { "nylon_guitar", level = -6, pan = -0.3, low = "g3", line = ". x . x" },
        bass = { "upright_bass", level = -5, low = "c2", line = "1 - 5 -" },
        beat = { "brushes", level = -16, line = "kick hat snare hat" },
    },
    sections = {
        verse = { chords = "C | Am | F | G7 | C | Am | Dm7 G7 | C",
            tune = "e5 - g5 . | a5 - c6 . | a5 - f5 . | g5 - - . | e5 - g5 . | a5 - e5 . | f5 - d5 . | c5 - - ." },
        chorus = { chords = "F | G | Em | Am | F | G | C | C",
            tune = "a5 - c6 a5 | b5 - g5 . | g5 - e5 . | c5 - - . | a5 - c6 a5 | b5 - d6 . | c6 - - . | g5 - e5 . " },
    },
}
