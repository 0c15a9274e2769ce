-- The hotspots: `spot.go(thing, screen, {})` and its kin. Each turns its options into the fields of its component,
-- and tells the walkthrough where it leads and how it is played.
local bubble = require "kit.room.bubble"
local messages = require "kit.room.messages"
local play = require "kit.room.play"
local util = require "kit.room.util"

local switch, by_tag, by_path = util.switch, messages.by_tag, messages.by_path

local spot = {}

local LATER_BY_PATH = by_path "m_ShikakeObjSendMessageDelay"
local ITEM_MESSAGE = by_tag("m_OnSendMessage", "m_SendMessageTag", "m_SendMessage")
local PLAIN_MESSAGE = by_tag("m_OnSendMessage", "m_SendTag", "m_SendMessage")

local function gate(o)
    return play.all(o.after and play.happened(o.after), o.before and play.no(play.happened(o.before)))
end

local function one_gate(o)
    if o.after and o.before then
        fail "this hotspot takes `after` or `before`, not both"
    end
end

-- Gives the node the one rattle that all its tap areas set off.
local function rattler(node, o)
    if not node.rattle then
        local sound = o.sound or "PlayLockKeySound"
        local own = kind(sound) == "node" and sound or nil
        node.rattle = C.Rattle { m_SoundName = not own and sound or nil, m_SoundObj = own,
            m_Move = o.move or { 0.006, 0, 0 }, m_Turn = o.turn, m_Swell = o.swell, m_OnPadlock = o.padlock }
        node:add(node.rattle)
    end
end

-- `once` as a list of routes, the strongest first.
local function once_routes(once)
    local routes = {}
    for _, rule in ipairs(once and (type(once[1]) == "table" and once or { once }) or {}) do
        local event, screen = util.rule(rule, "once")
        table.insert(routes, 1, { screen, when = play.happened(event), event = event })
    end
    return routes
end

local function fields_of_once(o, fields, flag, event_field, screen_field)
    local event, screen = util.rule(o.once, "once")
    switch(fields, flag, event_field, event, screen_field, screen)
    return once_routes(o.once)
end

-- Defines spot[word]. `describe(fields, value, o, screen, thing)` fills the fields, and may return routes.
-- `kind_of` is { class, tap, tag, options, slots, held = which item to select, mount, dress }.
local function define(word, kind_of, describe)
    spot[word] = function(thing, value, o)
        o = o or {}
        check_options(o, "name pad layer pose rect leads class fields " .. kind_of.options, "spot." .. word)
        if value == nil or not (thing or o.rect) then
            fail("spot.%s lacks its %s", word, value == nil and "second argument" or "thing")
        end
        local part = { is_spot = true, place = here(), sets = o.sets, layer = o.layer,
            word = word, thing = thing, value = value, options = o }

        function part:mount(room)
            if kind_of.mount then
                kind_of.mount(room, thing, value, o)
            end
        end

        function part:build(screen)
            local fields = {}
            local routes = describe(fields, value, o, screen, thing)
            messages.fill(screen.room, fields, o.send, kind_of.slots or {})
            screen:to(o.next)
            local title = kind_of.class and kind_of.class .. (type(value) == "number" and value or "") or value
            self.name = o.name or screen:unique(title)
            screen:exit(self.name, o.leads or routes, gate(o))
            local area = screen:area(thing, { name = self.name, tag = kind_of.tag, tap = kind_of.tap or value,
                argument = o.argument, pad = o.pad, rect = o.rect, pose = o.pose })
            area:add(kind_of.class and util.component(kind_of.class, fields, o) or o.component or false)
            if kind_of.dress then
                kind_of.dress(area, screen, value, o)
            end
            return area
        end

        function part:play()
            local item = kind_of.held and kind_of.held(value, o) or o.holding
            return item and { play.hold(item), play.tap(self.name) } or { play.tap(self.name) }
        end

        return part
    end
end

local function the_item(item)
    return item
