-- The restaurant's items, at their true sizes.
local _ENV = require "kit.room.words"
local models = the.models

room:item(item.last_key, { model = props.key { color = "#e2b340" }, roll = 40 })
room:item(item.counter_key, { model = props.key { color = "#7fb7d8" }, roll = 40 })
room:item(item.uni_part, { model = group { scale = 0.8, the.uni_part_model:clone {} } })
room:item(item.tako_part, { model = group { scale = 0.8, the.tako_part_model:clone {} } })
-- The topping of the sample sushi: a slice of tuna.
room:item(item.sushi_parts, { model = group {
    shape.box { size = { 0.078, 0.01, 0.038 }, bevel = 0.004, color = "#c9283c", gloss = 0.6 },
    shape.box { size = { 0.07, 0.002, 0.004 }, at = { 0, 0.006, 0 }, color = "#e8707e" } }, pitch = 40 })
room:item(item.wooden_tag, { model = models.tag(the.art.GAP_KIND) })
for k, panel in ipairs { item.panel1, item.panel2, item.panel3, item.panel4, item.panel5, item.panel6 } do
    room:item(panel, { model = models.panel(the.art.PANEL_SUSHI[k]) })
end
for _, coin in ipairs { item.coin1, item.coin2, item.coin3, item.coin4 } do
    room:item(coin, { model = group { scale = 1.6, models.coin() } })
end
-- The receipt: the fish table's sign, and its four plates to be read from the top down.
local plates = {}
for i = 1, 4 do
    plates[i] = svg.ellipse { cx = 110, cy = 90 + i * 34, rx = 56, ry = 14, fill = "#fff", stroke = "#2a2026",
        stroke_width = 4 }
end
local receipt = svg { size = { 200, 300 }, svg.rect { width = 200, height = 300, fill = "#fbfbf6" },
    svg.embed(the.art.fish_sign, 60, 8, 80, 80),
    table.concat(plates),
    svg.path { d = "M30 110V240M18 226L30 246L42 226", stroke = "#2a2026", stroke_width = 6, fill = "none" },
    svg.text { x = 100, y = 286, font_family = "Noto Sans", font_size = 34, font_weight = "bold", fill = "#2a2026",
        text_anchor = "middle", "¥ ? ? ? ?" } }
room:item(item.receipt, { model = props.memo { size = { 0.1, 0.15 }, picture = receipt } })
