-- A Japanese house and its garden. Every maker takes `at`, `rot`, `scale`, `name` and more parts; the options that are
-- its own, with their defaults, head its definition.
local japan = { palette = require "kit.japan.palette", art = require "kit.japan.art" }

for _, file in ipairs { "house", "furnishings", "cupboard", "daruma", "sweets", "garden", "ninja" } do
    for name, maker in pairs(require("kit.japan." .. file)) do japan[name] = maker end
end

return japan
