-- Small things. Every maker takes `at`, `rot`, `scale`, `name` and more parts; the options that are its own, with
-- their defaults, head its definition.
local props = {}

for _, file in ipairs { "items", "lamps", "ornaments", "plants", "tableware" } do
    for name, maker in pairs(require("kit.props." .. file)) do props[name] = maker end
end

return props
