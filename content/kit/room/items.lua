-- A room's items: one model gives the picture in the bar, the pose in the zoom view and the row of sizes.
local util = require "kit.room.util"

local items = {}

local CELL, FLAT_ZOOM = 80, 420
-- The room that the zoom view's window has for a model, in metres.
local ZOOM_WIDTH, ZOOM_DEPTH = 1.0, 1.4
local MOST_DETAIL = 2

-- The Euler angles that show a model to a fixed camera as a camera at this yaw and pitch would see it.
local function turned_to_view(o)
    local function turn(axis)
        return axis:turned { 0, -(o.yaw or 20), 0 }:turned { -(o.pitch or 20), 0, 0 }:turned { 0, 0, o.roll or 0 }
    end
    local right, up, ahead = turn(vec(1, 0, 0)), turn(vec(0, 1, 0)), turn(vec(0, 0, 1))
    if math.abs(ahead.y) > 0.99999 then
        return { ahead.y > 0 and -90 or 90, math.deg(math.atan(-right.z, right.x)), 0 }
    end
    return { math.deg(math.asin(-ahead.y)), math.deg(math.atan(ahead.x, ahead.z)), math.deg(math.atan(right.y, up.y)) }
end

local function as_node(model, options)
    if kind(model) == "node" then
        return model:clone(util.merged({ at = { 0, 0, 0 }, active = true }, options))
    end
    return node(util.merged(options, { kind(model) == "table" and group(model) or model:clone {} }))
end

-- Tessellation follows true size, so a small thing would show its facets once the zoom view has magnified it.
local function refined(model, magnification)
    local copy, finer = model:clone {}, math.max(1, math.min(math.sqrt(magnification) * 0.7, MOST_DETAIL))
    copy:set { detail = copy.detail or 1 }:each(function(thing)
        if thing.detail then
            thing:set { detail = math.max(thing.detail, math.min(thing.detail * finer, MOST_DETAIL)) }
        end
        local o = thing.options
        if o.outline and not o.smooth then
            for i, hole in ipairs(o.holes or {}) do
                o.holes[i] = hole.corners or hole
            end
            thing:set { outline = o.outline.corners or o.outline }
        end
    end)
    return copy
end

function items:item(number, o)
    check_options(o, "model picture yaw pitch roll zoom size", "an item")
    if self.items[number] then
        fail("item %d is described twice", number)
    end
    if not (o.model or o.picture) then
        fail "an item needs a model"
    end
    local entry = { picture = o.picture, size = o.size or CELL }
    self.items[number] = entry
    if o.model then
        entry.model = as_node(o.model, { name = o.model.name or "Item" .. number })
        local rot = o.zoom and o.zoom.rot or turned_to_view(o)
        local shown = node { entry.model:clone { rot = rot, scale = 1 } }
        local bounds = shown:bounds()
        local scale = o.zoom and o.zoom.scale
            or math.min(ZOOM_WIDTH / math.max(bounds.size.x, bounds.size.y), ZOOM_DEPTH / math.max(bounds.size.z, 1e-6))
        entry.zoom = { at = vec(o.zoom and o.zoom.at or bounds.center * -scale), rot = vec(rot), scale = scale }
        entry.zoom_model = refined(entry.model, scale)
        entry.picture = entry.picture or picture.of(shown, { size = 256, yaw = 0, pitch = 0, margin = 0.02 })
    end
    return number
end

function items:known_item(number)
    return self.items[number] and number or fail("room:item has not described item %s", tostring(number))
end

function items:picture(number)
    return self.items[self:known_item(number)].picture
end

-- A node with the item's model, to place in the scene.
function items:copy(number, options)
    return self.items[self:known_item(number)].model:clone(options or {})
end

