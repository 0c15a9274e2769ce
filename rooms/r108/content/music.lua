-- A slow, bright tune for the station, with a pulse like a far beacon.
local _ENV = require "kit.room.words"
return music {
    tempo = 84, beats = 4, form = "verse verse bridge verse",
    parts = {
        tune = { "vibraphone" },
        pad = { "warm_pad", level = -9, low = "c3", line = "x - - -" },
        bass = { "upright_bass", level = -6, low = "c2", line = "1 - 5 -" },
        beat = { "brushes", level = -16, line = "kick . hat ." },
    },
    sections = {
        verse = { chords = "Cmaj7 | Am7 | Fmaj7 | G7", tune = "e5 - g - | c6 - a5 - | f - a - | g - d - " },
        bridge = { chords = "Dm7 | G7 | Em7 | A7", tune = "f5 - a - | b - g - | e - g - | a - c#6 -" },
    },
}
