-- The photo frame on the north wall's shelf upstairs. Taken down it is held up before the player, turned over, freed of
-- its four screws, and its picture slides out of the side with the second memo behind it. The code holds it at fixed
-- points of a parent that is not turned; the frame itself is modelled at a tenth, so its picture slides 2.54 out.
local _ENV = require "kit.room.words"
local uf = the.uf

local shelf = uf.north:add(furniture.wall_shelf { at = { 1.4, 1.25, 0 }, width = 0.8, depth = 0.22,
    color = "#c98b5a" })
the.frame_shelf = shelf
-- The vase and the books stand to the right, clear of where the frame's picture slides out.
shelf.top:add(props.vase { at = { 0.19, 0, 0 }, scale = 0.6 }, props.books { at = { 0.32, 0, 0.02 }, width = 0.12,
    height = 0.2, seed = 4 })
-- Held up, the frame stands here, 0.55 m before the camera of its screen.
local HELD = vec(4.25, the.UY + 1.35, 6.35)
local rig = room:add(node { name = "PhotoFrameRig", at = HELD - vec(-5.093, 10.876, -4.955) })
local rest = vec(4.4, the.UY + 1.25, 6.92) - rig.at
local S = 0.1
local frame = rig:add(node { name = "PhotoFrame", at = rest, scale = S,
    group { color = "#7a4e2c",
        shape.extrude { outline = outline.rect(2.3, 2.8, 0.1), holes = { outline.rect(1.8, 2.3, 0.05) }, depth = 0.25,
            bevel = 0.04, at = { 0, 1.4, 0 } },
        shape.box { size = { 2.3, 2.8, 0.06 }, at = { 0, 1.4, 0.1 }, color = "#c8a070", bevel = 0.02 } } })
-- The picture in the frame: a family of mice; on its back, the memo.
local picture = frame:add(node { name = "PhotoFrameFuta", at = { 0, 1.4, -0.05 },
    shape.box { size = { 1.85, 2.35, 0.04 }, color = "#fffaf0", bevel = 0 },
    shape.decal { size = { 1.7, 2.2 }, at = { 0, 0, -0.021 }, picture = svg { size = { 170, 220 },
        svg.rect { width = 170, height = 220, fill = "#bfe0ef" }, svg.rect { y = 160, width = 170, height = 60,
            fill = "#7cb163" },
        -- Three mice, outlined in ink and set apart, with ears, eyes and noses, so that they read from across the room.
        table.concat(times(3, function(i)
            local x, s = 32 + (i - 1) * 53, i == 2 and 1.2 or 1
            local line = { stroke = "#4a3f4f", stroke_width = 3 }
            local function with_line(o)
                for k, v in pairs(line) do o[k] = v end
                return o
            end
            return svg.circle(with_line { cx = x - 13 * s, cy = 118 - 14 * s, r = 9 * s, fill = "#f4aab4" })
                .. svg.circle(with_line { cx = x + 13 * s, cy = 118 - 14 * s, r = 9 * s, fill = "#f4aab4" })
                .. svg.circle(with_line { cx = x, cy = 150 - 20 * s, r = 20 * s, fill = "#aaa4ad" })
                .. svg.circle { cx = x - 7 * s, cy = 124, r = 3, fill = "#2b2430" }
                .. svg.circle { cx = x + 7 * s, cy = 124, r = 3, fill = "#2b2430" }
                .. svg.circle { cx = x, cy = 134, r = 4, fill = "#ee6f8c" }
        end)) } } })
the.memo2 = picture:add(room:copy(item.memo2, { name = "Memo2", at = { 0, 0, 0.03 }, rot = { 0, 180, 0 },
    scale = 8 }))
local screws = times(4, function(k)
    local x, y = (k % 2 == 1) and -0.85 or 0.85, k <= 2 and 2.5 or 0.3
    return frame:add(node { name = "Neji" .. k, at = { x, y, 0.14 },
        shape.cylinder { radius = 0.09, height = 0.04, rot = { 90, 0, 0 }, material = palette.steel },
        shape.box { size = { 0.12, 0.02, 0.045 }, at = { 0, 0, 0.02 }, color = palette.ink, bevel = 0 } })
end)
the.frame, the.screws, the.frame_picture = frame, screws, picture
the.frame_mech = room.mechanisms:add(node { name = "ShikakePhotoFrame",
    C.R109ShikakePhotoFrame { m_PhotoFrameObj = frame, m_PhotoFrameFutaObj = picture, m_NejiObj = screws } })
room:lying(item.memo2, the.memo2, event.memo2_taken)

local held = { [frame] = { at = HELD - rig.at, rot = { -3.62, 20, 0 } } }
local turned = { [frame] = { at = HELD - rig.at, rot = { 3.62, 200, 0 } } }
-- It sees the frame on the shelf and where it is held up, a little before it, with room on the left for the picture
-- that slides out of it, clear of the books.
local frame_view = camera { at = HELD + vec(-0.25, 0.1, -0.95), look = HELD + vec(-0.07, 0.05, 0.2), fov = 54 }
-- The shelf on its wall, so that the frame's own view reads as coming close to it.
room:screen(620, { view = facing(shelf, { pitch = 6, fov = 48, margin = 0.45 }), back = 500,
    spot.go(frame, 625) })
room:screen(625, { view = frame_view, back = 620,
    C.R109ShikakePhotoFrameScreen { m_PhotoFrameZoomButtonObj = "PhotoFrameZoomButton",
        m_PhotoFrameButtonObj = "PhotoFrameButton", m_NejiButtonObj = "NejiButton",
        m_ScreenButton620Obj = "ScreenButton620" },
    spot.go(shelf, 620, { name = "ScreenButton620", layer = -1 }),
    function(screen)
        local function area(name, thing, pose, tap)
            local rect = screen.view:project(thing, pose)
            return ui.tap_area { name = name, at = { rect.center.x, rect.center.y },
                size = { math.max(rect.width, 90), math.max(rect.height, 90) }, tap = tap }
        end
        return { area("PhotoFrameZoomButton", frame, nil, "OnZoomPhotoButton"),
            area("PhotoFrameButton", frame, held, "OnPhotoButton"):set { active = false },
            node { name = "NejiButton", active = false, times(4, function(k)
                return area("NejiButton" .. k, screws[k], turned, "OnNejiButton" .. k)
            end) } }
    end })
the.frame_held, the.frame_turned = held, turned
