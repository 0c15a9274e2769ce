-- A bee's flight from its hive, flower by flower. The wall flap wants the direction of each hop.
local _ENV = require "kit.room.words"
local garden = { FLIGHT = "URDRUUL" }

local WAYS = { L = { -1, 0, 180 }, R = { 1, 0, 0 }, U = { 0, -1, -90 }, D = { 0, 1, 90 } }
local PETALS = { "#f0787a", "#ffffff", "#8fb4f2", "#f5a9c0" }
local HIVE, HOP = { 56, 200 }, { 104, 80 }

local BEE = [[<g stroke="#4a3426" stroke-width="1.500">
    <ellipse cx="6" cy="-14" rx="7" ry="10" fill="#eaf7ff" transform="rotate(20 6 -14)"/>
    <ellipse cx="-4" cy="-14" rx="6" ry="9" fill="#eaf7ff"/><ellipse rx="17" ry="12" fill="#fbc93a"/></g>
    <path d="M0-11Q3 0 0 11M9-9Q11 0 9 9" fill="none" stroke="#4a3426" stroke-width="4.500"/>
    <circle cx="-10" cy="-3" r="2.200" fill="#4a3426"/><path d="M16-2L23 0L16 3z" fill="#4a3426"/>
    <path d="M-14 3Q-10 7-7 4" fill="none" stroke="#4a3426" stroke-width="1.300"/>]]
local SKEP = [[<path d="M-23 20Q-26-22 0-22T23 20z" fill="#eab04c" stroke="#a86f26" stroke-width="2"/>
    <path d="M-14-14H14M-20-4H20M-23 7H23" stroke="#a86f26" stroke-width="2"/>
    <path d="M-7 20Q-7 6 0 6T7 20z" fill="#5a3a1e"/>]]

local ARROWHEAD = [[<path d="M-9-13L14 0L-9 13z" fill="#5a4030" stroke="#fff8e0" stroke-width="2"
    stroke-linejoin="round"/>]]
-- A white ring round the hive marks where the flight starts.
local START = [[<circle r="34" fill="#fff8e0" stroke="#5a4030" stroke-width="4"/>]]

local function placed(x, y, parts, turn)
    return svg.g { transform = ("translate(%g %g) rotate(%g)"):format(x, y, turn or 0), parts }
end

local function flower(tint)
    local petals = {}
    for i = 1, 6 do
        petals[i] = placed(0, 0, svg.circle { cx = 10, r = 6.5, fill = tint }, i * 60)
    end
    return table.concat(petals) .. svg.circle { r = 6, fill = "#f6b92e" }
end

local function flight()
    garden.stops = { HIVE }
    local x, y, trail, stops = HIVE[1], HIVE[2], {}, { placed(HIVE[1], HIVE[2], START .. SKEP) }
    for letter in garden.FLIGHT:gmatch "." do
        local dx, dy, turn = table.unpack(WAYS[letter])
        local to_x, to_y = x + dx * HOP[1], y + dy * HOP[2]
        trail[#trail + 1] = svg.path { d = ("M%d %dL%d %d"):format(x, y, to_x, to_y), stroke = "#5a4030",
            stroke_width = 4, stroke_dasharray = "0.1 9", stroke_linecap = "round" }
        -- Every hop says which way it went, so that the flight is read from the hive alone.
        trail[#trail + 1] = placed((x + to_x) / 2, (y + to_y) / 2, ARROWHEAD, turn)
        x, y = to_x, to_y
        table.insert(garden.stops, { x, y })
        stops[#stops + 1] = placed(x, y, flower(PETALS[#stops % #PETALS + 1]), turn)
    end
    return table.concat(trail) .. table.concat(stops) .. placed(x - 14, y - 8, BEE)
end

garden.picture = svg { size = { 320, 240 }, density = 3, [[<rect width="320" height="240" fill="#bfe09c"/>
    <path d="M0 0H320V70Q220 100 130 66T0 84z" fill="#d3ebb2"/><path d="M0 170Q120 140 200 172T320 160V240H0z"
    fill="#acd588"/>]], flight() }

garden.bee = svg { size = { 52, 52 }, density = 4, placed(23, 31, BEE) }

return garden
