-- The kinds of page. Each makes a plain table: the options of its page, with the marks in its list part.
local art = require "kit.hint.art"
local mark = require "kit.hint.marks"
local say = require "kit.hint.phrases"
local ui = require "kit.ui"
local util = require "kit.room.util"

local pages = {}

local OPTIONS = "text pose assume open shut send records draw fields"
local BADGE = 170

-- `own` is what the kind of page brings; the author's marks lie over its marks.
local function make(own, o, more_options)
    o = check_options(o or {}, OPTIONS .. (more_options or ""), "a page")
    local page = util.merged(own, o, { is_page = true, place = here() })
    table.move(own, 1, #own, 1, page)
    return table.move(o, 1, #o, #own + 1, page)
end

local function viewing(view)
    return view or fail "this page lacks its view"
end

local function item_image(seen, item, size, at)
    return ui.image { name = "Item", picture = seen.room:picture(item), size = size, keep_aspect = true, at = at }
end

-- The item on a disc, in the corner farthest from the thing, and an arrow to the thing or from it.
local function item_beside(item, thing, is_taken)
    return function(seen)
        local x, y = seen:point(thing)
        local at = { x > 20 and -205 or 205, y > 40 and -205 or 350, w = BADGE, h = BADGE }
        return {
            (is_taken and mark.arrow(thing, at) or mark.arrow(at, thing, { pad = 34 }))(seen),
            ui.image { name = "ItemBadge", picture = ui.art.disc, size = BADGE * 1.4, color = ui.palette.cream,
                at = { at[1], at[2] }, item_image(seen, item, BADGE * 0.68, { 0, 5 }) },
        }
    end
end

function pages.page(view, o)
    return make({ screen = viewing(view) }, o)
end

function pages.card(o)
    return make({ is_card = true }, o)
end

function pages.look(view, thing, o)
    -- The thing may be left out before the options.
    if kind(thing) == "table" and not (o or thing.is_region) and (not thing[1] or kind(thing[1]) == "function") then
        thing, o = nil, thing
    end
    return make({ screen = viewing(view), text = thing and say.look_here or say.look_closely,
        thing and mark.ring(thing) or false }, o)
end

function pages.tap_on(view, thing, o)
    return make({ screen = viewing(view), text = say.tap_here, mark.finger(thing) }, o)
end

function pages.take(item, view, thing, o)
    return make({ screen = viewing(view), text = say.take_this, item_beside(item, thing, true), mark.finger(thing) }, o)
end

function pages.use(item, view, thing, o)
    return make({ screen = viewing(view), text = say.use_here, mark.ring(thing), item_beside(item, thing) }, o)
end

-- What the items above turn into.
local function outcome(seen, item)
    return item and { ui.image { picture = art.arrow(), rot = -90, at = { 0, -2 } },
        item_image(seen, item, 180, { 0, -140 }) } or false
end

function pages.inspect(item, o)
    local gives = o and o.gives
    local function draw(seen)
        local y = gives and 165 or 30
        return { ui.icon { icon = "zoom", size = 72, color = ui.palette.wood, at = { -205, 245 } },
            item_image(seen, item, gives and 230 or 380, { 0, y }), outcome(seen, gives), mark.finger { 24, y }(seen) }
    end
    return make({ is_card = true, text = say.inspect_item, draw }, o, " gives")
end

function pages.combine(item, other, o)
    local gives = o and o.gives
    local function draw(seen)
        local y = gives and 165 or 30
        return { item_image(seen, item, 200, { -145, y }), mark.sign("+", { at = { 0, y }, size = 100 })(seen),
            item_image(seen, other, 200, { 145, y }), outcome(seen, gives) }
    end
    return make({ is_card = true, text = say.combine_items, draw }, o, " gives")
end

return pages
