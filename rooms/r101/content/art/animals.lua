-- The five animals of the toy blocks. The book stands them on each other's heads in the order that the shelf wants.
local _ENV = require "kit.room.words"
local animals = {}

local INK = "#3d2c2a"
local EYES = ([[<g fill="%s"><circle cx="-14" cy="-5" r="4.500"/><circle cx="14" cy="-5" r="4.500"/></g>]]):format(INK)

local function line(d)
    return svg.path { d = d, fill = "none", stroke = INK, stroke_width = 2.5, stroke_linecap = "round" }
end

-- `ears` go behind the head and `face` on it. `stars` is how many are painted inside the block's lid.
local function animal(name, tint, stars, ears, face)
    local head = svg.g { fill = tint, stroke = tostring(color(tint):darker(0.35)), stroke_width = 2.5, ears,
        svg.ellipse { rx = 37, ry = 32 } } .. face
    return { name = name, color = tint, stars = stars, head = head,
        picture = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 49, fill = "#fff8e8" },
            svg.g { transform = "translate(50 54) scale(0.95)", head } } }
end

animals.brown = animal("cha", "#a06a3c", 4, [[<circle cx="-26" cy="-26" r="12"/><circle cx="26" cy="-26" r="12"/>]],
    EYES .. [[<ellipse cy="12" rx="15" ry="12" fill="#f0d5ac"/><ellipse cy="7" rx="6" ry="4" fill="#3d2c2a"/>]]
    .. line "M-6 16Q0 21 6 16")
animals.pink = animal("pink", "#f7a8bd", 3, [[<path d="M-33-12L-33-39L-9-29zM33-12L33-39L9-29z"/>]],
    EYES .. [[<ellipse cy="11" rx="15" ry="11" fill="#e9789a"/>]] .. line "M-5 8V14M5 8V14")
animals.blue = animal("blue", "#5b93dd", 5, [[<path d="M28-14Q38-14 38-23L30-32Q38-34 41-28Q43-33 48-32L45-22Q47 2 34 8z
    M-33 4Q-48 10-46 24Q-34 24-28 16z"/><path d="M-1-30Q-2-47-19-45Q-16-38-6-30zM1-30Q2-47 19-45Q16-38 6-30z"
    fill="#c9ecff"/>]],
    [[<path d="M-33 12Q0 2 33 12A37 32 0 0 1-33 12z" fill="#e4f2ff"/>]] .. EYES .. line "M-12 14Q0 23 12 14")
animals.green = animal("green", "#63b862", 2, [[<circle cx="-19" cy="-27" r="14"/><circle cx="19" cy="-27" r="14"/>]],
    [[<g fill="#fff"><circle cx="-19" cy="-26" r="9"/><circle cx="19" cy="-26" r="9"/></g>
    <g fill="#3d2c2a"><circle cx="-18" cy="-25" r="4.500"/><circle cx="18" cy="-25" r="4.500"/></g>]]
    .. line "M-22 4Q0 24 22 4")
animals.yellow = animal("yellow", "#fbd544", 1, [[<path d="M-8-30L-9-42L-2-35L2-45L5-35L12-40L8-30z"/>]],
    EYES .. [[<path d="M-10 8L0 1L10 8L0 18z" fill="#f0842e"/>]])

-- From the left of the solved shelf, which the code fixes.
animals.ROW = { animals.brown, animals.pink, animals.blue, animals.green, animals.yellow }

-- From the top down, so that ears and the whale's spout lie over the chin above.
local tower = {}
for i, one in ipairs(animals.ROW) do
    table.insert(tower, 1, svg.g { transform = ("translate(50 %d)"):format(384 - i * 68), one.head })
end
animals.tower = svg { size = { 100, 360 }, svg.rect { width = 100, height = 360, fill = "#fff6e0" },
    -- The edges of the pages.
    [[<path d="M3 180H100" stroke="#d9c7a0" stroke-width="360" stroke-dasharray="1 4"/>]],
    svg.rect { y = 344, width = 100, height = 16, fill = "#a9d193" }, table.concat(tower) }

return animals
