-- Locks with parts that turn. Positions count clockwise from 0, which is at the top.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local overlay = require "kit.lock.overlay"
local play = require "kit.room.play"
local symbols = require "kit.lock.symbols"
local util = require "kit.room.util"

local locks = {}

local function angles(count)
    return answers.map(answers.filled(count, 0), function(_, i) return -360 / count * (i - 1) end)
end

local function turning(self, positions)
    self.offers = { Type = "z", m_KaitenKakudo = angles(positions) }
    return self.offers.m_KaitenKakudo
end

-- `mark(i, at)` round a centre, once for each angle.
local function ring(turns, radius, mark)
    return answers.map(turns, function(turn, i)
        return mark(i, { -radius * math.sin(math.rad(turn)), radius * math.cos(math.rad(turn)), 0 })
    end)
end

-- The pointer is a drop: pointed at the rim, round at the centre, so that its way reads at any size.
local function knob(style, radius, tint)
    local pointer, round = { { 0, radius * 1.02 } }, radius * 0.34
    for k = 0, 12 do
        local a = math.rad(240 - k * 25)
        pointer[#pointer + 1] = { round * math.cos(a), -radius * 0.05 - round * math.sin(a) }
    end
    return { hardware.cap(radius, style.key),
        hardware.slab(outline.rounded(pointer, radius * 0.08), 0.012,
            { at = { 0, 0, -0.025 }, color = tint, gloss = 0.4 }) }
end

local DIALS = { [3] = "UnitShikakeDial3", [4] = "UnitShikakeDial4", [5] = "UnitShikakeDial5", [6] = "UnitShikakeDial6" }

locks.dials = family("dials", "positions marks colors columns places", function(self, o)
    local style = self.style
    local turns = answers.at_most_ten(turning(self, o.marks and #o.marks or o.positions or 8))
    self.solved = o.marks and answers.from_zero(answers.choices(o.answer, o.marks))
        or answers.numbers(o.answer, 0, #turns - 1)
    self.classes = answers.classes(DIALS, #self.solved, o)
    -- The room's own parts show the answer whenever the room is loaded with the lock solved: the unit that turned
    -- them is gone by then. A room's own class may turn them otherwise, and poses them itself.
    if o.parts and o.sets and not o.class and kind(o.parts[1]) == "node" then
        local turn = util.merged(self.offers, o.fields or {})
        local axis = ({ x = 1, y = 2, z = 3 })[turn.Type]
        o.parts[1]:add(C.SolvedPose { m_EventNo = o.sets, m_PartObj = o.parts,
            m_SolvedEuler = answers.map(self.solved, function(value)
                local euler = { 0, 0, 0 }
                euler[axis] = turn.m_KaitenKakudo[value + 1]
                return euler
            end) })
    end
    local pitch, columns = o.marks and 0.17 or 0.14, o.columns or #self.solved > 4 and 3 or nil
    self.cells, self.size = hardware.lay_out(#self.solved, { columns = columns, places = o.places }, { pitch, pitch })
    self.cell = { pitch - 0.004, pitch - 0.004 }

    local function mark(i, at)
        return o.marks and symbols.shape(o.marks[i], { size = 0.028, at = at })
            or shape.ellipsoid { size = { 0.011, 0.011, 0.007 }, at = at, color = style.key }
    end
    function self:body()
        return answers.map(self.cells, function(cell)
            return group { at = cell, o.marks and hardware.slab(outline.circle(0.081), 0.002, { color = style.key }),
                hardware.socket(style, hardware.round(0.041), { 0, 0, -0.001 }),
                group { at = { 0, 0, -0.002 }, ring(turns, o.marks and 0.063 or 0.055, mark) } }
        end)
    end
    function self:draw(i, value)
        local tint = symbols.color(o.colors and o.colors[i] or "red")
        return { at = self.cells[i], rot = turns[value + 1], knob(style, 0.038, tint) }
    end
end)

-- A face with a numbered ring, in the upper part of a plate that has two keys below.
local function large_face(self, labels, turns)
    local style = self.style
    self.size, self.cells = { 0.3, 0.38 }, { { -0.095, -0.14 }, { 0.095, -0.14 } }
    return function()
        return group { at = { 0, 0.045 },
            hardware.socket(style, hardware.round(0.128)),
            hardware.slab(outline.circle(0.126), 0.004, { color = style.key, bevel = 0, detail = 2 }),
            ring(turns, 0.101, function(i, at)
                return symbols.shape(labels[i], { size = 0.032, color = style.ink, at = { at[1], at[2], -0.004 } })
            end),
        }
    end
end

local HANDS = { { length = 0.058, width = 0.022, color = "blue" }, { length = 0.088, width = 0.014, color = "red" } }

local function hand(look, z)
    local half = look.width / 2
    local form = { { 0, look.length }, { -half, look.length * 0.6 }, { -half * 0.5, -0.014 }, { half * 0.5, -0.014 },
        { half, look.length * 0.6 } }
    return hardware.slab(form, 0.005, { at = { 0, 0, z }, color = symbols.color(look.color) })
end

locks.clock = family("clock", "", function(self, o)
    local time, style, turns = answers.list(o.answer), self.style, turning(self, 12)
    if #time ~= 2 or answers.number(time[2], 0, 55) % 5 ~= 0 then
        fail "a clock's answer is { hour, minute }, in steps of five minutes"
    end
    self.classes = { o.class or "UnitShikakeTokei2" }
    self.solved = { answers.number(time[1], 0, 12) % 12, time[2] // 5 }
    local face = large_face(self, answers.map(turns, function(_, i) return tostring((i + 10) % 12 + 1) end), turns)

    function self:body()
        return { face(),
            shape.sphere { radius = 0.011, at = { 0, 0.045, -0.017 }, material = hardware.metal(style.trim) },
            answers.map(self.cells, function(cell, i)
                return group { at = cell, hardware.socket(style, hardware.round(0.041)), hardware.cap(0.038, style.key),
                    group { at = { 0, -HANDS[i].length * 0.24 }, scale = { 0.8, 0.58, 1 }, hand(HANDS[i], -0.026) } }
            end) }
    end
    function self:draw(i, value)
        return { at = { 0, 0.045 }, rot = turns[value + 1], hand(HANDS[i], -0.02 + 0.006 * i) }
    end
end)

locks.safe = family("safe", "marks", function(self, o)
    local marks, style = o.marks or { "1", "2", "3", "4", "5", "6", "7", "8" }, self.style
    local turns = turning(self, #marks)
    self.classes, self.taps = { o.class or "UnitShikakeKinkoDial" }, { "OnLeftButton", "OnRightButton" }
    self.answer, self.start, self.offers.m_Memori = answers.list(o.answer), { 0 }, marks
    self.dot_count = #self.answer
    local ways = answers.map(self.answer, function(step, i)
        local way, mark = tostring(step):match "^([LR])(.+)$"
        answers.choice(mark or tostring(step), marks)
        if i > 1 and self.answer[i - 1]:sub(1, 1) == way then
            fail "the steps of a safe's answer go left and right by turns"
        end
        return way == "L" and 1 or 2
    end)
    local face = large_face(self, marks, turns)

    function self:body()
        return { face(), hardware.turn_keys(style, self.cells),
            hardware.socket(style, hardware.round(0.071), { 0, 0.045, -0.003 }) }
    end
    function self:draw()
        return { at = { 0, 0.045, -0.004 }, knob({ key = style.trim }, 0.068, symbols.color "red") }
    end
    function self:enter()
        return { play.unless(play.entry(2, 0), self:press_ok()),
            answers.map(ways, function(way, i) return play.tap_until(self:button(way), play.entry(2, i)) end) }
    end
    function self:reveal()
        return overlay.strip(answers.map(self.answer, function(step, i)
            return svg { size = { 100, 100 },
                svg.embed(symbols.picture(ways[i] == 1 and "turn_left" or "turn_right"), 0, 0, 100, 100),
                svg.embed(symbols.picture(step:sub(2), "red"), 25, 29, 50, 50) }
        end))
    end
end)

return locks
