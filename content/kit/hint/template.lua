-- Makes the template of a hint or an answer from its list of pages.
local matrix = require "kit.base.matrix"
local messages = require "kit.room.messages"
local parts = require "kit.hint.frame"
local spatial = require "kit.base.spatial"
local util = require "kit.room.util"

local by_tag = messages.by_tag

local FIRST_SCREEN = 100
local PAGE_SLOTS = { by_tag("m_OnSendTag1", "m_SendTag1", "m_SendMessage1"),
    by_tag("m_OnSendTag2", "m_SendTag2", "m_SendMessage2") }
local START_SLOTS = { by_tag("m_OnStartSendMessage", "m_StartSendTag", "m_StartSendMessage") }
local END_SLOTS = { by_tag("m_OnEndSendMessage", "m_EndSendTag", "m_EndSendMessage") }

-- Groups make no nodes, so their poses go into that of the node below them.
local function pose_in_parent_node(thing, pose)
    local placed, parent = spatial.local_matrix(thing, pose), thing.parent
    while kind(parent) == "group" do
        placed, parent = matrix.times(spatial.local_matrix(parent, pose), placed), parent.parent
    end
    return matrix.split(placed)
end

local function pose_rows(room, pose)
    local rows = {}
    for thing, change in next, pose do
        if kind(thing) == "node" then
            local at, rot, scale = pose_in_parent_node(thing, pose)
            rows[#rows + 1] = { path = room:path(thing), onPosition = (change.at or change.move) ~= nil, position = at,
                onEuler = (change.rot or change.turn) ~= nil, euler = rot, onScale = change.scale ~= nil, scale = scale,
                onShown = change.active ~= nil, shown = change.active }
        end
    end
    table.sort(rows, function(a, b) return a.path < b.path end)
    return rows
end

-- For each page, which of the drawers and doors that the list names stand open. A state lasts until the next is named.
local function mechanism_states(list)
    local handles, now, states = {}, {}, {}
    for i, page in ipairs(list) do
        for _, option in ipairs { "shut", "open" } do
            for _, handle in ipairs(util.list(page[option])) do
                if not handle.family then
                    fail("`%s` takes drawers and hinged doors: give other things a `pose`", option)
                end
                handles[#handles + 1] = now[handle] == nil and handle or nil
                now[handle] = option == "open"
            end
        end
        states[i] = util.merged(now)
    end
    return handles, states
end

local function draw_marks(marks, seen, into)
    for _, drawn in ipairs(marks) do
        if kind(drawn) == "table" then
            draw_marks(drawn, seen, into)
        else
            into[#into + 1] = kind(drawn) == "function" and drawn(seen) or drawn
        end
    end
    return into
end

-- The page's node and its camera row. A card has no view of its own, so it takes `last_row`.
local function build_page(room, page, handles, open, last_row)
    local row = page.screen or last_row
    local fields, opened = { m_OnDispItemBG = page.is_card }, {}
    for _, handle in ipairs(handles) do
        fields["m_On" .. handle.family .. handle.number() .. (open[handle] and "Open" or "Close")] = true
        opened[#opened + 1] = open[handle] and handle.opened or nil
    end
    local of_screen = page.screen and page.pose ~= false and room.rows[row] and room.rows[row].pose
    local pose = util.pose(of_screen, page.pose)
    local seen_pose = util.pose(pose, opened[1] and opened, page.assume)
    if type(row) ~= "number" then
        row = room:camera(row, nil, seen_pose)
    end
    fields.m_Poses = pose_rows(room, pose)
    messages.fill(room, fields, page.send, PAGE_SLOTS)

    local seen = room:sight(row)
    seen.pose, seen.is_card = seen_pose, page.is_card
    return node { active = false, C.HintPage(util.merged(fields, page.fields)), draw_marks(page, seen, {}),
        page.draw and page.draw(seen) or false }, row
end

local function first_screen(list)
    for _, page in ipairs(list) do
        if page.screen then
            return type(page.screen) == "number" and page.screen or FIRST_SCREEN
        end
    end
end

-- `what` is "Hint" or "Answer", and `o` has the named options of the list.
return function(room, what, number, list, o, answer)
    check_options(o, "class fields on_start on_close children solution", "a list of pages")
    local fields, nodes = { m_ScreenNo = {} }, {}
    local handles, states = mechanism_states(list)
    for _, handle in ipairs(handles) do
        fields["m_OnChange" .. handle.family .. "State" .. handle.number()] = true
    end

    local row = first_screen(list)
    if what == "Hint" then
        fields.m_OnAnswer, fields.m_OnDoNotChangeCamera = answer ~= nil, row == nil
    end
    for i, page in ipairs(list) do
        nodes[i], row = util.on_behalf(page.place or here(), ("%s %d, page %d"):format(what:lower(), number, i),
            build_page, room, page, handles, states[i], row or FIRST_SCREEN)
        nodes[i]:set { name = "Page" .. i }:add(parts.caption(page.text, i, #list))
        fields.m_ScreenNo[i] = row
        if page.records and fields.m_OnEvent then
            fail "only one page of a list can record an event"
        end
        util.switch(fields, "m_OnEvent", "m_EventNo", page.records, "m_SaveEventPageNo", i)
    end
    messages.fill(room, fields, o.on_start, START_SLOTS)
    messages.fill(room, fields, o.on_close, END_SLOTS)

    return node { name = what .. number, util.component(what .. "Base", fields, o), parts.card(), nodes,
        parts.controls(what == "Hint"), o.children or false }
end
