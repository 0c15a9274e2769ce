-- Turns a score into one layer of notes for each part.

local instruments = require "kit.audio.instruments"
local notation = require "kit.audio.notation"

local EPSILON = 1e-6
-- No player is exact: seconds by which a note may be late, and how much its strength varies.
local LATENESS, UNEVENNESS = 0.008, 0.04

local function chord_at(changes, time)
    local symbol
    for _, change in ipairs(changes) do
        if change.start <= time + EPSILON then
            symbol = change.text
        end
    end
    return symbol and notation.chord(symbol)
end

-- The second half of each beat starts late by `swing` of its length.
local function seconds_at(score, bars)
    local beats = bars * (score.beats or 4)
    local into = beats % 1
    return (beats + (score.swing or 0) * math.min(into, 1 - into)) * 60 / score.tempo
end

-- Calls `play(event, start, chord)` for the line, repeated to fill the section.
local function fill(line, section, what, play)
    local events, line_bars = notation.read(line)
    local changes, bars = notation.read(section.chords)
    if line_bars == 0 or bars % line_bars ~= 0 then
        fail("%s has %d bars, which do not fill the %d of its chords", what, line_bars, bars)
    end
    for first = 0, bars - 1, line_bars do
        for _, event in ipairs(events) do
            play(event, first + event.start, chord_at(changes, first + event.start))
        end
    end
end

local function layer_of(score, name, form)
    local part = score.parts[name]
    check_options(part, "line level low pan reverb hold", "the part " .. name)
    local layer, voice, r = instruments.layer(part[1]), notation.voice(part), random(#name)
    layer.gain, layer.pan, layer.reverb = 10 ^ ((part.level or 0) / 20), part.pan, part.reverb or 0.35
    for _, entry in ipairs(form) do
        local line = entry.section[name]
        if line == nil then
            line = part.line
        end
        fill(line or ".", entry.section, name .. " in " .. entry.name, function(event, start, chord)
            local from = seconds_at(score, entry.start + start)
            local length = (seconds_at(score, entry.start + start + event.length) - from) * (part.hold or 0.92)
            for _, key in ipairs(voice(event.text, chord)) do
                local strength = event.strength + r(-UNEVENNESS, UNEVENNESS)
                table.insert(layer.notes, { from + r(0, LATENESS), length, key, strength })
            end
        end)
    end
    if #layer.notes == 0 then
        fail("the part %s never plays", name)
    end
    return layer
end

-- Returns the layers and the length in seconds.
return function(score)
    check_options(score, "tempo beats swing form parts sections", "music")
    local keys = "chords"
    for name in pairs(score.parts) do
        keys = keys .. " " .. name
    end

    local form, bars = {}, 0
    for name in score.form:gmatch "%S+" do
        check_name(name, score.sections, "section")
        local section = score.sections[name]
        check_options(section, keys, "the section " .. name)
        table.insert(form, { name = name, section = section, start = bars })
        bars = bars + select(2, notation.read(section.chords or fail("the section %s has no chords", name)))
    end

    local layers = {}
    for name in pairs(score.parts) do
        table.insert(layers, layer_of(score, name, form))
    end
    return layers, seconds_at(score, bars)
end
