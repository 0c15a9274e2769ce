-- The hallway that the title and its boards stand in.
local ui = require "kit.ui"
local draw, WALL = ui.art.draw, ui.art.WALL

local scenery = {}

function scenery.wall(name)
    return ui.image { name = name or "Wall", picture = ui.art.wallpaper, size = WALL }
end

-- They reach from the sign to the top of the tallest screen.
function scenery.ropes()
    local function rope(x)
        return ui.image { name = "Rope", size = { 6, 280 }, at = { x, 570 }, color = "#a9835a" }
    end
    return { rope(-150), rope(150) }
end

local rail = draw(8, 48, [[
    <linearGradient id="fall" x2="0" y2="1">
        <stop stop-color="#1d2e24" stop-opacity=".4"/><stop offset="1" stop-color="#1d2e24" stop-opacity="0"/>
    </linearGradient>
    <rect y="22" width="8" height="26" fill="url(#fall)"/>
    <rect width="8" height="24" fill="#dccdb8"/><rect width="8" height="16" fill="#fffaf0"/>
]])

-- The rail on top of the wainscot, with its upper edge at y.
function scenery.rail(y)
    return ui.image { name = "Rail", picture = rail, size = { WALL[1], 48 }, at = { 0, y - 24 } }
end

-- The painted lower wall, from y down.
function scenery.wainscot(y)
    local height = y + WALL[2] / 2
    return ui.image { name = "Wainscot", color = ui.palette.sage, size = { WALL[1], height },
        at = { 0, y - height / 2 } }
end

local moulding = draw(60, 60, [[
    <rect x="3" y="5" width="54" height="52" rx="16" fill="none" stroke="#97b9a4" stroke-width="4"/>
    <rect x="3" y="3" width="54" height="52" rx="16" fill="#769c87" stroke="#6a8f7b" stroke-width="4"/>
]], { border = 24 })

-- The whole wall, with a sunken panel below the rail for a board's buttons to stand in.
function scenery.hallway()
    local panels = {}
    for i = -1, 1 do
        panels[i + 2] = ui.image { name = "Panel", picture = moulding, size = { 520, 380 }, at = { i * 560, -280 } }
    end
    return { scenery.wall(), scenery.wainscot(-40), panels, scenery.rail(-40) }
end

scenery.mouse = draw(150, 150, [[
    <ellipse cx="70" cy="146" rx="40" ry="4" fill="#2e1a0e" opacity=".2"/>
    <path d="M96 134q34 8 38-16q3-16 12-16" fill="none" stroke="#e59aa6" stroke-width="5"/>
    <ellipse cx="70" cy="113" rx="31" ry="32" fill="#a39ea6"/><ellipse cx="68" cy="118" rx="19" ry="23" fill="#efe6dc"/>
    <g fill="#eba3ae"><ellipse cx="53" cy="143" rx="13" ry="6"/><ellipse cx="86" cy="143" rx="13" ry="6"/></g>
    <g fill="#a39ea6"><circle cx="35" cy="28" r="24"/><circle cx="104" cy="28" r="24"/></g>
    <g fill="#eba3ae"><circle cx="36" cy="29" r="16"/><circle cx="103" cy="29" r="16"/></g>
    <ellipse cx="69" cy="61" rx="37" ry="32" fill="#b3aeb6"/><ellipse cx="68" cy="75" rx="19" ry="14" fill="#f7f0e7"/>
    <g fill="#eba3ae" opacity=".7"><circle cx="42" cy="71" r="6"/><circle cx="95" cy="71" r="6"/></g>
    <g fill="#2b2024"><ellipse cx="54" cy="57" rx="4.5" ry="6"/><ellipse cx="83" cy="57" rx="4.5" ry="6"/></g>
    <g fill="#fff"><circle cx="55.5" cy="54.5" r="1.8"/><circle cx="84.5" cy="54.5" r="1.8"/></g>
    <path d="M60 78q4 5 8 0q4 5 8 0M68 72v6" fill="none" stroke="#6b5558" stroke-width="1.8"/>
    <ellipse cx="68" cy="69" rx="5.5" ry="4.5" fill="#e4667e"/>
    <g fill="none" stroke="#e9ac2c" stroke-width="6" transform="rotate(-14 68 110)">
        <circle cx="96" cy="110" r="10"/><path d="M86 110H34v12M46 110v9"/>
    </g>
    <g fill="#b3aeb6"><circle cx="55" cy="110" r="7.5"/><circle cx="79" cy="105" r="7.5"/></g>
]])

local function door(wall, frame, leaf, panel, knob)
    return draw(192, 192, ([[
        <rect width="192" height="192" fill="%s"/>
        <path d="M22 192V96a74 74 0 0 1 148 0v96z" fill="%s"/>
        <path d="M34 192V96a62 62 0 0 1 124 0v96z" fill="%s"/>
        <path d="M65 45v147M96 36v156M127 45v147" stroke="%s" stroke-width="3"/>
        <path d="M36 92h30M36 160h30" stroke="%s" stroke-width="7"/>
        <circle cx="141" cy="126" r="9" fill="%s" stroke="%s" stroke-width="2"/>
    ]]):format(wall, frame, leaf, panel, frame, knob, frame))
end

-- The picture of a room that has none.
scenery.door = door("#e8d0ab", "#8a5a30", "#c48d55", "#a9713c", "$gold")
scenery.grey_door = door("#e6dccb", "#927e69", "#c2b19a", "#ab9880", "#f1e7d2")

return scenery
