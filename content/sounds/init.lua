-- The shared sound effects by name: `sounds.Tap`. `sounds.mixer` holds the clip fields of the AudioMixerController.

local sounds = { mixer = {} }

for _, group in ipairs { "interface", "furniture", "things", "own_sources" } do
    for name, recipe in pairs((require("sounds." .. group))) do
        recipe.name = name
        sounds[name] = sound(recipe)
        if group ~= "own_sources" then
            sounds.mixer["m_" .. name .. "Sound"] = sounds[name]
        end
    end
end

return sounds
