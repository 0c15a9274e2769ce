-- The bookshelf in the north-east corner, and on it the recipe book, whose open page pairs the tablet's letters with
-- the steps of the stew.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local north = the.wall.north

the.bookcase = the.wall.east:add(furniture.bookcase { at = { -1.6, 0, -0.2 }, size = { 0.7, 1.5, 0.3 }, rows = 4,
    color = "#8a5630" })
the.bookcase.shelf[1]:add(props.books { width = 0.5, height = 0.26, seed = 3 })
the.bookcase.shelf[2]:add(props.books { width = 0.55, height = 0.24, seed = 5 })
the.bookcase.shelf[4]:add(props.books { width = 0.3, height = 0.22, seed = 7, at = { -0.15, 0, 0 } })
the.bookcase.shelf[4]:add(props.vase { at = { 0.2, 0, 0 }, scale = 0.6 })
-- The recipe book stands out from the row, its cover to the room, a pot drawn on it.
local cover = svg { size = { 100, 130 }, [[<rect width="100" height="130" rx="6" fill="#b9463c"/>
    <rect x="8" y="8" width="84" height="114" rx="4" fill="none" stroke="#f6d58a" stroke-width="4"/>
    <path d="M24 60H76L72 96Q50 106 28 96Z" fill="#f6d58a"/><rect x="20" y="54" width="60" height="8" rx="4"
        fill="#f6d58a"/>
    <path d="M40 44Q36 34 42 26M52 44Q48 32 56 22M64 44Q60 34 66 28" stroke="#f6ecd4" stroke-width="4" fill="none"
      stroke-linecap="round"/>]] }
local shelf = the.bookcase.shelf[3]
shelf:add(props.books { width = 0.35, height = 0.24, seed = 9, at = { -0.15, 0, 0 } })
the.book = shelf:add(node { name = "RecipeBook", at = { 0.21, 0, -0.06 }, rot = { 0, 0, 0 },
    shape.box { size = { 0.17, 0.22, 0.035 }, on = { 0, 0, 0 }, color = "#b9463c", bevel = 0.006 },
    shape.decal { picture = cover, size = { 0.16, 0.21 }, at = { 0, 0.11, -0.019 } } })

-- The book lying open on the shelf's edge, shown by the code; the answer pages have a copy of their own.
local function open_book(name)
    return shelf:add(node { name = name, active = false, at = { -0.1, 0.005, -0.17 }, rot = { 14, 0, 0 }, scale = 1.25,
        shape.box { size = { 0.34, 0.22, 0.02 }, on = { 0, 0, 0 }, color = "#b9463c", bevel = 0.006 },
        shape.box { size = { 0.33, 0.21, 0.012 }, on = { 0, 0.005, -0.012 }, color = "#f6ecd4" },
        shape.decal { picture = clues.recipe, size = { 0.15, 0.175 }, at = { 0.08, 0.11, -0.019 } },
        shape.decal { picture = clues.recipe_left, size = { 0.15, 0.175 }, at = { -0.08, 0.11, -0.019 } } })
end
the.open_book = open_book("OpenBook")
the.open_book_answer = open_book("OpenBookAnswer")
room:bind { m_OpenBookObj = the.open_book, m_OpenBookAnswerObj = the.open_book_answer }

room:screen(310, { view = front_view(the.bookcase, { 0.04, 0.9, -0.1 }, { 0.64, 0.34, 0.3 },
    { pitch = 16, fov = 46, safe = PHOTO_AREA }), back = 500, glide = true, on_leave = "UnDispOpenBook",
    spot.send(the.book, "DispOpenBook", { sets = event.book_open, pad = 30 }) })
