-- One screen: its controller, its parts, and the ways out of it that the walkthrough may take.
local areas = require "kit.room.areas"
local messages = require "kit.room.messages"
local play = require "kit.room.play"
local sight = require "kit.room.sight"
local util = require "kit.room.util"

local Screen = setmetatable({}, sight.Sight)
Screen.__index = Screen

local OPTIONS = [[view pose left right up back history back_once glide sees once before next cinema no_hint unlocked
    on_start on_arrive on_back on_leave leads class fields]]

local by_tag = messages.by_tag
local MESSAGE_SLOTS = {
    on_start = { by_tag("m_OnMoveStartSendMessageObj", "m_OnMoveStartSendTag", "m_OnMoveStartSendMessage") },
    on_back = { by_tag("m_OnBackSendMessage", "m_BackSendTag", "m_BackSendMessage") },
    on_leave = { by_tag("m_OnDestroySendMessageObj", "m_OnDestroySendTag", "m_OnDestroySendMessage") },
    on_arrive = {
        by_tag("m_OnMoveEndSendMessageObj", "m_OnMoveEndSendTag", "m_OnMoveEndSendMessage", "m_OnMoveEndSendDelay"),
        by_tag("m_OnMoveEndSendMessageObj2", "m_OnMoveEndSendTag2", "m_OnMoveEndSendMessage2"),
        by_tag("m_OnMoveEndSendMessageObj3", "m_OnMoveEndSendTag3", "m_OnMoveEndSendMessage3"),
        messages.by_path "m_OnShikakeObjSendMessageDelay",
    },
}

local function each_part(parts, visit)
    for _, part in ipairs(parts) do
        if kind(part) == "table" then
            visit(part)
            each_part(part.parts or {}, visit)
        end
    end
end

function Screen.new(room, number, o)
    check_options(o, OPTIONS, "screen " .. number)
    local self = setmetatable({ room = room, number = number, options = o, place = here(), parts = util.flat(o),
        pose = util.pose(o.pose), fields = {}, areas = {}, names = {}, exits = {}, redirects = {} }, Screen)
    for _, event in ipairs(util.list(o.sees)) do
        room:note_source(event, self, { sight = true })
    end
    each_part(self.parts, function(part)
        if part.mount then
            part:mount(room)
        end
        if part.sets then
            room:note_source(part.sets, self, part)
        end
        -- A unit never reads its own event, so its screen must be out of reach once it is solved.
        if part.sets and part.next and part.next ~= number and not part.is_spot then
            self.solved = { [part.sets] = part.next }
        end
    end)
    return self
end

-- The name, made different from those that this screen has given out already.
function Screen:unique(name)
    self.names[name] = (self.names[name] or 0) + 1
    return self.names[name] == 1 and name or name .. "_" .. self.names[name]
end

