-- Pictures, sounds and phrases are only made when a bundle turns out to use them.
local errors = require "kit.base.errors"
local order = require "kit.base.order"

local assets = {}

local classes = {}

-- `make` gives the asset's id. The fields are what authors may read.
function assets.new(kind, fields, make)
    classes[kind] = classes[kind] or { kind = kind }
    fields.place, fields.make = here(), make
    return order.number(setmetatable(fields, classes[kind]))
end

function assets.id(asset)
    asset.id = asset.id or errors.blame(asset.place, kind(asset), asset.make)
    return asset.id
end

-- Stays an object in C++ even while it is empty, where a bare table would be a list.
function assets.record(fields)
    return setmetatable(fields or {}, {})
end

return assets
