local _ENV = require "kit.room.words"
-- A music box waltz, a little off its balance.
return music {
    tempo = 112, beats = 3, form = "verse verse",
    parts = { tune = { "celesta" }, guitar = { "harp", level = -6, low = "f3", line = "1 x x" } },
    sections = { verse = { chords = "F | C7 | Gm7 | C7 | F | Bb | C7 | F",
        tune = "c5 - a4 | bb - g | a - f | e - - | f - a | d5 - bb4 | g - e | f - -" } },
}
