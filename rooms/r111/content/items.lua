-- The room's ten items, and the little models that the boards and the code put beside them.
local _ENV = require "kit.room.words"

local GOLD, SILVER, INK = "#e8b53c", "#c9ccd6", "#3a2a3a"

-- The last key has a heart for its bow; the key of the box is a plain silver one.
the.last_key_model = props.key { bow = "heart", color = GOLD }
the.box_key_model = props.key { color = SILVER }

local function bookmark(name)
    -- Wide enough that its back reads on the board, once it has its usual size.
    return node { name = name,
        shape.box { size = { 0.12, 0.164, 0.004 }, color = "#f29ab8", bevel = 0.001 },
        shape.decal { picture = the.art.bookmark_front, size = 0.118, at = { 0, 0, -0.002 } },
        shape.decal { picture = the.art.bookmark_back, size = 0.118, at = { 0, 0, 0.002 }, rot = { 0, 180, 0 } },
    }
end
the.bookmark_model = bookmark "r111_get_item_siori2"

-- A book that stands facing the reader: its cover and first page swing open to the left about the spine.
local W, H, D = 0.2, 0.26, 0.05
local function leaf(name, front, back, z)
    return node { name = name, at = { -W / 2, 0, z },
        shape.box { size = { W - 0.006, H - 0.01, 0.003 }, at = { W / 2, 0, 0 }, color = "#fbf3df", bevel = 0 },
        front and shape.decal { picture = front, size = W - 0.02, at = { W / 2, 0, -0.002 } } or false,
        back and shape.decal { picture = back, size = W - 0.02, at = { W / 2, 0, 0.002 }, rot = { 0, 180,
            0 } } or false,
    }
end
-- A little gold key with a heart for its bow, drawn pointing right, its tip at (x, y).
local function drawn_key(x, y)
    return svg.path { d = svg.outline(outline.heart(30)), transform = ("translate(%d %d) rotate(90)"):format(x - 78, y),
        fill = GOLD, stroke = INK, stroke_width = 3 }
        .. svg.path { d = ("M%d %dh62v7h-6v8h-6v-8h-50z"):format(x - 64, y - 4), fill = GOLD, stroke = INK,
            stroke_width = 3, stroke_linejoin = "round" }
end
-- The way out: a door with the heart key drawn going into its keyhole, and the size that the key must have for it.
local door_page = svg { size = { 300, 390 }, svg.rect { width = 300, height = 390, fill = "#fbf3df" },
    svg.text { x = 150, y = 44, font_size = 30, text_anchor = "middle", fill = INK, "The way out" },
    svg.embed(the.art.size_badge(1), 80, 60, 140, 64),
    -- Light round the door's edge says that it opens onto somewhere, and its keyhole glints for the key. Rays spill
    -- out round it, and a curved arrow runs from the key into the keyhole: this drawn door is the one to open.
    svg.path { d = "M150 200l-120 -60M150 200l-130 40M150 200l120 -60M150 200l130 40M150 200l-90 -130M150 200l90 -130",
        stroke = "#ffd45a", stroke_width = 10, stroke_linecap = "round", opacity = 0.7 },
    svg.path { d = "M96 338v-148a54 54 0 0 1 108 0v148z", fill = "#ffe9a0", stroke = "#ffd45a", stroke_width = 6 },
    svg.path { d = "M110 330v-140a40 40 0 0 1 80 0v140z", fill = "#8a5a34", stroke = INK, stroke_width = 5 },
    svg.path { d = "M48 360q-30 -70 60 -66", fill = "none", stroke = "#d8343c", stroke_width = 6,
        stroke_linecap = "round", stroke_dasharray = "12 8" },
    svg.path { d = "M100 282l18 12l-20 10z", fill = "#d8343c" },
    svg.circle { cx = 170, cy = 270, r = 9, fill = GOLD, stroke = INK, stroke_width = 2 },
    svg.circle { cx = 170, cy = 294, r = 17, fill = "none", stroke = GOLD, stroke_width = 4 },
    svg.path { d = "M166 286h8v16h-8z", fill = INK },
    svg.path { d = "M212 262l5 14l14 5l-14 5l-5 14l-5 -14l-14 -5l14 -5z", fill = GOLD, stroke = INK, stroke_width = 2 },
    svg.path { d = "M226 312l3 8l8 3l-8 3l-3 8l-3 -8l-8 -3l8 -3z", fill = GOLD, stroke = INK, stroke_width = 2 },
    drawn_key(162, 292) }
