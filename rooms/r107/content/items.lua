-- The study's items. The boxes, the book and the last key have the parts that the zoom view moves, by name.
local _ENV = require "kit.room.words"
local models = require "models"
local riddles = require "riddles"

the.BOX1, the.BOX2 = "#5b8fcb", "#d5524a"

room:item(item.box1, { model = models.box { color = the.BOX1, buttons = true }, pitch = 30 })
room:item(item.open_box1, { model = models.box { color = the.BOX1, buttons = true, open = true }, pitch = 30 })
room:item(item.box2, { model = models.box { color = the.BOX2, heart = true }, pitch = 30 })
room:item(item.open_box2, { model = models.box { color = the.BOX2, heart = true, open = true }, pitch = 30 })
room:item(item.donut, { model = models.donut(), pitch = 40 })
room:item(item.heart, { model = models.heart(), pitch = 10 })
room:item(item.cheese, { model = props.cheese {}, pitch = 25 })
room:item(item.mini_crank, { model = models.crank_handle(0.6), roll = 20 })
room:item(item.crank, { model = models.crank_handle(1), roll = 20 })
room:item(item.memo, { model = models.folded_memo(), pitch = 30 })
-- Held face on, so that its dials read as the plate does.
room:item(item.open_memo, { model = props.memo { size = { 0.18, 0.18 }, picture = models.memo_picture() }, yaw = 0,
    pitch = 0 })
room:item(item.gear1, { model = models.gear(0.09, "#e6b545"), pitch = 10 })
room:item(item.gear2, { model = models.gear(0.07, "#bcc4cc"), pitch = 10 })
room:item(item.book, { model = models.book(false), yaw = 30 })
room:item(item.key_book, { model = models.book(true), yaw = 30 })
room:item(item.bulb, { model = models.bulb(), pitch = 10 })
room:item(item.handle, { model = models.handle(), roll = 30 })
room:item(item.loose_page, { model = props.memo { size = { 0.15, 0.2 }, picture = models.page_picture() } })
-- Turned to show the face that its button stands out from.
room:item(item.last_key, { model = models.last_key(), yaw = 180, roll = 30 })

-- The zoom view's two box locks: five keys in the colours of box 1's buttons, with a dot for each press, and the heart
-- hollow of box 2. A filled dot shows the colour of the key that filled it.
local function dot(i)
    return ui.image { name = "checkImage" .. i, at = { (i - 3.5) * 56, 0 }, size = 36, picture = ui.art.disc,
        color = "#ffffff", times(#riddles.box1_colors, function(k)
            return ui.image { name = "Key" .. k, picture = ui.art.disc, color = riddles.box1_colors[k], size = 30,
                active = false }
        end) }
end
local box1 = node { name = "NazoBox1", active = false,
    C.R107ShikakeNazoBox1 { m_Kaito = riddles.box1, m_GuideColorOn = "#f6c443", m_GuideColorOff = "#8a7a66",
        m_LockImageObj = "LockImage", m_UnLockImageObj = "UnLockImage" },
    node { name = "GrpButtonObj",
        times(5, function(i)
            return ui.button { name = "NazoBox1Button" .. i, at = { (i - 3) * 84 - 66, -160 }, size = { 76, 80 },
                color = riddles.box1_colors[i], tap = "OnButton" .. i }
        end),
        -- Beside the keys with a gap, clear of the board's close button below them.
        ui.button { name = "NazoBox1OK", at = { 215, -160 }, size = { 110, 80 }, text = "OK", tap = "OnOKButton" } },
    ui.plate { name = "GuidePlate", at = { 0, 230 }, size = { 360, 64 }, radius = 32, color = "#3a2a22" },
    node { name = "GuideObj", at = { 0, 230 }, times(6, dot) },
    ui.icon { name = "LockImage", icon = "lock", size = 56, at = { 230, 230 } },
    ui.icon { name = "UnLockImage", icon = "key", size = 56, at = { 230, 230 }, active = false },
}
local box2 = node { name = "NazoBox2", active = false,
    C.R107ShikakeNazoBox2 { m_LockImageObj = "LockImage", m_UnLockImageObj = "UnLockImage" },
    ui.tap_area { name = "NazoBox2Heart", at = { 0, 0 }, size = { 400, 400 }, tap = "OnSetItemButton" },
    ui.icon { name = "LockImage", icon = "lock", size = 56, at = { 230, 230 } },
    ui.icon { name = "UnLockImage", icon = "key", size = 56, at = { 230, 230 }, active = false },
}
room:zoom_board { children = { box1, box2 }, fields = { m_ShikakeNazoBox1Obj = box1, m_ShikakeNazoBox2Obj = box2,
    m_EffSmokeLatKeyPrefab = effects.puff { name = "LastKeyDoron", scale = 1.5 },
    m_NazoBoxPuzzlePose = { euler = { -40, 0, 0 } },
    -- Opened, a box turns its open top to the camera and shrinks a little, so that its raised lid stays in the card.
    m_NazoBoxOpenPose = { euler = { -25, 25, 0 }, scale = vec(1, 1, 1) * room.items[item.box1].zoom.scale * 0.8 } } }