-- The node shows in the room until the item is taken, or until `event`, which taking it sets, has been set.
function items:lying(number, thing, event)
    if kind(thing) ~= "node" then
        fail "what is picked up must be a node, so that it can be hidden; or say `hide = false`"
    end
    for _, table_of_things in ipairs(self.pick_ups) do
        local lying = table_of_things[number]
        if not lying or lying.thing == thing then
            if lying and lying.event ~= event and event and lying.event then
                fail("item %d lies here until event %d, and until event %d", number, lying.event, event)
            end
            table_of_things[number] = { thing = thing, event = lying and lying.event or event }
            return
        end
    end
    -- An item that lies in several places needs a second table.
    self.pick_ups[#self.pick_ups + 1] = { [number] = { thing = thing, event = event } }
end

local function top_of(thing)
    while thing.parent do
        thing = thing.parent
    end
    return thing
end

-- The pose of the room once nothing is left to pick up.
function items:all_taken()
    local pose = {}
    for _, things in ipairs(self.pick_ups) do
        for _, lying in pairs(things) do
            pose[lying.thing] = top_of(lying.thing) == self.scene and { active = false } or nil
        end
    end
    return pose
end

-- Element n + 1 of a list that the game indexes by item number; `false` leaves an element empty.
local function by_number(entries, value_of)
    local list = {}
    for number in pairs(entries) do
        for i = #list, number do
            list[i + 1] = value_of(entries[i]) or false
        end
    end
    return list
end

-- What the walkthrough taps in the zoom view: the items tapped on their own, and the pairs of an item and another
-- that, selected meanwhile, a tap joins with it. Their zoom view shows the sign that a tap does something.
function items:tapped_in_zoom()
    local alone, joins = {}, {}
    local function visit(actions)
        for _, action in ipairs(actions.op and { actions } or actions) do
            -- A list may hold `false` where a step leaves an action out.
            if type(action) == "table" then
                local entry = action.op == "zoom" and action.taps > 0 and self.items[action.item]
                if entry and action.with then
                    joins[#joins + 1] = { action.item, action.with }
                elseif entry then
                    alone[entry] = true
                end
                visit(action.actions or {})
            end
        end
    end
    for _, step in ipairs(self.steps) do
        visit(step.play or {})
    end
    return alone, joins
end

-- The item controller's two tables, the pose and size rows, and the nodes that hide what has been picked up.
function items:build_items()
    local poses, hiders = {}, {}
    for number, entry in pairs(self.items) do
        local zoom = entry.zoom
        poses[#poses + 1] = zoom and { itemno = number, x = zoom.at.x, y = zoom.at.y, z = zoom.at.z, rx = zoom.rot.x,
            ry = zoom.rot.y, rz = zoom.rot.z, sx = zoom.scale, sy = zoom.scale, sz = zoom.scale }
    end
    local sizes = by_number(self.items, function(entry)
        local size = entry and entry.size or CELL
        return { sizex = size, sizey = size, zoomsizex = FLAT_ZOOM, zoomsizey = FLAT_ZOOM }
    end)
    -- What lies in a template, such as a thing that a cut-scene brings, is hidden by a node of that template.
    for i, things in ipairs(self.pick_ups) do
        local by_tree = {}
        for number, lying in pairs(things) do
            local top = top_of(lying.thing)
            by_tree[top] = by_tree[top] or {}
            by_tree[top][number] = lying
        end
        for top, these in pairs(by_tree) do
            local hider = node { name = "GetItemController" .. i, tag = "GetItemController",
                C.GetItemController { m_GetItemObj = by_number(these, function(lying) return lying and lying.thing end),
                    m_OnGetItemEvent = by_number(these, function(lying) return lying and lying.event ~= nil end),
                    m_GetItemEventNo = by_number(these, function(lying) return lying and lying.event or 0 end) } }
            if top == self.scene then
                hiders[#hiders + 1] = hider
            else
                top:add(hider)
            end
        end
    end
    self.item_controller.m_ItemPrefab = by_number(self.items, function(entry) return entry and entry.zoom_model end)
    local alone, joins = self:tapped_in_zoom()
    self.item_controller.m_ItemAnswersTap = by_number(self.items, function(entry) return entry and alone[entry] end)
    self.item_controller.m_JoinedItems, self.item_controller.m_JoiningItems = {}, {}
    for i, pair in ipairs(joins) do
        self.item_controller.m_JoinedItems[i], self.item_controller.m_JoiningItems[i] = pair[1], pair[2]
    end
    self.item_controller.m_ItemImageSprite = by_number(self.items, function(entry) return entry and entry.picture end)
    return poses, sizes, hiders
end

return items
