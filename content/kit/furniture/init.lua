-- Furniture. Every maker takes `at`, `rot`, `scale`, `name` and more parts; the options that are its own, with their
-- defaults, head its definition. Sizes are { width, height, depth }.
local util = require "kit.room.util"

local makers = {}
for _, file in ipairs { "seats", "storage", "tables" } do
    makers[#makers + 1] = require("kit.furniture." .. file)
end

return util.joined("piece of furniture", table.unpack(makers))