the.art.door_page = door_page
-- The note that the queen leaves on her throne with the key: the storybook, opened at its way out, with the heart
-- key going into the door drawn there. The door to use is in the book, not in the garden.
the.art.way_out_note = svg { size = { 380, 300 },
    svg.rect { x = 4, y = 4, width = 372, height = 292, rx = 18, fill = "#fff8ec", stroke = "#d8343c",
        stroke_width = 8 },
    -- The book as it lies in the bar: purple, a gold heart on its cover.
    svg.rect { x = 24, y = 70, width = 92, height = 120, rx = 6, fill = "#6a3fa0", stroke = INK, stroke_width = 4 },
    svg.rect { x = 24, y = 70, width = 14, height = 120, fill = "#54307f", stroke = INK, stroke_width = 4 },
    svg.path { d = svg.outline(outline.heart(40)), transform = "translate(77 124)", fill = GOLD },
    svg.path { d = "M124 130h26v-14l24 22l-24 22v-14h-26z", fill = "#d8343c" },
    -- Opened: a blank leaf on the left, the way out on the right.
    svg.rect { x = 182, y = 30, width = 70, height = 198, fill = "#fbf3df", stroke = INK, stroke_width = 3 },
    svg.rect { x = 252, y = 30, width = 108, height = 198, fill = "#fbf3df", stroke = INK, stroke_width = 3 },
    svg.embed(door_page, 252, 58, 108, 140),
    svg.rect { x = 176, y = 226, width = 190, height = 10, rx = 4, fill = "#6a3fa0" },
    drawn_key(300, 270) }
-- The first page, where the bookmark goes back in at its usual size: the bookmark, the size it must have, and a
-- dashed arrow to the dashed place at the page's edge where it goes in.
local title_page = svg { size = { 300, 390 }, svg.rect { width = 300, height = 390, fill = "#fbf3df" },
    svg.text { x = 130, y = 80, font_size = 34, text_anchor = "middle", fill = INK, "Wonderland" },
    svg.path { d = svg.outline(outline.heart(64)), transform = "translate(120 170)", fill = "#e25a78" },
    svg.rect { x = 224, y = 40, width = 34, height = 300, rx = 4, fill = "none", stroke = "#a3456b",
        stroke_width = 4, stroke_dasharray = "12 8" },
    svg.embed(the.art.bookmark_front, 24, 270, 44, 60),
    svg.embed(the.art.size_badge(2), 74, 272, 120, 55),
    svg.path { d = "M46 262q20 -60 166 -80", fill = "none", stroke = "#a3456b", stroke_width = 5,
        stroke_linecap = "round", stroke_dasharray = "10 8" },
    svg.path { d = "M206 168l18 12l-20 10z", fill = "#a3456b" } }
local page_one_back = svg { size = { 300, 390 }, svg.rect { width = 300, height = 390, fill = "#fbf3df" },
    svg.embed(the.art.page_one, 0, 80, 300, 220) }
