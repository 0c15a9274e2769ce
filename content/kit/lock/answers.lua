-- Reading and checking the answer that a room gives a lock.
local util = require "kit.room.util"

local answers = {}

-- A text is the list of its characters, spaces aside.
function answers.list(answer)
    local list = {}
    if type(answer) == "string" then
        for character in answer:gmatch "%S" do
            list[#list + 1] = tonumber(character) or character
        end
    else
        list = answer or list
    end
    if kind(list) ~= "table" or #list == 0 then
        fail "the lock's answer is empty"
    end
    return list
end

answers.map = util.map

function answers.filled(count, value)
    local list = {}
    for i = 1, count do
        list[i] = value
    end
    return list
end

function answers.number(element, low, high)
    if math.type(element) ~= "integer" or element < low or element > high then
        fail("%s in the lock's answer is out of range: it takes %d to %d", tostring(element), low, high)
    end
    return element
end

function answers.numbers(answer, low, high)
    return answers.map(answers.list(answer), function(element) return answers.number(element, low, high) end)
end

-- The number, from 1, of the choice that an element names or numbers.
function answers.choice(element, choices)
    for number, choice in ipairs(choices) do
        if choice == element or kind(choice) == "table" and choice[1] == element then
            return number
        end
    end
    return answers.number(element, 1, #choices)
end

function answers.choices(answer, choices)
    return answers.map(answers.list(answer), function(element) return answers.choice(element, choices) end)
end

-- Letters as the numbers that `meanings` gives them.
function answers.letters(answer, meanings)
    return answers.map(answers.list(answer), function(letter)
        check_name(tostring(letter), meanings, "letter of this lock's answer")
        return meanings[letter]
    end)
end

function answers.from_zero(list)
    return answers.map(list, function(number) return number - 1 end)
end

function answers.each_once(list)
    local seen = {}
    for _, number in ipairs(list) do
        if seen[number] then
            fail("the lock's answer has %d twice, and each can come only once", number)
        end
        seen[number] = true
    end
    return list
end

-- A unit remembers each element as one digit.
function answers.at_most_ten(values)
    return #values <= 10 and values or fail("a lock has ten values at most, not %d", #values)
end

function answers.differs(answer, start)
    if table.concat(answer, ",") == table.concat(start, ",") then
        fail "the lock's answer is already entered at the start"
    end
end

-- The classes that a family has for so many parts.
function answers.classes(by_count, count, o)
    if o.class or by_count[count] then
        return util.list(o.class or by_count[count])
    end
    local counts = {}
    for known in pairs(by_count) do
        counts[#counts + 1] = known
    end
    fail("this lock comes with %s parts, not %d", table.concat(counts, ", "), count)
end

return answers
