-- A garden of giant things, as a small reader of the storybook would find it: 36 m from the queen's stage on the left
-- to the tea table on the right, with a hedge along the back and painted hills beyond. The controller's space is the
-- garden's own, in metres, and so is that of the mechanisms. The four views show:
--
--   100 middle  the card box, the two mushrooms and the mouse's shelf, the bottle shelf, the heart mat
--   200 left    the picture frame's nail on the hedge, the cat's box, the rabbit with its clock
--   300 right   the tea table with the macarons, the cookie box and the tea cup, the cookie cabinet
--   500 stage   the queen on her throne, the card rack behind her, the pennants and the hat box
local _ENV = require "kit.room.words"

the.HEDGE_Z = -5.05

-- Leaves in three greens, for the hedge.
the.leaves = svg { size = { 96, 96 }, svg.rect { width = 96, height = 96, fill = "#3f8a46" },
    svg.path { d = "M10 20q14-16 26 0q-12 14-26 0zM52 8q14-16 26 0q-12 14-26 0zM30 52q14-16 26 0q-12 14-26 0z"
        .. "M70 60q14-16 26 0q-12 14-26 0zM4 78q14-16 26 0q-12 14-26 0z", fill = "#4f9d52" },
    svg.path { d = "M40 30q10-12 20 0q-10 10-20 0zM76 30q10-12 20 0q-10 10-20 0zM14 50q10-12 20 0q-10 10-20 0z"
        .. "M50 82q10-12 20 0q-10 10-20 0z", fill = "#357a3c" } }

local function ground_picture()
    return svg { size = { 128, 128 }, svg.rect { width = 128, height = 128, fill = "#8fcf6e" },
        svg.rect { width = 64, height = 64, fill = "#86c766" }, svg.rect { x = 64, y = 64, width = 64, height = 64,
            fill = "#86c766" } }
end

room:add(group { shadow = false,
    -- The lawn runs on well behind every view, so that the way out's page, seen from far back, stands on it too.
    shape.plane { size = { 44, 40 }, at = { -7, 0, 11 }, rot = { 90, 0, 0 }, picture = ground_picture(), tile = 2 },
    -- The hedge, leafy, with a row of roses along its top.
    shape.box { size = { 40, 9, 0.6 }, on = { -7, 0, the.HEDGE_Z - 0.3 }, color = "#3f8a46", bevel = 0.2 },
    shape.plane { size = { 40, 9 }, at = { -7, 4.5, the.HEDGE_Z + 0.005 }, rot = { 0, 180, 0 }, picture = the.leaves,
        tile = 1.6 },
    times(20, function(i)
        -- Each rose has a swirl of inner petals and a leaf, so that it reads as a flower and not a ball. None grows
        -- over the frame's place, where the padlock of that close view would cover it.
        if i == 8 then return group {} end
        local x = -26 + i * 2
        local petal, heart = i % 2 == 0 and "#e23a4a" or "#fdf6f0", i % 2 == 0 and "#a81e30" or "#e8d6c8"
        return group { at = { x, 8.2 + (i % 3) * 0.3, the.HEDGE_Z - 0.05 },
            shape.sphere { radius = 0.32, color = petal },
            shape.torus { radius = 0.15, thickness = 0.05, rot = { 90, 0, 0 }, at = { 0, 0, 0.27 }, color = heart },
            shape.sphere { radius = 0.07, at = { 0, 0, 0.3 }, color = heart },
            shape.ellipsoid { size = { 0.42, 0.16, 0.06 }, at = { 0.34, -0.24, 0.12 }, rot = { 0, 0, -30 },
                color = "#2e6e36" } }
    end),
    -- The hedge turns toward the player at both ends.
    shape.box { size = { 0.6, 9, 12 }, on = { -27, 0, 1 }, color = "#3f8a46", bevel = 0.2 },
    shape.box { size = { 0.6, 9, 12 }, on = { 13, 0, 1 }, color = "#3f8a46", bevel = 0.2 },
})

-- The painted hills and the castle beyond the hedge, which the code moves for some views.
the.haikei = room:add(node { name = "r111_haikei", at = { -32.38, 3.97, -18.82 }, renderer = { castsShadow = false },
    shape.plane { size = { 120, 50 }, at = { 30, 10, 0.5 }, gradient = { "#bfe8ff", "#6fb6f0" } },
    shape.ellipsoid { size = { 40, 16, 2 }, at = { 12, 0, 0 }, color = "#7cc16a" },
    shape.ellipsoid { size = { 46, 20, 2 }, at = { 48, -2, -0.2 }, color = "#6cb25c" },
    group { at = { 30, 5, -0.5 }, color = "#f3d7e6",
        shape.box { size = { 6, 6, 1 }, on = { 0, 0, 0 } },
        shape.cylinder { radius = 1, height = 8, on = { -3.5, 0, 0 } }, shape.cylinder { radius = 1, height = 8,
            on = { 3.5, 0, 0 } },
        shape.cone { radius = 1.3, height = 3, on = { -3.5, 8, 0 }, color = "#d8343c" },
        shape.cone { radius = 1.3, height = 3, on = { 3.5, 8, 0 }, color = "#d8343c" } },
})
room:bind { m_HaikeiObj = the.haikei }

room:light { sky = "#f4f8ff", ground = "#b6d89a", ambient = 0.62, key = "#fff4e0", keyStrength = 0.6 }
room:music(require "music")

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    m_CatVoiceSound = sound { sound.tone { freq = { 620, 900, 520 }, length = 0.7, harmonics = { 1, 0.5, 0.25 },
        vibrato = { 6, 0.6 } } },
    m_MekuruCurpetSound = sound { sound.rustle { length = 0.5 }, sound.whoosh { at = 0.1, length = 0.4, gain = 0.5 } },
    m_QueenDronSound = sound { sound.whoosh { pitch = { 200, 90 }, length = 1.2 },
        sound.sparkle { at = 0.3, length = 0.8, gain = 0.6 } },
    m_FukitobuTrumpSound = sound { sound.whoosh { pitch = { 500, 1400 }, length = 0.35 },
        sound.rustle { at = 0.05, length = 0.2, gain = 0.6 } },
    -- The mouse's little feet as it runs off to the tea things.
    m_MousePatterSound = sound { sound.each { times = { 0, 0.12, 0.24, 0.36 },
        sound.click { pitch = 3200, gain = 0.4 } } },
}