local function storybook()
    local cover = node { name = "Cover", at = { -W / 2, 0, -D / 2 },
        shape.box { size = { W, H, 0.008 }, at = { W / 2, 0, 0 }, color = "#6a3fa0", bevel = 0.002 },
        shape.extrude { outline = outline.heart(0.08), depth = 0.004, at = { W / 2, 0.01, -0.005 }, color = GOLD },
        shape.box { size = { W - 0.02, 0.03, 0.002 }, at = { W / 2, -0.09, -0.005 }, color = GOLD },
    }
    local first = leaf("Page1", title_page, page_one_back, -D / 2 + 0.008)
    local attached = first:add(node { name = "r111_siori2", at = { W * 0.8, 0.04, -0.004 }, scale = 0.9,
        shape.box { size = { 0.04, 0.2, 0.003 }, color = "#f29ab8" } })
    local book = node { name = "Item1",
        shape.box { size = { W - 0.01, H - 0.01, D - 0.014 }, at = { 0, 0, 0.004 }, color = "#fbf3df", bevel = 0 },
        shape.box { size = { W, H, 0.008 }, at = { 0, 0, D / 2 }, color = "#6a3fa0", bevel = 0.002 },
        shape.box { size = { 0.012, H, D }, at = { -W / 2, 0, 0 }, color = "#54307f", bevel = 0.004 },
        shape.decal { picture = door_page, size = W - 0.02, at = { 0, 0, -D / 2 + 0.006 } },
        -- The keyhole of the door drawn on that page, where the last key goes in.
        node { name = "DoorKeyhole", at = { 0.012, -0.055, -D / 2 + 0.005 } },
        cover, first,
    }
    book:add(anim.animator {
        anim.state { "closeBookStatus", length = 0.1, anim.turn(cover, { [0] = 0 }), anim.turn(first, { [0] = 0 }) },
        anim.state { "openBook", length = 0.5, anim.turn(cover, { [0] = 0, [0.5] = { 0, 176, 0 } }),
            anim.turn(first, { [0] = 0 }) },
        anim.state { "openPage1", length = 0.5, anim.turn(cover, { [0] = { 0, 176, 0 } }),
            anim.turn(first, { [0] = 0, [0.5] = { 0, 160, 0 } }) },
        anim.state { "closePage1", length = 0.5, anim.turn(cover, { [0] = { 0, 176, 0 } }),
            anim.turn(first, { [0] = { 0, 160, 0 }, [0.5] = 0 }) },
        anim.trigger { "openBook" }, anim.trigger { "openPage1" }, anim.trigger { "closePage1" },
    })
    the.book_attached = attached
    return book
end

local function box(open)
    local lid = node { name = "r111_item_box_futa", at = { 0, 0.07, 0.06 }, rot = open and { -110, 0, 0 } or nil,
        shape.box { size = { 0.17, 0.025, 0.13 }, at = { 0, 0.0125, -0.065 }, color = "#2f7fc0", bevel = 0.006 },
        shape.extrude { outline = outline.star(5, 0.024, 0.011), depth = 0.004, rot = { 90, 0, 0 },
            at = { 0, 0.027, -0.035 }, color = GOLD },
        -- On the front of the lid, the size at which the box takes its key.
        shape.decal { picture = the.art.size_badge(3), size = 0.1, at = { 0, 0.0258, -0.1 }, rot = { 90, 0, 0 } },
    }
    return group {
        shape.box { size = { 0.16, 0.07, 0.12 }, on = { 0, 0, 0 }, color = "#3a92d8", bevel = 0.006 },
        -- Its point is where the box's key goes in.
        node { name = "Keyhole", at = { 0, 0.043, -0.063 },
            shape.box { size = { 0.03, 0.035, 0.004 }, at = { 0, 0.002, 0.002 }, color = GOLD },
            shape.box { size = { 0.006, 0.014, 0.004 }, at = { 0, 0, -0.001 }, color = INK } },
        lid,
        -- The trumpet lies along the open box, bell and valves in plain sight.
        open and group { at = { -0.022, 0.072, 0 }, rot = { 0, 12, 0 }, scale = 0.45, the.trumpet_model:clone {} }
            or false,
    }
end

the.trumpet_model = group { color = GOLD, gloss = 0.8,
    shape.lathe { profile = { { 0.008, 0 }, { 0.012, 0.08 }, { 0.03, 0.13 }, { 0.055, 0.15 } }, smooth = true,
        rot = { 0, 0, -90 }, at = { 0.05, 0, 0 } },
    shape.cylinder { radius = 0.007, from = { -0.1, 0, 0 }, to = { 0.06, 0, 0 } },
    shape.torus { radius = 0.025, thickness = 0.008, rot = { 90, 0, 0 }, at = { -0.03, 0.02, 0 } },
    times(3, function(i) return shape.cylinder { radius = 0.005, height = 0.03, on = { -0.05 + i * 0.015, 0.005,
        0 } } end),
}

-- The teapot, its spout to +x, with a lid of its own that lifts off the opening.
local function pot()
    return props.teapot { color = "#f7f2ff", trim = "#8b4fc0", lid = "r111_item_pot_futa" }
end

