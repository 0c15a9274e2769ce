-- Java sparrows on three wires. The bird house wants the places of those that sing.
local _ENV = require "kit.room.words"
local birds = { SINGING = "1000 0100 1010", COLUMNS = 4, singers = {} }

-- It looks to the right, and its feet are at the origin.
local BODY = [[
    <path d="M-10-10L-27 0L-22-14z" fill="#3a3540"/><path d="M-3-3V2M3-3V2" stroke="#e9798a" stroke-width="2"/>
    <ellipse cy="-15" rx="15" ry="13" fill="#a3adbd"/><ellipse cx="4" cy="-11" rx="10" ry="8" fill="#f3d9d2"/>
    <path d="M-14-19Q-2-24 1-14Q-6-6-18-9z" fill="#7c879b"/><circle cx="5" cy="-29" r="11.5" fill="#3a3540"/>
    <ellipse cx="4" cy="-27.500" rx="8.500" ry="7" fill="#fff"/>]]
local ASLEEP = [[<path d="M14-32L22-27L14-24z" fill="#ee6f7c"/>
    <path d="M1-29Q5-24 9-29" fill="none" stroke="#3a3540" stroke-width="1.700" stroke-linecap="round"/>]]
local AWAKE = [[<path d="M13-34L25-38L16-29L25-25L14-24z" fill="#ee4f66"/>
    <circle cx="6" cy="-29" r="3.400" fill="#3a3540"/><circle cx="7" cy="-30.200" r="1.100" fill="#fff"/>]]
local NOTE = [[<path d="M31-33V-50Q38-48 39-42" fill="none" stroke="#d63fb0" stroke-width="3" stroke-linecap="round"/>
    <ellipse cx="27.500" cy="-33" rx="5" ry="4" fill="#d63fb0"/>]]

local function bird(x, y, singing)
    return svg.g { transform = ("translate(%g %g)"):format(x, y), BODY, singing and AWAKE .. NOTE or ASLEEP }
end

local function flock()
    local drawn = {}
    for row = 0, 2 do
        drawn[#drawn + 1] = svg.path { d = ("M0 %dH320"):format(72 + row * 72), stroke = "#6b5648", stroke_width = 2.5 }
    end
    local place = 0
    for flag in birds.SINGING:gmatch "%d" do
        local x, y = 46 + place % birds.COLUMNS * 75, 70 + place // birds.COLUMNS * 72
        drawn[#drawn + 1] = bird(x, y, flag == "1")
        birds.singers[#birds.singers + 1] = flag == "1" and { x + 6, y - 24 } or nil
        place = place + 1
    end
    return table.concat(drawn)
end

birds.picture = svg { size = { 320, 240 }, density = 3, [[
    <linearGradient id="dawn" x2="0" y2="1"><stop stop-color="#bfe3f5"/><stop offset="1" stop-color="#ffe9dc"/>
    </linearGradient><rect width="320" height="240" fill="url(#dawn)"/>
    <path d="M0 228Q70 212 150 228T320 222V240H0z" fill="#a9d193"/>]], flock() }

birds.singer = svg { size = { 72, 72 }, density = 3, bird(30, 60, true) }

-- The outline of a bird-shaped button.
birds.OUTLINE = "M-27 0L-15-19Q-12-25-6-27A11.5 11.5 0 0 1 15-34L24-29L15-24Q19-2 0-2Q-6-2-10-5z"

return birds
