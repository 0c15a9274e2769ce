-- Locks of levers and toggles. Their two middle states look alike, so an answer names only the outer ones.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local symbols = require "kit.lock.symbols"

local locks = {}

local SIDES = { [0] = 0, -1, 0, 1 }
local TILT, SLIDE = 35, 0.085

local function knob_color(o, i)
    return symbols.color(o.colors and o.colors[i] or "red")
end

-- The lamps of `lamps = true`: one under each slot, lit green with an arrow up or amber with an arrow down while its
-- lever is thrown, and a grey bar while it rests in the middle, so that a lever seen head-on reads one way only.
local LAMP_DROP, LAMP = 0.111, { 0.062, 0.046 }
local LAMP_LOOKS = { [0] = { "#5d6670", "-" }, { "#3fc46a", "up" }, { "#5d6670", "-" }, { "#f29a2e", "down" } }

local function lamp(style, state)
    local tint, sign = table.unpack(LAMP_LOOKS[state])
    local lit = sign ~= "-"
    return group {
        hardware.slab(outline.rect(LAMP[1] - 0.008, LAMP[2] - 0.008, 0.006), 0.003,
            { color = lit and tint or color(style.well):lighter(0.08), glow = lit and 0.7 or 0, bevel = 0.001 }),
        lit and symbols.shape({ sign, color = "#fdfbf4" }, { size = 0.034, at = { 0, 0, -0.003 } })
            or hardware.slab(outline.rect(0.03, 0.007, 0.003), 0.001, { at = { 0, 0, -0.003 }, color = tint,
                bevel = 0 }),
    }
end

locks.levers = family("levers", "colors lamps", function(self, o)
    local style = self.style
    local rise = o.lamps and 0.032 or 0
    self.solved = answers.letters(o.answer, { U = 1, D = 3 })
    self.classes = answers.classes({ [5] = "UnitShikakeSwitch5", [6] = "UnitShikakeSwitch6" }, #self.solved, o)
    self.cells, self.size = hardware.lay_out(#self.solved, {}, { 0.085, 0.17 + 2 * rise })
    -- The unit's "up" lifts what points along +z, so the levers stand in a holder that faces the player.
    self.cell, self.holder, self.offers = { 0.083, 0.17 + 2 * rise }, { rot = { 0, 180, 0 } }, { Type = "x" }

    function self:body()
        return answers.map(self.cells, function(cell)
            return group { at = { cell[1], rise }, hardware.socket(style, hardware.oblong(0.03, 0.14, 0.014)),
                shape.cylinder { from = { -0.014, 0, 0 }, to = { 0.014, 0, 0 }, radius = 0.022,
                    material = hardware.metal(style.trim) },
                o.lamps and hardware.socket(style, hardware.oblong(LAMP[1], LAMP[2], 0.008), { 0, -LAMP_DROP }) }
        end)
    end
    function self:draw(i, state)
        return { at = { -self.cells[i][1], rise, 0 }, rot = { SIDES[state] * TILT, 0, 0 },
            shape.cylinder { from = { 0, 0, 0 }, to = { 0, 0, 0.085 }, radius = 0.007,
                material = hardware.metal(style.key) },
            shape.sphere { radius = 0.023, at = { 0, 0, 0.09 }, color = knob_color(o, i), gloss = 0.6 } }
    end
    if o.lamps then
        self.value_count = 4
        function self:marks(i, state)
            return { at = { self.cells[i][1], rise - LAMP_DROP, -0.002 }, lamp(style, state) }
        end
        -- The solved plate keeps its lamps lit too.
        local levers_only = self.still
        function self:still(values)
            local still = group { levers_only(self, values) }
            for i, state in ipairs(values) do
                still:add(group { at = { self.cells[i][1], rise - LAMP_DROP, -0.002 }, lamp(style, state) })
            end
            return still
        end
    end
end)

locks.toggles = family("toggles", "colors", function(self, o)
    local style = self.style
    self.solved = answers.letters(o.answer, { L = 1, R = 3 })
    self.classes = answers.classes({ [5] = "UnitShikakeToggle5" }, #self.solved, o)
    self.cells, self.size = hardware.lay_out(#self.solved, { columns = 1 }, { 0.26, 0.068 })
    self.cell, self.offers = { 0.26, 0.066 }, { m_MoveValue = SLIDE }

    function self:body()
        return answers.map(self.cells, function(cell)
            return hardware.socket(style, hardware.oblong(2 * SLIDE + 0.05, 0.03, 0.014), cell)
        end)
    end
    function self:draw(i, state)
        return { at = { SIDES[state] * SLIDE, self.cells[i][2] }, hardware.cap(0.028, knob_color(o, i)) }
    end
end)

-- For a room's own unit and parts, where each tap area steps one element of the entry.
locks.stepper = family("stepper", "", function(self, o)
    self.classes, self.solved = { o.class or fail "lock.stepper needs a class" }, answers.numbers(o.answer, 0, 99)
end)

return locks
