-- The bees' room: a light march on glockenspiel and clarinet over plucked strings, humming along.
local _ENV = require "kit.room.words"

return music {
    tempo = 112, beats = 4, swing = 0.12,
    form = "buzz sweet buzz",
    parts = {
        bell = { "glockenspiel", pan = 0.2, level = -6 },
        reed = { "clarinet", pan = -0.15, hold = 0.9 },
        strings = { "pizzicato", level = -6, low = "c4", line = "1 5 8 5" },
        bass = { "upright_bass", level = -5, low = "c2", line = "1 . 5 ." },
    },
    sections = {
        buzz = {
            chords = "C | F | G7 | C | C | F | G7 | C",
            bell = "e5 g e c | f a f - | d f b4 d5 | c - - - | e g e c | f a c6 a5 | g f d b4 | c5 - - - |",
            reed = false,
        },
        sweet = {
            chords = "Am | F | C | G | Am | F | G7 | C",
            reed = "a4 - c5 e | f - e d | e - c - | d - - - | a4 - c5 e | f - a - | g f d b4 | c5 - - - |",
        },
    },
}
