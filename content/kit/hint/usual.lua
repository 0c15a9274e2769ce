-- The pages that follow from what the room says already: where a step is played, and with what.
local pages = require "kit.hint.pages"
local say = require "kit.hint.phrases"
local util = require "kit.room.util"

local usual = { words = {} }

local function hotspots(parts, into)
    for _, part in ipairs(parts) do
        if kind(part) == "table" then
            into[#into + 1] = part.thing and part or nil
            hotspots(part.parts or {}, into)
        end
    end
    return into
end

local function holds(rules, number)
    for _, value in pairs(rules) do
        if value == number or type(value) == "table" and holds(value, number) then
            return true
        end
    end
end

-- Whether the hotspot goes to the screen, or to one that gives way to it.
local function leads_to(room, spot, number)
    local o, first = spot.options, spot.word == "go" and room.screens[spot.value]
    local onward = first and { spot.value, first.solved, first.options.once, first.options.before, first.options.next }
    return holds({ onward, o.once, o.with, o.otherwise, o.next, o.leads }, number)
end

local function is_in_view(room, number, thing)
    local ok, x, y = pcall(function() return room:sight(number):point(thing) end)
    return ok and math.abs(x) < 320 and math.abs(y) < 480
end

-- Goes back from the screen to its wall. Without a hotspot there that leads in, the ring goes round `thing`.
local function way(room, number, thing, o)
    local wall, inner, passed = room.screens[number] or fail("there is no screen %s", tostring(number)), nil, {}
    while wall.options.back and not (wall.options.left or wall.options.right or passed[wall]) do
        passed[wall], inner, wall = true, wall.number, room.screens[wall.options.back] or wall
    end
    if not inner then
        return {}
    end
    for _, spot in ipairs(hotspots(wall.parts, {})) do
        if leads_to(room, spot, inner) then
            return { pages.look(wall.number, spot.thing, o) }
        end
    end
    return { thing and is_in_view(room, wall.number, thing) and pages.look(wall.number, thing, o) or false }
end

local TEXT_OF_USE = { use = say.use_here, put = say.put_here, wish = say.give_this, unlock = say.unlock_this }

local function spot_page(screen, spot)
    local o, text = spot.options, TEXT_OF_USE[spot.word]
    local tool = text and spot.value or o.tool or o.holding
    if tool then
        return pages.use(tool, screen, spot.thing, { text = text })
    end
    return spot.word == "take" and pages.take(spot.value, screen, spot.thing) or pages.tap_on(screen, spot.thing)
end

local function lock_pages(room, screen, lock)
    local clues = {}
    for _, event in ipairs(util.list(lock.options and lock.options.needs)) do
        local source = room.sources[event] and room.sources[event][1]
        if source and not source.part.build then
            clues[#clues + 1] = pages.page(source.screen, { text = say.this_is_a_clue })
        end
    end
    return { way(room, screen, lock.model),
        pages.page(screen, { text = say.find_the_clue }), clues,
        clues[1] and pages.page(screen, { text = say.use_the_clue }) or false }
end

local function from_source(room, screen, part)
    if part.thing then
        return { way(room, screen, part.thing), spot_page(screen, part) }
    elseif part.build and not part.is_spot then
        return lock_pages(room, screen, part)
    end
    return { way(room, screen), pages.look(screen) }
end

-- The last zoom, or the last screen gone to and the last thing tapped there.
local function last_move(actions, move)
    for _, action in ipairs(util.list(actions)) do
        action = action or {}
        if action.op == "zoom" then
            move = { zoom = action }
        elseif action.op == "go" then
            move = { screen = action.screens[1] }
        elseif action.op == "hold" then
            move.item = action.item
        elseif action.op == "tap" then
            move.thing = type(action.area) ~= "string" and action.area or move.thing
        elseif action.actions or action[1] ~= nil then
            move = last_move(action.actions or action, move)
        end
    end
    return move
end

local function from_play(room, actions, is_last)
    local move = last_move(actions, {})
    if move.zoom then
        return { move.zoom.with and pages.combine(move.zoom.item, move.zoom.with) or pages.inspect(move.zoom.item) }
    elseif not room.screens[move.screen or false] then
        return {}
    end
    local screen, thing, o = move.screen, move.thing, { text = is_last and say.way_out or nil }
    return { way(room, screen, thing), not thing and pages.look(screen, nil, o)
        or move.item and pages.use(move.item, screen, thing, o) or pages.tap_on(screen, thing, o) }
end

function usual.pages(room, help)
    local source = room.sources[help.number] and room.sources[help.number][1]
    if help.lock then
        return lock_pages(room, help.lock_screen, help.lock)
    end
    return source and from_source(room, source.screen, source.part) or from_play(room, help.play, help.number == 0)
end

function usual.words.usual()
    return { expand = function(room, help)
        local list = usual.pages(room, help)
        return list[1] and list or fail "no usual pages can be made for this step"
    end }
end

function usual.words.way(screen, o)
    return { expand = function(room)
        local list = way(room, screen, nil, o)
        return list[1] and list or fail("no hotspot of a wall leads to screen %d: use `look`", screen)
    end }
end

function usual.words.solution()
    return { expand = function(_, help)
        if not (help.lock and help.lock.pages) then
            fail "no lock with answer pages sets this step's event"
        end
        help.shows_solution = true
        local list = {}
        for i, page in ipairs(help.lock:pages(help.lock_screen)) do
            list[i] = util.merged({ text = say.the_answer }, page)
        end
        return list
    end }
end

return usual
