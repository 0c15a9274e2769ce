-- What all locks share. A family describes its lock, and this makes the model, the unit, the taps and the answer of it.
local answers = require "kit.lock.answers"
local hardware = require "kit.lock.hardware"
local overlay = require "kit.lock.overlay"
local play = require "kit.room.play"
local sight = require "kit.room.sight"
local unit = require "kit.lock.unit"
local util = require "kit.room.util"

local OPTIONS = [[answer sets next needs uses_up send on at rot width style motif name part_names parts areas taps
    class fields start sound ok dots layer ]]

local BETWEEN_DOTS_AND_OK = { left = -300, right = 300, bottom = -220, top = 380 }

-- A family sets these on the lock:
--   classes          those that could serve, the best first
--   answer           as the unit takes it; `answer_text` for a unit that takes a text
--   start, solved    the value of each element at the start and at the end
--   size, body()     the working face of the plate, and what is fixed on it
--   draw(i, value)   element i as a node's options, or as { many = a list of them }; `tint` is a colour that changes
--   value_count      how many values each element has, where the unit draws them on the canvas
--   marks(i, value)  where the unit draws only some of an element beside the lock's parts: those, drawn as `draw` does
--   holder           the pose of a node that the parts stand in, if they need one
--   cells, cell      the centre of each tap area on the plate, and their size (`cell_sizes`, one for each, where
--                    they differ); `taps`, their operations
--   offers           fields for the unit
-- and may replace the functions below.
local Lock = {}
Lock.__index = Lock

-- The nodes that the unit itself shows.
function Lock:display() end

-- Steps each element to its value.
function Lock:enter()
    return answers.map(self.solved, function(value, i) return play.tap_until(self:button(i), play.entry(i, value)) end)
end

-- The canvas nodes that show the answer, over the view of the lock.
function Lock:reveal()
    return self.draw and overlay.card(node { self:plate(), self:still(self.solved) })
end

function Lock:button(i)
    return "GrpButtonObj/" .. (self.taps[i]:gsub("^On", ""))
end

function Lock:press_ok()
    return play.tap "GrpButtonObj/OKButton"
end

function Lock:play()
    return { self:enter(), not self.opens_itself and self:press_ok() }
end

function Lock:pages(screen_no)
    return { { screen = screen_no, draw = function(seen) return self:reveal(seen) end } }
end

function Lock:plate()
    return group { hardware.plate(self.style, self.size, self.options.motif), self.body and self:body() }
end

local function pieces(drawn)
    return drawn.many or { drawn }
end

-- The parts as they look with those values, all in one piece.
function Lock:still(values)
    local still = group(util.merged(self.holder))
    for i, value in ipairs(values) do
        for _, piece in ipairs(pieces(self:draw(i, value))) do
            if piece.active ~= false then
                still:add(group { at = piece.at, rot = piece.rot, color = piece.tint, table.unpack(piece) })
            end
        end
    end
    return still
end

-- A flat piece of the plate.
function Lock:region(centre, size, z)
    if not self.model then
        fail "the room's own parts are not enough here: give `areas`, one for each button, or use the kit's model"
    end
    return sight.region { on = self.face, at = { centre[1], centre[2], z or -0.01 }, size = { size[1], size[2], 0 } }
end

-- What tap area i stands over.
function Lock:target(i)
    local o = self.options
    return o.areas and o.areas[i] or o.parts and o.parts[i]
        or self:region(self.cells and self.cells[i], self.cell_sizes and self.cell_sizes[i] or self.cell
            or { 0.096, 0.096 })
end

