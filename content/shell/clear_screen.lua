-- What lies over a cleared room's last picture.
local ui = require "kit.ui"
local links = require "links"
local palette = ui.palette

local BUTTON = { 264, 92 }

local function confetti()
    local r, colours, pieces = random(21), { "$coral", "$gold", "$teal", "$blue", "$cream" }, {}
    for i = 1, 70 do
        local place = ('transform="translate(%.0f %.0f) rotate(%.0f)" fill="%s"'):format(
            (i - r()) * 860 / 70 + 10, 14 + 400 * r() ^ 1.3, r(0, 180), colours[i % #colours + 1])
        pieces[i] = i % 3 == 0 and ('<circle r="6" %s/>'):format(place)
            or ('<rect x="-10" y="-5" width="20" height="10" rx="2" %s/>'):format(place)
    end
    return ui.art.draw(880, 430, table.concat(pieces), { density = 1.5 })
end

local function star(x, y, size, turn)
    return ui.icon { name = "Star", icon = "star", size = size + 14, color = palette.cream, at = { x, y }, rot = turn,
        ui.icon { icon = "star", size = size, color = palette.gold },
    }
end

local function heading(name, language)
    return ui.label { name = name, text = tr "You escaped!", language = language, font = 42, color = palette.white,
        size = { 380, 66 }, at = { 0, 7 } }
end

local text, arabic_text = heading "Text", heading("ARText", "ar")

return node { name = "ClearUIObj", active = false, C.ClearUIObj {},
    node { name = "ClearUICanvas",
        -- A room's ending may fade it away; the clear screen puts it back.
        node { name = "CongratsImage", at = { 0, 300 }, C.CanvasGroup {},
            ui.image { name = "Confetti", picture = confetti(), at = { 0, 170 } },
            star(-92, 66, 60, 16), star(92, 66, 60, -16), star(0, 84, 84, 0),
            ui.image { name = "Ribbon", picture = ui.art.ribbon, size = { 470, 92 }, scale = 1.25,
                color = palette.coral, C.ClearObj { m_TextObj = text, m_ARTextObj = arabic_text }, text, arabic_text },
        },
        node { name = "ClearButtonObj", at = { 0, -390 }, C.ClearButtonObj {},
            ui.button { name = "GoTitleButton", image = "TitleImage", backing = "TitleImageBG", size = BUTTON,
                at = { -146, 0 }, icon = "home", text = tr "Title", tap = "OnGoTitleButton" },
            ui.button { name = "ReviewButton", image = "ReviewImage", backing = "ReviewImageBG", size = BUTTON,
                at = { 146, 0 }, icon = "star", text = tr "Rate", color = palette.coral, tap = "OnReviewButton" },
        },
        links.picture_banner { at = { 0, 520 } },
        links.messenger_banner { at = { 0, -510 } },
        ui.picture_labels { names = { "WaitUpdateENGImage", "WaitUpdateJPNImage" }, at = { 0, -270 },
            en = "More rooms are on their way", ja = "次の部屋をお楽しみに" },
    },
    (require "review_prompt"),
}
