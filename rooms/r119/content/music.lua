local _ENV = require "kit.room.words"
-- A light waltz for a house with a garden on its roof.
return music {
    tempo = 104, beats = 3, form = "verse verse chorus verse",
    parts = { tune = { "flute" }, guitar = { "nylon_guitar", level = -6, low = "c3", line = "1 5 5" } },
    sections = {
        verse = { chords = "C | Am | F | G7 | C | Em | F G | C", tune =
            "e5 - g | a - g | f - a | g - - | e - c | b4 - g | a b d5 | c - -" },
        chorus = { chords = "F | C | Dm | G7 | F | C | G7 | C", tune =
            "a5 - f | g - e | f - d | g - - | a - c6 | g5 - e | d - b4 | c5 - -" },
    },
}
