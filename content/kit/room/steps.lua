-- A room's steps: their hints and answers, and the walkthrough that plays them.
local play = require "kit.room.play"
local sight = require "kit.room.sight"
local util = require "kit.room.util"

local steps = {}

function steps:hint(number, o)
    check_options(o, "hint answer", "a hint")
    if self.help[number] then
        fail("hint %d is described twice", number)
    end
    self.help[number] = { number = number, hint = o.hint, answer = o.answer, place = here() }
end

function steps:step(event, o)
    o = o or {}
    check_options(o, "hint answer play done clue_of", "a step")
    for _, step in ipairs(self.steps) do
        if step.event == event then
            fail("the step of event %d is described twice", event)
        end
    end
    if o.hint or o.answer ~= nil then
        self:hint(event, { hint = o.hint, answer = o.answer })
    end
    if o.clue_of ~= nil and (math.type(o.clue_of) ~= "integer" or o.clue_of == event) then
        fail("a step's clue_of is the event of the lock whose clue it shows, not %s", tostring(o.clue_of))
    end
    self.steps[#self.steps + 1] = { event = event, play = o.play, done = o.done, clue_of = o.clue_of, place = here() }
end

-- The events of the steps in the order of play, which is the order of the hints. The cleared room has none.
function steps:hint_order()
    local order = {}
    for _, step in ipairs(self.steps) do
        if step.event ~= 0 then
            order[#order + 1] = step.event
        end
    end
    return order
end

-- Notes that a part of a screen, or the sight of the screen itself, sets the event.
function steps:note_source(event, screen, part)
    self.sources[event] = self.sources[event] or {}
    table.insert(self.sources[event], { screen = screen.number, part = part })
end

-- Whether the event only says that the player has looked at something: every screen that sets it `sees` it.
function steps:is_sight(event)
    local sources = self.sources[event]
    if not sources then
        return false
    end
    for _, source in ipairs(sources) do
        if not source.part.sight then
            return false
        end
    end
    return true
end

-- A lock judges the answer alone, not whether its clue was seen: a player who read the clue in another view, or worked
-- it out, is not refused. So the step of a clue is spent once its lock is solved, and the hints go on past it: the step
-- of a sight that a lock `needs`, and a step that names the lock it shows the clue of (`clue_of`), such as setting off
-- a toy whose run draws the answer. Returns the steps and their locks, as two lists in step.
function steps:spent_steps()
    local events = {}
    for event in pairs(self.sources) do
        events[#events + 1] = event
    end
    table.sort(events)
    local clues, locks = {}, {}
    for _, event in ipairs(events) do
        for _, source in ipairs(self.sources[event]) do
            local part = source.part
            local needs = part.build and not part.is_spot and part.options and part.options.needs
            for _, need in ipairs(util.list(needs)) do
                if self:is_sight(need) then
                    clues[#clues + 1], locks[#locks + 1] = need, event
                end
            end
        end
    end
    local later = {}
    for i = #self.steps, 1, -1 do
        local step = self.steps[i]
        if step.clue_of then
            if not later[step.clue_of] then
                fail_at(step.place, "the step of event %d shows the clue of %d, which is no later step",
                    step.event, step.clue_of)
            end
            clues[#clues + 1], locks[#locks + 1] = step.event, step.clue_of
        end
        later[step.event] = true
    end
    return clues, locks
end

-- Calls `add(kind, number, template)` for every hint and answer.
function steps:build_help(add)
    for _, step in ipairs(self.steps) do
        self.help[step.event] = self.help[step.event] or { number = step.event, place = step.place }
        self.help[step.event].play = step.play
    end
    for number, help in pairs(self.help) do
        for _, source in ipairs(self.sources[number] or {}) do
            if source.part.build and not source.part.is_spot then
                help.lock, help.lock_screen = source.part, source.screen
            end
        end
        local hint, answer = util.on_behalf(help.place, "hint " .. number, require("kit.hint").build, self, help)
        add("Hint", number, hint)
        add("Answer", number, answer)
    end
end

local function usual_play(room, event)
    local sources = room.sources[event] or fail("nothing on a screen sets event %d, so its step needs `play`", event)
    local screens, actions = {}, {}
    for i, source in ipairs(sources) do
        screens[i] = source.screen
        if source.part.play then
            local own = source.part:play()
            actions[#actions + 1] = #sources == 1 and own or play.when(play.on_screen(source.screen), own)
        end
    end
    return { play.go(table.unpack(screens)), actions }
end

local function action_list(actions, into)
    for _, action in ipairs(actions) do
        if action and action.op then
            into[#into + 1] = action
        elseif action then
            action_list(action, into)
        end
    end
    return into
end

local function area_data(room, area)
    return type(area) == "string" and { name = area } or { subject = sight.subject(room, area) }
end

-- Actions and conditions without the things that they name, which become paths and subjects.
local function plain(room, value)
    if type(value) ~= "table" then
        return value
    end
    local copy = {}
    for key, member in pairs(value) do
        if key == "node" then
            copy[key] = room:path(member)
        elseif key == "area" then
            copy[key] = area_data(room, member)
        elseif key == "areas" then
            copy[key] = {}
            for i, area in ipairs(member) do
                copy[key][i] = area_data(room, area)
            end
        else
            copy[key] = plain(room, key == "actions" and action_list(member, {}) or member)
        end
    end
    for _, screen in ipairs(value.op == "go" and value.screens or {}) do
        if not room.screens[screen] then
            fail_at(value.place, "there is no screen %s", tostring(screen))
        end
    end
    return copy
end

-- For once the screens are built, since they name the tap areas and know the routes.
function steps:build_walkthrough()
    local walkthrough = { steps = {}, screens = {}, items = {} }
    for i, step in ipairs(self.steps) do
        walkthrough.steps[i] = util.on_behalf(step.place, "step " .. step.event, function()
            -- A cleared room can be continued, so only the clear screen ends the last step.
            local done = step.done or step.event == 0 and play.can_tap "GoTitleButton" or play.happened(step.event)
            return plain(self, { event = step.event, place = step.place, done = done,
                actions = step.play and util.list(step.play) or usual_play(self, step.event) })
        end)
    end
    for number, screen in pairs(self.screens) do
        table.insert(walkthrough.screens, plain(self, { number = number, exits = screen.exits,
            redirects = screen.redirects }))
    end
    for number in pairs(self.items) do
        table.insert(walkthrough.items, number)
    end
    return data(walkthrough)
end

return steps
