-- The banners and buttons that lead out of the game. Each takes a widget's `at`, and hides itself while the settings
-- give it nowhere to lead.
local ui = require "kit.ui"
local icons = require "kit.ui.icons"

local links = {}

local function icon_markup(name, x, y, size)
    return ('<g fill="none" stroke="#fff" transform="translate(%g %g) scale(%g)">%s</g>'):format(
        x - size / 2, y - size / 2, size / 64, icons[name])
end

-- A picture of a strip with an icon at its left end: { size, color = a name of the palette, icon, text, language }
function links.strip(o)
    local width, height = o.size[1], o.size[2]
    local text = o.text and ([[<text x="%g" y="%g" xml:lang="%s" font-family="Noto Sans, sans-serif" font-size="30"
        font-weight="bold" text-anchor="middle" fill="#fff">%s</text>]]):format(
        width / 2 + 24, height / 2 + 8, o.language or "en", o.text)
    return ui.art.draw(width, height, ([[
        <rect x="2" y="6" width="%g" height="%g" rx="24" fill="$ink" opacity="0.45"/>
        <rect x="3" y="2" width="%g" height="%g" rx="22" fill="$%s" stroke="$cream" stroke-width="3"/>]]):format(
        width - 4, height - 6, width - 6, height - 9, o.color)
        .. icon_markup(o.icon, 48, height / 2 - 2, 44) .. (text or ""))
end

local BANNER = { 560, 80 }

local function banner(o, name, picture, operation, ...)
    return ui.image { name = name, at = o.at, active = o.active, picture = picture, takes_taps = true,
        C.Button { onTap = operation }, ... }
end

function links.title_banner(o)
    return banner(o, "MyAdsBannerButton", links.strip { size = BANNER, color = "blue", icon = "key" },
        "OnMyAdsBannerButton", C.MyAdsBannerButton {},
        ui.label { text = tr "Try our other game!", font = 30, color = ui.palette.white, size = { 440, 56 },
            at = { 24, 3 } })
end

-- Its picture gives way to the one on our web server.
function links.picture_banner(o)
    return banner(o, "MorvelBannerButton",
        links.strip { size = BANNER, color = "blue", icon = "door", text = "More of our games" },
        "OnMorvelBannerButton", C.MorvelBannerButton {})
end

-- Hidden until the remote switch shows it.
function links.messenger_banner(o)
    local function picture(text, language)
        return links.strip { size = BANNER, color = "teal", icon = "chat", text = text, language = language }
    end
    local english = picture("Follow us for new rooms")
    return banner({ at = o.at, active = false }, "LineBannerButton", english, "OnLineButton",
        C.LineButton { m_JapaneseSprite = picture("友だち追加で最新情報をお届け", "ja"), m_OtherSprite = english })
end

function links.developer_button(o)
    return ui.round_button { name = "MorvelButton", at = o.at, icon = "door", color = ui.palette.blue,
        tap = "OnMorvelButton", C.MorvelButton {} }
end

function links.share_button(o)
    local button = ui.round_button { name = "ShareButton", at = o.at, icon = "share", color = ui.palette.blue,
        tap = "OnShareButton" }
    button:add(C.ShareButton { m_ShareImageObj = button:find "Image", m_ShareButtonImage = button:find "Image/Icon",
        m_GoogleShareImage = ui.art.icon "share" })
    return button
end

return links