end

define("go", { class = "ScreenButton", tap = "OnScreenButton", tag = "ScreenButton",
    options = "once with holding after before send sets", slots = { PLAIN_MESSAGE, by_path() },
}, function(fields, target, o)
    fields.m_ScreenNo = target
    local routes = once_routes(o.once)
    if #routes > 3 then
        fail "spot.go takes three `once` rules at most"
    end
    for i, route in ipairs(routes) do
        local n = ({ "", "2", "3" })[#routes + 1 - i]
        switch(fields, "m_OnChangeScreenForEvent" .. n, "m_ChangeScreenEventNo" .. n, route.event,
            "m_ChangeScreenNo" .. n, route[1])
    end
    local item, with_item = util.rule(o.with, "with")
    switch(fields, "m_OnChangeScreenForItem", "m_ItemNo", item, "m_UseItemScreenNo", with_item)
    switch(fields, "m_OnUseItem", "m_UseItemNo", o.holding)
    if o.after and o.before then
        switch(fields, "m_OnEnableMultiEvent", "m_EnableMultiEventFromNo", o.after, "m_EnableMultiEventToNo", o.before)
    else
        switch(fields, "m_OnEnableEvent", "m_EnableEventNo", o.after)
        switch(fields, "m_OnDisableEvent", "m_DisableEventNo", o.before)
    end

    routes[#routes + 1] = item and { with_item, hold = item } or nil
    routes[#routes + 1] = { target }
    for _, route in ipairs(routes) do
        route.hold = route.hold or o.holding
    end
    if item and not o.holding then
        routes[#routes].hold = false
    end
    return routes
end)

define("take", { class = "GetItemButton", tap = "OnGetItemButton",
    options = "sets tool uses_up after before wait send next hide", slots = { ITEM_MESSAGE, LATER_BY_PATH },
    held = function(_, o) return o.tool end,
    mount = function(room, thing, item, o)
        if type(o.hide) == "string" then
            fail "`hide` takes a node or `false`: the thing goes when it is taken, and `send` reaches the controller"
        end
        if o.hide ~= false then
            room:lying(item, o.hide or thing, o.sets)
        end
    end,
}, function(fields, item, o, screen)
    fields.m_ItemNo, fields.m_OnDeleteUseItem = screen.room:known_item(item), o.uses_up
    switch(fields, "m_OnEvent", "m_EventNo", o.sets)
    switch(fields, "m_OnUseItem", "m_UseItemNo", o.tool)
    switch(fields, "m_OnEnableEvent", "m_EnableEventNo", o.after)
    switch(fields, "m_OnEndEvent", "m_EndEventNo", o.after)
    switch(fields, "m_OnNotGetEvent", "m_NotGetEventNo", o.before)
    switch(fields, "m_OnDisableRaycast", "m_DisableEventNo", o.sets or o.before)
    switch(fields, "m_OnDelayEnable", "m_OnDelayEnableTime", o.wait)
    switch(fields, "m_OnMoveScreen", "m_MoveScreenNo", o.next)
end)

define("use", { class = "UseItemButton", tap = "OnUseItemButton", held = the_item,
    options = "sets keep used_up_after sound refusal otherwise once after before send next delay cinema",
    slots = { ITEM_MESSAGE, LATER_BY_PATH },
}, function(fields, item, o, screen, thing)
    one_gate(o)
    fields.m_ItemNo, fields.m_OnDeleteItem = screen.room:known_item(item), not o.keep
    fields.m_OnLockSound, fields.m_SoundName = o.refusal ~= false, o.refusal or nil
    -- A wrong item, or none, is refused where it is seen: a node that a path reaches alone rattles as it sounds.
    if o.refusal ~= false and kind(thing) == "node" then
        local room = screen.room
        local found, path = pcall(room.path, room, thing, room.mechanisms)
        if found then
            rattler(thing, { sound = o.refusal })
            fields.m_RefusalRattleObj = path
        end
    end
    switch(fields, "m_OnDeleteCheckEvent", "m_DeleteCheckEventNo", o.used_up_after)
    switch(fields, "m_OnEvent", "m_EventNo", o.sets)
    switch(fields, "m_OnUseItemSound", "m_UseItemSoundName", o.sound)
    switch(fields, "m_OnEnableEvent", "m_EnableEventNo", o.after)
    -- Once it has done its work, the area lets taps through to whatever lies beneath.
    switch(fields, "m_OnSkipEvent", "m_SkipEventNo", o.before or not (o.after or o.once) and o.sets or nil)
    switch(fields, "m_OnNoUseItemMoveScreen", "m_NoUseItemMoveScreenNo", o.otherwise)
    switch(fields, "m_OnMoveScreen", "m_MoveScreenNo", o.next, "m_MoveScreenDelayTime", o.delay,
        "m_OnCinemaMode", o.cinema)

    local routes = fields_of_once(o, fields, "m_OnMoveScreenEvent", "m_MoveScreenEventNo", "m_MoveScreenEventScreenNo")
    routes[#routes + 1] = o.keep and not o.sets and { o.next, hold = item } or nil
    local skipped = fields.m_SkipEventNo and play.happened(fields.m_SkipEventNo)
    routes[#routes + 1] = { o.otherwise, hold = false, when = skipped and play.no(skipped) }
    return routes
end)

define("put", { class = "SetItemButton", tap = "OnSetItemButton", held = the_item,
    options = "sets sound send next delay cinema", slots = { ITEM_MESSAGE },
}, function(fields, item, o, screen)
    fields.m_ItemNo, fields.m_EventNo = screen.room:known_item(item), o.sets or fail "spot.put needs `sets`"
    switch(fields, "m_OnPlaySound", "m_PlaySoundName", o.sound ~= false and (o.sound or "PlaySetItemSound") or nil)
    switch(fields, "m_OnMoveScreen", "m_MoveScreenNo", o.next, "m_DelayTime", o.delay, "m_OnCinema", o.cinema)
end)

define("unlock", { class = "UseKeyButton", tap = "OnUseKeyButton", held = the_item,
    options = "sets next delay silent send", slots = { PLAIN_MESSAGE, LATER_BY_PATH },
}, function(fields, item, o, screen)
    if not (o.sets and o.next) then
        fail "spot.unlock needs `sets` and `next`"
    end
    fields.m_ItemKeyNo, fields.m_UnlockEventNo, fields.m_UnlockScreenNo = screen.room:known_item(item), o.sets, o.next
    fields.m_MoveDelayTime, fields.m_OnSound = o.delay, not o.silent
end)

define("wish", { class = "FukidashiController", tap = "OnItemButton", held = the_item,
    options = "sets picture at send next delay cinema",
    slots = { by_tag("m_OnSendMessage", "m_TagName", "m_SendMessage") },
    dress = function(area, screen, item, o)
        area:add(bubble(area, o.picture or screen.room:picture(item), o.at))
    end,
}, function(fields, item, o, screen)
    fields.m_WatasuItemNo, fields.m_EventNo = screen.room:known_item(item), o.sets or fail "spot.wish needs `sets`"
    switch(fields, "m_OnMoveScreen", "m_ScreenNo", o.next, "m_DelayTime", o.delay, "m_OnCinema", o.cinema)
end)

define("send", { class = "SendMessageButton", tap = "OnSendMessageButton",
    options = "after before interval one_time once sets holding",
}, function(fields, message, o, screen)
    messages.fill(screen.room, fields, message, { by_tag(nil, "m_SendTag", "m_SendMessage") })
    fields.m_IntervalTime, fields.m_OnOneSend = o.interval, o.one_time
    -- The area may outlast its event, so the tap looks again.
    switch(fields, "m_OnSendTriggerEvent", "m_SendTriggerEventNo", o.after)
    switch(fields, "m_OnNoSendEvent", "m_NoSendEventNo", o.before)
    switch(fields, "m_OnEnableEvent", "m_EnableEventNo", o.after)
    switch(fields, "m_OnDisableEvent", "m_DisableEventNo", not o.after and o.before or nil)
    return fields_of_once(o, fields, "m_OnMoveSereenEvent", "m_MoveSereenEventNo", "m_MoveSereenNo")
end)

define("tap", { options = "component argument sets holding" }, function() end)

-- With `shake`, a node or `true` for the thing itself, that node rattles as well: by `move`, `turn` or `swell`. Its
-- `sound` may then be a node with an audio source of the room's own, and `padlock = true` shows the padlock of a lock's
-- screen for a moment, on a screen that has none.
function spot.stuck(thing, o)
    o = o or {}
    -- What rattles ignores taps while it shakes.
    -- The padlock shows with a rattle: a thing that is a node shakes itself for it.
    local shake = o.shake or o.padlock and kind(thing) == "node"
    if o.padlock and not shake then
        fail "spot.stuck shows the padlock with a rattle: give it `shake`, a node"
    end
    local options, sound = util.merged({ interval = not shake and 0.4 or nil }, o), o.sound or "PlayLockKeySound"
    for _, own in ipairs { "sound", "shake", "move", "turn", "swell", "padlock" } do
        options[own] = nil
    end
    if not shake then
        return spot.send(thing, messages.send("AudioMixerController", sound), options)
    end
    local shaken = shake == true and thing or shake
    if kind(shaken) ~= "node" then
        fail "spot.stuck shakes a node"
    end
    rattler(shaken, o)
    return spot.send(thing, messages.send(shaken, "OnRattle"), options)
end

-- What only dresses a room answers a tap with the shared effect that sounds most like the thing.
local NOISES = { boo = "Obake", crackle = "MameIreru", rustle = "OpenMemo", thump = "TakeBook", click = "Switch",
    squeak = "OpenCork", clink = "OpenTableGalss" }
-- A sound cannot be seen in a still, so a thing that is a node rattles as well: by `move`, `turn` or `swell` as
-- spot.stuck does, else by a tilt that shows at any size. Only a sound alone keeps the spot deaf for a
-- while; a rattle ignores taps itself while it shakes, and the game is at rest, and can be seen, while it does.
function spot.noise(thing, kind_of_noise, o)
    o = o or {}
    check_options(o, "move turn swell", "spot.noise")
    local shakes = kind(thing) == "node"
    return spot.stuck(thing, { sound = ("Play%sSound"):format(NOISES[check_name(kind_of_noise, NOISES, "noise")]),
        interval = not shakes and 0.8 or nil, shake = shakes or nil, move = o.move,
        turn = o.turn or (shakes and not (o.move or o.swell) and { 0, 0, 7 } or nil), swell = o.swell })
end

function spot.back(target, o)
    o = o or {}
    check_options(o, "once class fields", "spot.back")
    local part = { is_spot = true, place = here(), layer = -1 }
    function part:build(screen)
        local fields = { m_ScreenNo = target }
        local routes = fields_of_once(o, fields, "m_UseEvent", "m_EventNo", "m_EventScreenNo")
        routes[#routes + 1] = { target }
        screen:exit("BackArea", routes)
        screen.fields.m_OnBackSceneButton = true
        return node { name = "BackArea", stretch = true, util.component("BackButton", fields, o),
            C.Image { color = "#ffffff00", takesTaps = true }, C.Button { onTap = "OnBackButton" } }
    end
    return part
end

function spot.group(o)
    check_options(o, "name tag unit active layer", "spot.group")
    local part = { is_spot = true, place = here(), layer = o.layer, parts = util.flat(o) }
    function part:build(screen)
        self.node = node { name = o.name or "Group", tag = o.unit and "UnitShikake" or o.tag, active = o.active,
            screen:build_parts(self.parts) }
        return self.node
    end
    return part
end

return spot
