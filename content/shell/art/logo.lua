-- The game's sign, in English and in Japanese. Both have one outline, so that either covers the other.
local draw = require("kit.ui").art.draw

local SIGN = "M52 62h108q26-44 90-44t90 44h108q30 0 30 30v128q0 30-30 30H52q-30 0-30-30V92q0-30 30-30z"

local function sign(lettering)
    return draw(500, 276, ([[
        <path d="%s" transform="translate(0 9)" fill="#2e1a0e" opacity=".35" filter="url(#soft)"/>
        <path d="%s" transform="translate(0 5)" fill="#8a5a30" stroke="#8a5a30" stroke-width="14"/>
        <path d="%s" fill="$cream" stroke="$wood" stroke-width="14"/>
        <g fill="$gold" stroke="#c98f22" stroke-width="2">
            <circle cx="50" cy="90" r="6"/><circle cx="450" cy="90" r="6"/>
            <circle cx="50" cy="222" r="6"/><circle cx="450" cy="222" r="6"/>
        </g>
        <g fill="none" stroke="#e0a52e" stroke-width="6">
            <circle cx="222" cy="56" r="11"/><path d="M233 56h54v12M274 56v9"/>
        </g>
    ]]):format(SIGN, SIGN, SIGN) .. lettering)
end

-- An arched door whose foot is centred on x, y.
local function door(x, y, paint, shade)
    return ([[<g transform="translate(%g %g)">
        <path d="M-33 0v-56a33 33 0 0 1 66 0V0z" fill="$ink" stroke="$ink" stroke-width="3"/>
        <path d="M-25-3v-53a25 25 0 0 1 50 0v53z" fill="%s"/>
        <path d="M-9-76v70M9-76v70" stroke="%s" stroke-width="2.5"/>
        <circle cx="16" cy="-37" r="5" fill="$gold"/></g>]]):format(x, y, paint, shade)
end

local function words(text, x, y, size, font, fill)
    return ('<text x="%g" y="%g" font-size="%g" font-family="%s" font-weight="bold" text-anchor="middle"'
        .. ' fill="%s" stroke="%s" stroke-width="%g">%s</text>'):format(x, y, size, font, fill, fill, size / 36, text)
end

-- D, R and S are drawn, so that they match the two doors that stand for the O's.
local DOORS = [[
    <g fill="none" stroke="$ink" stroke-width="18" transform="translate(0 1)">
        <path d="M84 152v70h14a35 35 0 0 0 0-70z"/>
        <path d="M314 222v-70h20a20 20 0 0 1 0 40h-20M333 193l20 29"/>
        <path d="M419 158c-12-11-39-8-39 10c0 23 41 14 41 37c0 19-29 22-43 10"/>
    </g>
]] .. door(184, 231, "$coral", "#c2523f") .. door(260, 231, "$teal", "#3a8273")

local JAPANESE = "Noto Sans CJK JP"

return {
    -- Where the sign hangs.
    AT = { 0, 376 },
    english = sign(words("Twenty-One", 250, 119, 48, "Noto Serif", "$coral") .. DOORS),
    japanese = sign(words("脱出ゲーム", 250, 126, 36, JAPANESE, "$coral")
        .. words("21の扉", 250, 217, 74, JAPANESE, "$ink")
        .. '<g transform="translate(86 222) scale(.76)">' .. door(0, 0, "$coral", "#c2523f") .. "</g>"
        .. '<g transform="translate(414 222) scale(.76)">' .. door(0, 0, "$teal", "#3a8273") .. "</g>"),
}