function Screen:area(things, o)
    check_options(o, "name tag tap argument target pad rect pose", "a tap area")
    local area = node { name = o.name or self:unique "Button", tag = o.tag,
        C.Image { color = "#ffffff00", takesTaps = true },
        C.Button { onTap = o.tap, argument = o.argument, target = o.target,
            subject = things and sight.subject(self.room, things) },
    }
    self.areas[#self.areas + 1] = areas.new(area, o.rect or self:rect(things, o.pose), o.pad or 6)
    return area
end

-- Checks that the room has the screen.
function Screen:to(number)
    if number and not self.room.screens[number] then
        fail("there is no screen %s", tostring(number))
    end
    return number
end

-- Of the rules { screen, when, hold } the first that holds counts; `hold` is the item to select, or false for none.
local function add_routes(self, into, rules, common)
    local earlier = {}
    for _, rule in ipairs(rules) do
        local needs = play.all(common.when, rule.when, rule.hold and play.has(rule.hold), table.unpack(earlier))
        if rule[1] then
            into[#into + 1] = { to = self:to(rule[1]), tap = common.tap, when = needs, hold = rule.hold }
        end
        if not rule.hold then
            earlier[#earlier + 1] = play.no(rule.when or play.all())
        end
    end
end

local function rules_of(leads)
    return type(leads) == "number" and { { leads } } or leads or {}
end

-- Tells the walkthrough where a tap on the named area leads, as long as `gate` holds.
function Screen:exit(name, leads, gate)
    add_routes(self, self.exits, rules_of(leads), { tap = name, when = gate })
end

-- Tells the walkthrough that this screen leads on by itself.
function Screen:redirect(leads)
    add_routes(self, self.redirects, rules_of(leads), {})
end

-- The nodes and components of a list of parts, in drawing order.
function Screen:build_parts(parts)
    local entries = {}
    for _, part in ipairs(parts) do
        local built, layer = part, 0
        if kind(part) == "function" then
            built = part(self)
        elseif kind(part) == "table" then
            built = util.on_behalf(part.place or self.place, "screen " .. self.number, part.build, part, self)
            layer = part.layer or 0
        end
        entries[#entries + 1] = built and { thing = built, layer = layer } or nil
    end
    return areas.stack(entries)
end

local function set_moves(self, o, fields)
    for _, way in ipairs { "Left", "Right", "Up" } do
        fields["m_" .. way .. "ScreenNo"] = self:to(o[way:lower()])
        self:exit("MoveButtonObj/" .. way .. "Button", o[way:lower()])
    end
    fields.m_BackScreenNo, fields.m_OnBeforeBack = self:to(o.back), o.history
    local event, screen = util.rule(o.back_once, "back_once")
    util.switch(fields, "m_OnEventBack", "m_EventNo", event, "m_EventBackScreenNo", screen)
    if o.back then
        local rules = { { o.back } }
        if event then
            table.insert(rules, 1, { screen, when = play.happened(event) })
        end
        self:exit("MoveButtonObj/BackButton", rules)
    end
end

local function set_glide(glide, fields)
    if type(glide) ~= "table" then
        glide = glide and { time = tonumber(glide) }
    end
    if glide then
        check_options(glide, "time delay except", "glide")
        fields.m_OnMoveCamera, fields.m_IgnoreMoveCameraScreen = true, glide.except
        fields.m_MoveCameraTime, fields.m_MoveCameraDelay = glide.time or glide[1], glide.delay
    end
end

local function set_redirects(self, o, fields)
    local rules = {}
    local function redirect(rule, what, flag, events_field, screen_field, test)
        local events, screen = util.rule(rule, what)
        if events then
            util.switch(fields, flag, events_field, util.list(events), screen_field, screen)
            local tests = {}
            for i, event in ipairs(util.list(events)) do
                tests[i] = test(event)
            end
            rules[#rules + 1] = { screen, when = play.all(table.unpack(tests)) }
        end
    end
    redirect(o.once == nil and self.solved or o.once, "once", "m_OnSwitchScreen", "m_OnSwitchEventNo",
        "m_OnSwitchScreenNo", play.happened)
    redirect(o.before, "before", "m_OnSwitchScreenBeforeEvent", "m_OnSwitchBeforeEventNo",
        "m_OnSwitchBeforeEventScreenNo", function(event) return play.no(play.happened(event)) end)

    local onward = util.list(o.next)
    util.switch(fields, "m_OnMoveEndChangeScreen", "m_OnMoveEndChangeScreenNo", onward[1], "m_OnMoveEndChangeDelay",
        onward.after)
    for _, rule in ipairs(rules_of(onward[1] or o.leads)) do
        rules[#rules + 1] = rule
    end
    self:redirect(rules)
end

function Screen:build()
    local o, fields = self.options, self.fields
    self.view = self.room:view(self.number)
    set_moves(self, o, fields)
    set_glide(o.glide, fields)
    set_redirects(self, o, fields)
    fields.m_OnCinema, fields.m_OnUnDispHintButton, fields.m_OnUnLockMoveScreen = o.cinema, o.no_hint, o.unlocked

    local seen = util.list(o.sees)
    if #seen > 2 then
        fail "a screen sees two events at most"
    end
    util.switch(fields, "m_OnSaveEvent", "m_SaveEventNo", seen[1])
    util.switch(fields, "m_OnSaveEvent2", "m_SaveEventNo2", seen[2])
    for option, slots in pairs(MESSAGE_SLOTS) do
        messages.fill(self.room, fields, o[option], slots)
    end

    local parts = self:build_parts(self.parts)
    areas.share_out(self.areas)
    return node { name = "Screen" .. self.number, util.component("ScreenController", fields, o), parts }
end

return Screen
