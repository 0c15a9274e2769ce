local _ENV = require "kit.room.words"
-- A curious, ticking tune for a laboratory: the glockenspiel over a walking bass, 40 s a round.
return music {
    tempo = 96, beats = 4, form = "a a b a",
    parts = { tune = { "glockenspiel" }, bass = { "pizzicato", level = -4, low = "c3", line = "1 x 5 x" } },
    sections = {
        a = { chords = "C | Am | F | G7 | C | Am | Dm7 | G7",
            tune = "e5 g c6 g | a - e g | f a c6 a | g - d b4 | e5 g c6 e6 | d6 c6 a - | f e d f | g - - -" },
        b = { chords = "F | G | Em | Am | Dm | G7 | C | C",
            tune = "a5 - g f | g - f e | g - e c | e - d c | d f a f | g - b4 d5 | c - e g | c6 - - -" },
    },
}
