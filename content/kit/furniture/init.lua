-- Furniture. Every maker takes `at`, `rot`, `scale`, `name` and more parts; the options that are its own, with their
-- defaults, head its definition. Sizes are { width, height, depth }.
local furniture = {}

for _, file in ipairs { "seats", "storage", "tables" } do
    for name, maker in pairs(require("kit.furniture." .. file)) do furniture[name] = maker end
end

return furniture
