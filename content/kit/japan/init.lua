-- A Japanese house and its garden. Every maker takes `at`, `rot`, `scale`, `name` and more parts; the options that are
-- its own, with their defaults, head its definition.
local util = require "kit.room.util"

local makers = { { palette = require "kit.japan.palette", art = require "kit.japan.art" } }
for _, file in ipairs { "house", "furnishings", "cupboard", "daruma", "sweets", "garden", "ninja", "kokeshi" } do
    makers[#makers + 1] = require("kit.japan." .. file)
end

return util.joined("maker of kit.japan", table.unpack(makers))
