-- The thought bubble of a character who wants something: two dots that rise from its head, then the picture.
local ui = require "kit.ui"

local WIDTH, HEIGHT = 200, 170
local SKIN = [[fill="$cream" stroke="$wood" stroke-width="4"]]

local cloud = ui.art.draw(WIDTH, HEIGHT, [[
    <path d="M48 40a34 30 0 0 1 54-14a34 30 0 0 1 54 16a32 30 0 0 1 22 48a32 30 0 0 1-24 44a34 28 0 0 1-54 12
        a34 28 0 0 1-54-12a32 30 0 0 1-24-46a32 30 0 0 1 26-48z" stroke-linejoin="round" ]] .. SKIN .. "/>")
local dot = ui.art.draw(40, 40, [[<circle cx="20" cy="20" r="17" ]] .. SKIN .. "/>")

-- `area` is the tap area over the character. Without `at`, the bubble floats above it, toward the screen's middle.
return function(area, picture, at)
    local middle, head = vec(area.at[1], area.at[2], 0), vec(0, area.size[2] / 2, 0)
    if not at then
        local wanted, highest = middle.y + head.y + 150, SAFE_AREA.top - HEIGHT / 2
        -- Where there is no room above, it moves aside.
        local aside = math.min(110 + math.max(wanted - highest, 0), SAFE_AREA.right - WIDTH / 2)
        at = { middle.x + (middle.x > 20 and -aside or aside), math.min(wanted, highest) }
    end
    at = vec(at[1], at[2], 0) - middle
    local way = (at - head):length()
    local function toward_bubble(share)
        return head:lerp(at, share * math.max(way - HEIGHT / 2, 0) / way)
    end
    return node { name = "FukidashiObj",
        ui.image { name = "FukidashiImage1", picture = dot, size = 20, at = toward_bubble(0.25) },
        ui.image { name = "FukidashiImage2", picture = dot, size = 34, at = toward_bubble(0.68) },
        ui.image { name = "FukidashiImage3", picture = cloud, at = at, takes_taps = true,
            ui.image { name = "Wish", picture = picture, size = 104, keep_aspect = true },
        },
    }
end
