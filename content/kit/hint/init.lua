-- Hint and answer pages, as part of the room language; docs/hints.md is the manual.
local pages = require "kit.hint.pages"
local template = require "kit.hint.template"
local usual = require "kit.hint.usual"
local util = require "kit.room.util"

local hint = {}

hint.words = util.merged(pages, usual.words, { mark = require "kit.hint.marks", say = require "kit.hint.phrases" })

local function is_page(value)
    return value.screen or value.draw or value.is_page or value.expand
end

local function as_list(given)
    return is_page(given) and { given } or given
end

-- Opens nested lists, and the words that stand for pages which depend on the whole room.
local function spread(list, room, help, into)
    for _, entry in ipairs(list) do
        if entry and kind(entry) ~= "table" then
            fail("a %s is no page", kind(entry))
        elseif entry and entry.expand then
            spread(entry.expand(room, help), room, help, into)
        elseif entry and is_page(entry) then
            into[#into + 1] = entry
        elseif entry then
            spread(entry, room, help, into)
        end
    end
    return into
end

local function build_answer(room, help)
    if help.answer == false then
        return nil
    end
    local given = as_list(help.answer or {})
    local list = spread(given, room, help, {})
    if help.lock and help.lock.pages and given.solution ~= false and not help.shows_solution then
        spread({ usual.words.solution() }, room, help, list)
    end
    return list[1] and template(room, "Answer", help.number, list, given)
end

-- The hint's template and the answer's. A step that has no hint, and for which none can be made, gets neither.
function hint.build(room, help)
    local given = as_list(help.hint or {})
    local list = spread(given[1] == nil and usual.pages(room, help) or given, room, help, {})
    if not list[1] then
        return (help.hint or help.answer) and fail "no usual pages can be made for this step: write its hint" or nil
    end
    local answer = build_answer(room, help)
    return template(room, "Hint", help.number, list, given, answer), answer
end

return hint
