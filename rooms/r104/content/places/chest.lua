-- The chest of drawers, right of the shoji.
local _ENV = require "kit.room.words"
local west = the.house.west

the.chest = west:add(furniture.chest { at = { 1.28, 0, -0.27 }, size = { 0.54, 0.72, 0.42 }, legs = 0,
    color = "#9a5a2c", lining = "#3f4f86" })
local andon = the.chest.top:add(japan.andon { name = "Andon", height = 0.6, width = 0.24 })
the.drawers = {}
for i, drawer in ipairs(the.chest.drawer) do
    drawer:add(japan.fittings(0.49, 0.2))
    the.drawers[i] = room:drawer(drawer)
end
local buns = the.chest.drawer[1].inside:add(node { name = "Manju", japan.manju { at = { -0.08, 0, 0.06 }, scale = 1.4 },
    japan.manju { at = { 0.07, 0, 0.04 }, scale = 1.4, color = "#fbf6ea" } })
the.chip3 = the.chest.drawer[2].inside:add(room:copy(item.chip3, { name = "Chip3", at = { 0.03, 0.012, 0.05 },
    rot = { 90, 15, 0 } }))

room:screen(660, { view = front_view(the.chest, { 0, 0.6, -0.1 }, { 0.7, 1.3, 0.2 }, { pitch = 18, fov = 52 }),
    back = 600,
    spot.noise(andon, "click", { turn = { 0, 0, 6 } }),
    times(#the.drawers, function(i) return spot.go(the.drawers[i].node, 660 + i) end) })
for i, drawer in ipairs(the.drawers) do
    room:screen(660 + i, { view = facing(drawer.node, { pitch = 60, fov = 48 }), pose = drawer.opened, back = 660,
        glide = 0.4, on_arrive = drawer.open, on_back = drawer.close,
        i == 1 and spot.noise(buns, "thump", { swell = 0.2 }),
        i == 2 and spot.take(the.chip3, item.chip3, { sets = event.chip3_taken }) })
end
