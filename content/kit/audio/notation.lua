-- Reads lines such as "e5 - [g a] . | c6!": bars whose words share the bar's time equally.

local DRUM_KEYS = require("kit.audio.instruments").DRUM_KEYS

local notation = {}

local STRENGTHS = { [""] = 0.66, ["!"] = 0.8, ["?"] = 0.5 }
local LETTERS = { c = 0, d = 2, e = 4, f = 5, g = 7, a = 9, b = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
-- Semitones above the root: the root, third, fifth, then seventh and ninth if it has them.
local CHORDS = {
    [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, dim = { 0, 3, 6, 9 }, aug = { 0, 4, 8 },
    sus2 = { 0, 2, 7 }, sus4 = { 0, 5, 7 },
    ["6"] = { 0, 4, 7, 9 }, m6 = { 0, 3, 7, 9 }, ["7"] = { 0, 4, 7, 10 }, maj7 = { 0, 4, 7, 11 },
    m7 = { 0, 3, 7, 10 }, m7b5 = { 0, 3, 6, 10 }, ["7sus4"] = { 0, 5, 7, 10 }, ["9"] = { 0, 4, 7, 10, 14 },
    maj9 = { 0, 4, 7, 11, 14 }, m9 = { 0, 3, 7, 10, 14 }, ["7b9"] = { 0, 4, 7, 10, 13 },
}

-- Splits at spaces outside brackets.
local function words_of(text)
    local words, rest = {}, text:match "^%s*(.*)"
    while rest ~= "" do
        local word = rest:match "^%b[]" or rest:match "^[^%s%[%]]+"
        if not word then
            fail("the brackets of '%s' do not match", text)
        end
        table.insert(words, word)
        rest = rest:match("^%s*(.*)", #word + 1)
    end
    return words
end

local function read_span(text, start, length, events)
    local words = words_of(text)
    for i, word in ipairs(words) do
        local step = length / #words
        local at, last = start + (i - 1) * step, events[#events]
        if word:sub(1, 1) == "[" then
            read_span(word:sub(2, -2), at, step, events)
        elseif word == "-" then
            if not last or at - (last.start + last.length) > 1e-6 then
                fail("a '-' in '%s' has no note to hold", text)
            end
            last.length = last.length + step
        elseif word ~= "." then
            local name, accent = word:match "^(.-)([!?]?)$"
            table.insert(events, { start = at, length = step, text = name, strength = STRENGTHS[accent] })
        end
    end
end

-- The events { start, length, text, strength }, timed in bars, and the number of bars.
function notation.read(line)
    local events, bars = {}, 0
    for bar in line:gmatch "[^|]+" do
        if bar:find "%S" then
            read_span(bar, bars, 1, events)
            bars = bars + 1
        end
    end
    return events, bars
end

local function pitch_class(letter, accidental)
    return LETTERS[letter:lower()] + ACCIDENTALS[accidental]
end

-- "F#m7" or "C/E".
function notation.chord(symbol)
    local letter, accidental, quality, slash = symbol:match "^([A-G])([#b]?)([^/]*)(.*)$"
    local bass_letter, bass_accidental = (slash or ""):match "^/([A-G])([#b]?)$"
    if not letter or (slash ~= "" and not bass_letter) then
        fail("'%s' is not a chord", symbol)
    end
    check_name(quality, CHORDS, "kind of chord")
    local root = pitch_class(letter, accidental)
    local bass = bass_letter and pitch_class(bass_letter, bass_accidental) or root
    return { root = root, bass = bass, tones = CHORDS[quality] }
end

-- Makes a function from a word and the chord of its time to MIDI keys. It remembers the octave from note to note.
-- Chords and their roots are played in the octave that begins at `options.low`.
function notation.voice(options)
    local octave = 4

    local function note(word)
        local letter, accidental, digit = word:match "^([a-g])([#b]?)(%d?)$"
        if not letter then
            fail("'%s' is not a note, a drum or a tone of a chord", word)
        end
        octave = tonumber(digit) or octave
        return 12 * (octave + 1) + pitch_class(letter, accidental)
    end

    local low = options.low and note(options.low) or 53
    local function placed(class)
        return low + (class - low) % 12
    end

    local function from_chord(word, chord)
        local tones, root = chord.tones, placed(chord.root)
        if word == "x" then
            local keys = {}
            -- A chord of five tones leaves its root to the bass.
            for i = #tones == 5 and 2 or 1, #tones do
                table.insert(keys, placed(root + tones[i]))
            end
            return keys
        end
        local degrees = {
            ["1"] = placed(chord.bass), ["3"] = root + tones[2], ["5"] = root + tones[3], ["5,"] = root + tones[3] - 12,
            ["7"] = root + (tones[4] or 12), ["8"] = root + 12,
            ["10"] = root + tones[2] + 12, ["12"] = root + tones[3] + 12,
        }
        check_name(word, degrees, "tone of a chord")
        return { degrees[word] }
    end

    return function(text, chord)
        local keys = {}
        for word in text:gmatch "[^+]+" do
            local found = chord and word:find "^[x%d]" and from_chord(word, chord) or { DRUM_KEYS[word] or note(word) }
            table.move(found, 1, #found, #keys + 1, keys)
        end
        return keys
    end
end

return notation
