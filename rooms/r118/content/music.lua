local _ENV = require "kit.room.words"
-- A slow tune on a pentatonic scale, over a plucked bass.
return music {
    tempo = 84, beats = 4, form = "verse verse",
    parts = { tune = { "shakuhachi" }, koto = { "koto", level = -6, low = "d3", line = "1 x 5 x" } },
    sections = { verse = { chords = "Dm | Am | Bb | Am", tune = "d5 - f a | e - - c | d - f g | a - - -" } },
}