local function frame()
    return group {
        shape.extrude { outline = outline.rect(0.3, 0.38, 0.03), holes = { outline.rect(0.22, 0.3, 0.01) },
            depth = 0.03, color = GOLD, gloss = 0.7 },
        shape.box { size = { 0.23, 0.31, 0.006 }, at = { 0, 0, 0.01 }, color = "#c8d7e6" },
    }
end
the.frame_model = frame

room:item(item.last_key, { model = the.last_key_model, roll = 30 })
room:item(item.storybook, { model = storybook(), yaw = 0, pitch = 8 })
room:item(item.bookmark, { model = group { the.bookmark_model }, yaw = 0, pitch = 0 })
room:item(item.bookmark_turned_over, { model = group { rot = { 0, 180, 0 }, bookmark "Bookmark" }, yaw = 0, pitch = 0 })
room:item(item.box, { model = box(false), pitch = 25 })
room:item(item.frame, { model = frame(), yaw = 10, pitch = 5 })
room:item(item.box_key, { model = the.box_key_model, roll = 30 })
room:item(item.trumpet, { model = the.trumpet_model, yaw = 20, pitch = 15 })
room:item(item.pot, { model = pot(), pitch = 15 })
room:item(item.opened_box, { model = box(true), pitch = 35 })

-- A red cross, shown where something does not fit.
the.batu = node { name = "Batu", renderer = { castsShadow = false }, color = "#e0303a", glow = 0.4,
    shape.box { size = { 0.5, 0.09, 0.04 }, rot = { 0, 0, 45 } }, shape.box { size = { 0.5, 0.09, 0.04 }, rot = { 0,
        0, -45 } } }
-- The key of the box, as the box's board turns it in the lock: the code moves its blade.
the.box_key_anim = node { name = "AnimeKey", node { name = "r111_item_key", scale = 4, the.box_key_model:clone {} } }
the.last_key_anim = node { name = "AnimeLastKey", scale = 4, the.last_key_model:clone {} }
the.bookmark_anim = node { name = "AnimeShiori", scale = 3, bookmark "Shiori" }

local interface = require "kit.ui.room"

-- Three mushrooms, small to large, one of them lit: the size of the item on the board.
local mushroom = svg { size = { 64, 64 },
    svg.path { d = "M6 34q26-40 52 0z", fill = "#fff" }, svg.rect { x = 24, y = 34, width = 16, height = 24, rx = 6,
        fill = "#fff" } }
local gauge = node { name = "KinokoGauge", at = { -157, 222 }, ui.plate { size = { 190, 76 }, color = "#fff6e8" } }
-- A thing that will not take the item at this size makes the gauge swell, with the refusal's sound.
gauge:add(C.Rattle { m_SoundName = "PlayLockKeySound", m_Swell = 0.25 })
local gauge_images = {}
for i, size in ipairs { 34, 48, 62 } do
    gauge_images[i] = gauge:add(ui.image { name = "Kinoko" .. i, picture = mushroom, size = size,
        at = { -62 + (i - 1) * 58, (size - 62) / 2 } })
end
room:zoom_board { fields = { m_KeyPrefab = the.box_key_anim, m_BatuPrefab = the.batu, m_SteamPrefab = effects.steam {},
    m_KinokoObj = gauge, m_KinokoImage = gauge_images }, children = { gauge } }

-- The storybook's own board, with a button for a close look at its bookmark's place and arrows that turn its page.
room.item_controller.m_BookBoardPrefab = interface.zoom_board("R111ZoomItemBookBoard",
    { m_KeyPrefab = the.last_key_anim, m_BatuPrefab = the.batu, m_ShioriPrefab = the.bookmark_anim,
        m_OpenMove = { 0.3, 0, 2.0 }, m_ZoomMove = { 0.29, 0.02, 1.5 }, m_ZoomEuler = { -6, 0, 0 } },
    {
        ui.round_button { name = "ZoomShioriButton", icon = "zoom", tap = "OnZoomShioriButton", at = { 200, 220 } },
        -- While the book lies open, an arrow by the page's edge turns it: on under the first page, and back.
        ui.round_button { name = "NextPageButton", icon = "right", tap = "OnTurnPageButton", at = { 200, -228 },
            color = ui.palette.gold },
        ui.round_button { name = "PrevPageButton", icon = "left", tap = "OnTurnPageButton", at = { -200, -228 },
            color = ui.palette.gold } })
