-- Names for the General MIDI programs and drum keys that suit the game. Any other program can be given by number.

local PROGRAMS = {
    piano = 0, electric_piano = 4, harpsichord = 6, celesta = 8, glockenspiel = 9, music_box = 10, vibraphone = 11,
    marimba = 12, xylophone = 13, tubular_bells = 14, reed_organ = 20, accordion = 21, harmonica = 22,
    nylon_guitar = 24, steel_guitar = 25, jazz_guitar = 26, upright_bass = 32, violin = 40, cello = 42,
    pizzicato = 45, harp = 46, timpani = 47, strings = 49, choir = 53, trumpet = 56, tuba = 58, muted_trumpet = 59,
    horn = 60, saxophone = 65, oboe = 68, bassoon = 70, clarinet = 71, flute = 73, recorder = 74, pan_flute = 75,
    shakuhachi = 77, whistle = 78, ocarina = 79, warm_pad = 89, banjo = 105, shamisen = 106, koto = 107,
    kalimba = 108, steel_drum = 114, taiko = 116,
}
local KITS = { drums = 0, brushes = 40 }

local instruments = {}

instruments.DRUM_KEYS = {
    kick = 36, rim = 37, snare = 38, clap = 39, hat = 42, pedal = 44, tom = 45, crash = 49, ride = 51, tambourine = 54,
    bongo = 60, conga = 63, shaker = 70, claves = 75, block = 76, lowblock = 77, triangle = 81,
}

-- A layer for that instrument, with no notes yet.
function instruments.layer(name)
    if not KITS[name] and type(name) ~= "number" then
        check_name(name, PROGRAMS, "instrument")
    end
    return { kind = "notes", program = KITS[name] or PROGRAMS[name] or name, drums = KITS[name] ~= nil, notes = {} }
end

return instruments
