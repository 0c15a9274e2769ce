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

locks.levers = family("levers", "colors", function(self, o)
    local style = self.style
    self.solved = answers.letters(o.answer, { U = 1, D = 3 })
    self.classes = answers.classes({ [5] = "UnitShikakeSwitch5", [6] = "UnitShikakeSwitch6" }, #self.solved, o)
    self.cells, self.size = hardware.lay_out(#self.solved, {}, { 0.085, 0.17 })
    -- The unit's "up" lifts what points along +z, so the levers stand in a holder that faces the player.
    self.cell, self.holder, self.offers = { 0.083, 0.17 }, { rot = { 0, 180, 0 } }, { Type = "x" }

    function self:body()
        return answers.map(self.cells, function(cell)
            return group { at = cell, hardware.socket(style, hardware.oblong(0.03, 0.14, 0.014)),
                shape.cylinder { from = { -0.014, 0, 0 }, to = { 0.014, 0, 0 }, radius = 0.022,
                    material = hardware.metal(style.trim) } }
        end)
    end
    function self:draw(i, state)
        return { at = { -self.cells[i][1], 0, 0 }, rot = { SIDES[state] * TILT, 0, 0 },
            shape.cylinder { from = { 0, 0, 0 }, to = { 0, 0, 0.085 }, radius = 0.007,
                material = hardware.metal(style.key) },
            shape.sphere { radius = 0.023, at = { 0, 0, 0.09 }, color = knob_color(o, i), gloss = 0.6 } }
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
