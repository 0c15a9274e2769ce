local _ENV = require "kit.room.words"
return music {
    tempo = 90, beats = 3, form = "verse",
    parts = { tune = { "clarinet" }, guitar = { "nylon_guitar", level = -5, low = "g3", line = "1 x x" } },
    sections = { verse = { chords = "F | Bb | C7 | F", tune = "a4 - c5 | d - bb4 | g - e | f - -" } },
}
