-- Checks the fields that name an operation, a state or a path, and so would only fail once the game runs.
local function check_operation(name, receiver)
    if name and name ~= "" then
        registry.check_operation(name, receiver)
    end
end

local function check_clip(clip, site)
    for _, track in ipairs(clip.tracks or {}) do
        site:node_at(track.path or "")
    end
    for _, event in ipairs(clip.events or {}) do
        check_operation(event.message, site:node_at(event.path or ""))
    end
end

local function state_names(states)
    local names = {}
    for i, state in ipairs(states or {}) do
        names[i] = state.name
    end
    return names
end

-- Each gets the cooked fields.
local checks = {}

function checks.Button(fields, site)
    local target = type(fields.target) == "string" and site:node_at(fields.target) or site:node_numbered(fields.target)
    for _, name in ipairs { "onTap", "onPress", "onRelease" } do
        check_operation(fields[name], target)
    end
end

function checks.Slider(fields)
    check_operation(fields.onChange)
end

function checks.Animator(fields, site)
    local names = state_names(fields.states)
    for _, state in ipairs(fields.states or {}) do
        check_clip(state, site)
        if state.next and state.next ~= "" then
            check_name(state.next, names, "state")
        end
    end
    for _, trigger in ipairs(fields.triggers or {}) do
        for _, name in ipairs { trigger.to, table.unpack(trigger.from or {}) } do
            check_name(name, names, "state")
        end
    end
end

function checks.Cutscene(fields, site)
    check_clip(fields, site)
    for _, showing in ipairs(fields.shows or {}) do
        site:node_at(showing.path or "")
    end
    for _, cue in ipairs(fields.cues or {}) do
        local actor = site:node_at(cue.path or "")
        local animator = actor and (actor:get "Animator" or fail("the %s has no Animator", tostring(actor)))
        if animator and type(animator.states) == "table" then
            check_name(cue.state, state_names(animator.states), "state")
        end
    end
end

return function(class, fields, site)
    for base, check in pairs(checks) do
        if registry.is_a(class, base) then
            check(fields, site)
        end
    end
end
