-- A bright, bouncing tune for a shop that smells of donuts, with sleigh bells for the snow outside.
local _ENV = require "kit.room.words"
return music {
    tempo = 104, beats = 4, swing = 0.15, form = "verse verse chorus verse",
    parts = {
        tune = { "celesta", level = -2 },
        piano = { "piano", level = -8, low = "c3", line = "1 x 5 x" },
        bass = { "pizzicato", level = -6, low = "c2", line = "1 . 5 ." },
        beat = { "brushes", level = -16, line = "kick hat snare hat" },
    },
    sections = {
        verse = { chords = "C | Am | F | G7", tune = "e5 g c6 g | a5 - e - | f5 a c6 a | g5 - d - " },
        chorus = { chords = "F | G | Em | Am | Dm | G7 | C | C", tune =
            "a5 c6 a5 f | b5 d6 b5 g | g5 e - g | a5 - c6 - | f5 a d6 a5 | g5 b d6 - | c6 - g5 e | c5 - - ." },
    },
}
