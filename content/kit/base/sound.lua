-- The globals `sound` and `music`. docs/sound.md is their manual.

local layers = require "kit.audio.layers"

-- In LUFS. Music lies under the effects.
local EFFECT_LOUDNESS, MUSIC_LOUDNESS = -17, -23

local function effect(_, options)
    check_options(options, "name level loop room", "sound")
    return sound_asset {
        name = options.name,
        layers = layers.mix { table.unpack(options) },
        loudness = EFFECT_LOUDNESS + (options.level or 0),
        loop = options.loop,
        room = options.room or 0.15,
    }
end

local function music(score)
    local parts, seconds = require("kit.audio.score")(score)
    return sound_asset { name = "music", layers = parts, loudness = MUSIC_LOUDNESS, loop = seconds, music = true }
end

local sound = {}
for _, module in ipairs { layers, (require "kit.audio.foley") } do
    for name, maker in pairs(module) do
        sound[name] = maker
    end
end

return { sound = setmetatable(sound, { __call = effect }), music = music }
