-- The ghosts' waltz: a celesta on tiptoe, a bassoon that follows it, and a wobbly whistle when the party warms up.
local _ENV = require "kit.room.words"

local opening = "a5 . d6 | f - [e d] | c# . d | a5 - . | bb . d6 | g - [f e] | f [e d] c# | e - . |"
local ending = "a5 . d6 | f - [g a] | bb . g | e - [f g] | a [f d] a5 | [g# a] c#6 e | d . a5 | d . ."
local chords = "Dm | Dm | Dm | Dm | Gm | Gm6 | Dm | A7 | Dm | Dm | Gm | Em7b5 | Dm | A7 | Dm | Dm"

return music {
    tempo = 156,
    beats = 3,
    form = "tiptoe party together",
    parts = {
        tune = { "celesta", pan = -0.1, hold = 1.3, reverb = 0.55 },
        ghost = { "ocarina", level = -1, pan = 0.15, hold = 1, reverb = 0.7 },
        bassoon = { "bassoon", level = -5, pan = 0.3, hold = 0.7 },
        bones = { "xylophone", level = -8, pan = 0.45 },
        pah = { "pizzicato", level = -6, pan = -0.35, low = "g3", line = ". x x?" },
        oom = { "upright_bass", level = -4, low = "c2", reverb = 0.15, line = "1 . . | 5, . ." },
        keys = { "harpsichord", level = -12, pan = 0.4, low = "f3", hold = 1.4 },
        bell = { "drums", level = -19, line = "triangle . . | . | . | . block? lowblock?" },
    },
    sections = {
        tiptoe = {
            chords = chords,
            tune = opening .. ending,
            bassoon = ". | . | . | . [a2 b] c#3 | d - . | . | . | . [g f] e | d - . | . | . | . | . | . | . | . a2 c3",
            bell = false,
        },
        party = {
            chords = "F | F | C7 | C7 | Gm7 | C7 | F | F7 | Bb | Bbm6 | F | D7 | Gm | E7 | A7 | A7",
            ghost = [[c5 - f | a - - | g - [f# g] | e - . | bb4 - d5 | g - e | f [g a] g | f - . |
                      d - f | bb - g | a - f | f# - a | bb - g | g# - b | a - - | - . .]],
            bones = ". | . | . | . [c6 e] g | . | . | . | . [a5 c6] eb"
                .. " | . | . | . | . | . | . | . [a5 c#6] e | [g e] [c# bb5] g",
            keys = "1 5 8 10 8 5",
        },
        together = {
            chords = chords,
            tune = opening .. ending,
            bassoon = [[d3 - . | a - f | e . f | d [e f] a | g - . | bb - g | a - f | [e d] c# a2 |
                        d3 - . | a - f | g - bb | g - e | f - d | e - c# | d . f | d . .]],
            ghost = "f5? | - | - | . | g? | e? | f? | e? | f? | - | d? | e? | f? | e? | d? | .",
        },
    },
}
