-- Takes out of Lua what differs from run to run: the order of `pairs`, of ties in a sort, and random numbers.
local order = {}

local RANK = { number = 1, string = 2, boolean = 3, table = 4 }
local serials, count = setmetatable({}, { __mode = "k" }), 0

-- Objects that serve as keys come in the order of their making.
function order.number(object)
    count = count + 1
    serials[object] = count
    return object
end

local function comes_before(a, b)
    if type(a) ~= type(b) then
        return RANK[type(a)] < RANK[type(b)]
    elseif type(a) == "table" then
        return serials[a] < serials[b]
    end
    return type(a) == "boolean" and b and not a or type(a) ~= "boolean" and a < b
end

local quick_sort = table.sort

local function sorted_pairs(items)
    local keys = {}
    for key in next, items do
        if not RANK[type(key)] or (type(key) == "table" and not serials[key]) then
            fail("`pairs` cannot put a plain %s as a key in order; keep a list beside the table", type(key))
        end
        keys[#keys + 1] = key
    end
    quick_sort(keys, comes_before)
    local index = 0
    return function()
        repeat
            index = index + 1
        until keys[index] == nil or items[keys[index]] ~= nil
        if keys[index] ~= nil then
            return keys[index], items[keys[index]]
        end
    end
end

function table.sort(list, less)
    less = less or function(a, b) return a < b end
    local items, indices = table.move(list, 1, #list, 1, {}), {}
    for i = 1, #list do
        indices[i] = i
    end
    quick_sort(indices, function(i, j)
        return less(items[i], items[j]) or (i < j and not less(items[j], items[i]))
    end)
    for i, index in ipairs(indices) do
        list[i] = items[index]
    end
end

local function random(seed)
    local state = math.floor(seed * 1000003)
    return function(low, high)
        state = state + 0x9e3779b97f4a7c15
        local bits = (state ~ state >> 30) * 0xbf58476d1ce4e5b9
        bits = (bits ~ bits >> 27) * 0x94d049bb133111eb
        local share = ((bits ~ bits >> 31) >> 11) / 2 ^ 53
        return low and low + (high - low) * share or share
    end
end

local seed_with = math.randomseed
function math.randomseed(seed)
    seed_with(seed or 1)
end
math.randomseed()

order.globals = { pairs = sorted_pairs, random = random }
return order
