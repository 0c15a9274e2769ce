local _ENV = require "kit.room.words"
-- A lilting harbour waltz on accordion and guitar, with a gentle bass.
return music {
    tempo = 104, beats = 3, form = "verse verse bridge verse",
    parts = { tune = { "accordion" }, guitar = { "nylon_guitar", level = -6, low = "g3", line = "1 3 5" },
        bass = { "upright_bass", level = -8, low = "c2", line = "1 x x" } },
    sections = {
        verse = { chords = "C | G7 | C | F | C | G7 | Am | C",
            tune = "e5 - g | f - d | e - c | a - - | g - e | f - d | c - e | c - -" },
        bridge = { chords = "F | C | G7 | C | F | C | D7 | G7",
            tune = "a4 - c5 | e - c | d - b4 | c5 - - | a4 - c5 | g - e | f# - a | g - -" },
    },
}
