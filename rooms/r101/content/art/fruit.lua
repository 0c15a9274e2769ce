-- Stickers under a shelf, which only the mirror can show. The fridge wants the number on each fruit.
local _ENV = require "kit.room.words"
local fruit = {}

local LEAF = [[<path d="M0-30Q2-46 20-44Q18-30 0-30" fill="#4f9a4c"/>]]

local function sticker(number, ink, drawing)
    return { number = number, ink = ink, drawing = drawing,
        picture = svg { size = { 100, 100 }, svg.g { transform = "translate(50 52)", drawing } } }
end

local apple = sticker(4, "#fff", [[<path d="M0-26C30-44 52-14 36 20Q22 48 0 38Q-22 48-36 20C-52-14-30-44 0-26"
    fill="#dc4a40"/>]] .. LEAF)
local lemon = sticker(7, "#5a4020", [[<path d="M-48 2Q-36-32 0-32T48 2Q36 36 0 36T-48 2" fill="#f8d53e"/>]] .. LEAF)
local pear = sticker(2, "#2c4420", [[<path d="M0-38Q16-38 19-14Q44 10 32 32Q22 45 0 45T-32 32Q-44 10-19-14Q-16-38 0-38"
    fill="#9fce58"/><path d="M0-36L4-48" stroke="#6b4a2c" stroke-width="5" stroke-linecap="round"/>]])
local plum = sticker(3, "#fff", [[<circle cy="5" r="37" fill="#6b4496"/>]] .. LEAF)

-- From the left of the fridge's lock.
fruit.ROW = { apple, lemon, pear, plum }

local stuck = {}
for i, one in ipairs { pear, apple, plum, lemon } do
    one.x, one.y = i % 2 == 1 and 66 or 174, i < 3 and 92 or 204
    stuck[i] = svg.g { transform = ("translate(%d %d)"):format(one.x, one.y),
        one.drawing, svg.text { y = 25, font_size = 54, font_family = "Noto Sans", font_weight = "bold",
            text_anchor = "middle", fill = one.ink, tostring(one.number) } }
end
fruit.stickers = svg { size = { 240, 290 }, table.concat(stuck) }

fruit.reflection = svg { size = { 240, 290 }, density = 3, [[<rect width="240" height="290" rx="26" fill="#bfdde8"/>
    <path d="M0 30H240V262H0z" fill="#d6c3a2"/><path d="M0 148H240" stroke="#bfa884" stroke-width="2"/>]],
    svg.g { transform = "translate(240) scale(-1 1)", table.concat(stuck) },
    [[<path d="M0 110L110 0H150L0 150zM110 290L240 160V180L130 290z" fill="#fff" opacity="0.22"/>]] }

return fruit