local function make_parts(self)
    local holder = self.holder and self.face:add(node(util.merged(self.holder, { name = "Parts" }))) or self.face
    local moving = {}
    for i, value in ipairs(self.start) do
        local drawn = self:draw(i, value)
        local nodes = answers.map(pieces(drawn), function(piece, j)
            return node { name = (self.options.part_names or "Part%d"):format(i) .. (drawn.many and "_" .. j or ""),
                at = piece.at, rot = piece.rot, active = piece.active, color = piece.tint and "#ffffff",
                renderer = piece.tint and { color = piece.tint }, table.unpack(piece) }
        end)
        holder:add(nodes)
        table.move(nodes, 1, #nodes, #moving + 1, moving)
        self.parts[i] = drawn.many and nodes or nodes[1]
    end
    return self.holder and { holder } or moving
end

-- In the middle of the front of the thing that it is on, and no larger than that.
local function pose_on(o, size)
    local crest = o.motif == false and 0 or hardware.CREST
    local width, height = size[1] + 2 * hardware.MARGIN, size[2] + 2 * hardware.MARGIN + crest
    if o.at or not o.on then
        return o.at, o.width and o.width / width or 1
    end
    local front = o.on:local_bounds()
    local scale = o.width and o.width / width or math.min(1, 0.9 * front.size.x / width, 0.9 * front.size.y / height)
    return { front.center.x, front.center.y - crest / 2 * scale, front.min.z }, scale
end

-- Each value of each element, of which the plate shows the one entered, for a unit that draws its values on the canvas.
local function entry_look(self)
    local values = {}
    for i, start in ipairs(self.start) do
        for value = 0, self.value_count - 1 do
            local drawn, shown = (self.marks or self.draw)(self, i, value), {}
            -- A lone piece is placed by its node, so that the cook makes its mesh once for every window.
            local one = not drawn.many
            for _, piece in ipairs(pieces(drawn)) do
                if piece.active ~= false then
                    shown[#shown + 1] = group { at = not one and piece.at or nil, rot = not one and piece.rot or nil,
                        color = piece.tint, table.unpack(piece) }
                end
            end
            values[#values + 1] = node { name = ("Value%d_%d"):format(i, value), at = one and drawn.at or nil,
                rot = one and drawn.rot or nil, active = value == start, shown }
        end
    end
    local _, key = unit.own_key(self.class, self.options)
    return node { name = "Start", values, C.EntryLook { m_UnitClass = self.class, m_PassKey = key,
        m_ValueCount = self.value_count, m_StartValue = self.start, m_ValueObj = values } }
end

local function make_model(self)
    local o = self.options
    local at, scale = pose_on(o, self.size)
    self.face = group { at = { 0, 0, -hardware.THICKNESS }, self:plate() }
    self.model = node { name = o.name or "Lock" .. (o.sets or ""), at = at, rot = o.rot, scale = scale, self.face }
    -- Values that the unit shows on the canvas need no parts: the plate has a likeness of them.
    local unsolved = self.is_drawn_over and { self.face:add(entry_look(self)) } or make_parts(self)
    if self.marks then
        unsolved[#unsolved + 1] = self.face:add(entry_look(self))
    end
    if o.sets and self.solved then
        local solved = self.face:add(node { name = "Solved", active = false, self:still(self.solved) })
        self.model:add(C.SolvedLook { m_EventNo = o.sets, m_UnsolvedObj = unsolved, m_SolvedObj = solved,
            m_OnlyAtStart = self.opens_itself })
        self.solved_look = { [solved] = { active = true } }
        for _, part in ipairs(unsolved) do self.solved_look[part] = { active = false } end
    end
    if o.on then
        o.on:add(self.model)
    end
end

-- The pose in which the lock looks solved, as it does once its event is set: for a picture of the cleared room.
function Lock:solved_pose()
    return self.solved_look or {}
end

function Lock:mount(room)
    if self.model and not self.model.parent then
        room:add(self.model)
    end
end

function Lock:build(screen)
    local o, targets = self.options, {}
    local buttons = node { name = "GrpButtonObj" }
    for i, tap in ipairs(self.taps) do
        targets[i] = self:target(i)
        -- What is swapped about leaves its place, so that area names no thing.
        local subject = not (self.parts_travel and kind(targets[i]) == "node") and targets[i] or nil
        buttons:add(screen:area(subject, { name = (tap:gsub("^On", "")), tap = tap, rect = screen:rect(targets[i]),
            pad = self.model and 0 or nil }))
    end
    local rect = screen:rect(self.model or targets)
    local shown, offers = self:display(screen, buttons)
    if not self.opens_itself then
        buttons:add(overlay.ok_button(rect, o.ok))
    end
    local dots = self.dot_count and o.dots ~= false and overlay.dots(rect, self.dot_count, o.dots, self.dot_keys)
    screen:to(o.next)
    return node { name = screen:unique "UnitShikake", tag = "UnitShikake", shown or false, dots or false, buttons,
        unit.components(self, screen.room, util.merged(overlay.dot_colors, self.offers, offers)) }
end

-- Makes the function by which rooms place a family's lock. `describe(lock, options)` sets what is listed above.
return function(name, options, describe)
    return function(o)
        check_options(o, OPTIONS .. options, "lock." .. name)
        local self = setmetatable({ options = o, place = here(), sets = o.sets, next = o.next, layer = o.layer,
            style = hardware.style(o.style), parts = o.parts or {} }, Lock)
        describe(self, o)
        self.class = unit.choose(self.classes, o)
        self.start = o.start or self.start or answers.filled(#self.solved, 0)
        self.answer = self.answer or self.solved
        if self.solved then
            answers.differs(self.solved, self.start)
        end
        self.taps = o.taps or self.taps or answers.map(self.start, function(_, i) return "OnButton" .. i end)
        if not o.parts and self.draw then
            make_model(self)
        end
        -- A narrow lock is seen from no nearer than one of four keys.
        local framed = self.model and { self.model, self:region({ 0, 0 }, { 0.46, 0 }) } or o.areas or o.parts
        self.view = sight.facing(framed, { safe = BETWEEN_DOTS_AND_OK, margin = 0.06 })
        return self
    end
end
