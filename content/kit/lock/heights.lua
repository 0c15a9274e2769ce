-- Locks whose columns each take a height.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local symbols = require "kit.lock.symbols"
local ui = require "kit.ui"
local util = require "kit.room.util"

local locks = {}

local COLORS = { "red", "yellow", "green", "blue", "purple" }
local WIDTH, RISE, KEY_ROW = 0.1, 0.036, 0.088

local function column_color(o, i)
    return symbols.color((o.colors or COLORS)[i])
end

-- Columns side by side; each is one tap area.
local function columns(self, o, classes, top, height)
    self.solved = answers.numbers(o.answer, 0, top)
    self.classes = answers.classes(classes, #self.solved, o)
    self.cells, self.size = hardware.lay_out(#self.solved, {}, { WIDTH, height })
    self.cell = { WIDTH - 0.002, height }
end

local MARK = { 0.066, RISE - 0.008 }

-- A well of `top` marks above a key. Gives where mark `level` of a column lies, and its key.
local function gauges(self, o, classes, top)
    local style, height = self.style, top * RISE + 0.012 + KEY_ROW
    columns(self, o, classes, top, height)
    local function mark_at(i, level)
        return { self.cells[i][1], KEY_ROW - height / 2 + (level - 0.5) * RISE + 0.002, -0.002 }
    end
    local function key_at(i)
        return { self.cells[i][1], KEY_ROW / 2 - height / 2 - 0.003 }
    end
    function self:body()
        return answers.map(self.cells, function(_, i)
            local middle = mark_at(i, (top + 1) / 2)
            return { hardware.socket(style, hardware.oblong(0.078, top * RISE + 0.004, 0.008),
                    { middle[1], middle[2] }),
                hardware.socket(style, hardware.round(0.034), key_at(i)),
                answers.map(answers.filled(top, 0), function(_, level)
                    return hardware.slab(outline.rect(MARK[1], MARK[2], 0.005), 0.001,
                        { at = mark_at(i, level), color = color(style.well):lighter(0.13), bevel = 0 })
                end) }
        end)
    end
    return mark_at, key_at
end

local function marks(tint, height, place)
    return answers.map(answers.filled(height, 0), function(_, level)
        return hardware.slab(outline.rect(MARK[1], MARK[2], 0.005), 0.004,
            { at = place(level), color = tint, glow = 0.25 })
    end)
end

local function column_key(self, i)
    local o = self.options
    return hardware.key(self.style, o.keys and o.keys[i] or column_color(o, i), 0.031)
end

-- `marks` is the most that a column shows, where it is not the count of columns.
locks.heights = family("heights", "colors keys push depth marks", function(self, o)
    local top = o.marks or #answers.list(o.answer)
    local mark_at, key_at = gauges(self, o, { [4] = "UnitShikakeTakasa4", [5] = "UnitShikakeTakasa5" }, top)
    self.offers = { m_MoveValue = o.depth or 0.012, OsuHoko = o.push }

    -- The unit draws the marks, so the part has them only once the lock is solved; till then they stand beside it.
    local function column_marks(i, height)
        return marks(column_color(o, i), height, function(level)
            return { 0, mark_at(i, level)[2] - key_at(i)[2], -0.002 }
        end)
    end
    function self:draw(i, height) return { at = key_at(i), column_key(self, i), column_marks(i, height) } end
    function self:marks(i, height) return { at = key_at(i), column_marks(i, height) } end
    self.value_count = top + 1
    function self:display(screen)
        local shown, offers = node { name = "GrpMemori" }, {}
        for i = 1, #self.solved do
            offers["m_Memori" .. i .. "Obj"] = answers.map(answers.filled(top, 0), function(_, level)
                local rect = screen:rect(self:region(mark_at(i, level), MARK, -0.005))
                return shown:add(ui.plate { name = ("Memori%d_%d"):format(i, level), at = { rect.x, rect.y },
                    size = { rect.w, rect.h }, radius = 5, color = column_color(o, i) })
            end)
        end
        return shown, offers
    end
end)

-- The same to the eye, with bars of the room in place of marks on the canvas: right from any side.
locks.bars = family("bars", "colors keys", function(self, o)
    local mark_at, key_at = gauges(self, o, { [4] = "UnitShikakeTakasaObj4" }, 4)
    local wells = self.body
    function self:body()
        return { wells(self), answers.map(self.cells, function(_, i)
            return group { at = key_at(i), column_key(self, i) }
        end) }
    end
    function self:draw(i, height)
        return { many = answers.map(self.solved, function(_, bar)
            return { active = bar == height,
                marks(column_color(o, i), bar, function(level) return mark_at(i, level) end) }
        end) }
    end
end)

locks.sliders = family("sliders", "colors keys levels", function(self, o)
    local style, levels = self.style, o.levels or 5
    local stops = answers.at_most_ten(answers.map(answers.filled(levels, 0), function(_, level)
        return (level - (levels + 1) / 2) * 0.05
    end))
    columns(self, o, { [5] = "UnitShikakeTakasaObj5" }, levels - 1, levels * 0.05 + 0.024)
    self.offers = { IdoHoko = "y", m_TakasaPos = stops }
    -- The room's own parts stand at the answer's heights whenever the room is loaded with the lock solved: the unit
    -- that slid them is gone by then.
    if o.parts and o.sets and not o.class and kind(o.parts[1]) == "node" then
        local slide = util.merged(self.offers, o.fields or {})
        o.parts[1]:add(C.SolvedPose { m_EventNo = o.sets, m_PartObj = o.parts, m_SlideAxis = slide.IdoHoko,
            m_SolvedCoord = answers.map(self.solved, function(value) return slide.m_TakasaPos[value + 1] end) })
    end

    function self:body()
        local rules = answers.map(stops, function(y)
            return hardware.slab(outline.rect(self.size[1] - 0.02, 0.003, 0.001), 0.001,
                { at = { 0, y }, color = color(style.plate):mix(style.key, 0.5), bevel = 0 })
        end)
        return { rules, answers.map(self.cells, function(cell)
            return hardware.socket(style, hardware.oblong(0.018, levels * 0.05 - 0.01, 0.008), cell)
        end) }
    end
    function self:draw(i, level)
        return { at = { self.cells[i][1], stops[level + 1] }, column_key(self, i) }
    end
end)

locks.abacus = family("abacus", "colors", function(self, o)
    local style, pitch, gap = self.style, 0.034, 0.075
    local height = 5 * pitch + gap
    columns(self, o, { [3] = "UnitShikakeSoroban5x3" }, 5, height + 0.024)
    -- The top bead is counted first, by sliding up.
    local counted = answers.map(answers.filled(5, 0), function(_, bead) return height / 2 - (bead - 0.5) * pitch end)
    local resting = answers.map(counted, function(y) return y - gap end)
    self.offers = { m_KomaMaePos = resting, m_KomaAtoPos = counted }

    function self:body()
        local brass = hardware.metal(style.trim)
        return { hardware.socket(style, hardware.oblong(0.29, height + 0.012, 0.008)),
            answers.map(self.cells, function(cell)
                local low, high = { cell[1], -height / 2 - 0.008, -0.022 }, { cell[1], height / 2 + 0.008, -0.022 }
                return shape.tube { radius = 0.005, smooth = false, material = brass,
                    path = { { low[1], low[2], 0 }, low, high, { high[1], high[2], 0 } } }
            end) }
    end
    function self:draw(i, count)
        return { many = answers.map(counted, function(y, bead)
            return { at = { self.cells[i][1], bead <= count and y or resting[bead], -0.022 },
                shape.ellipsoid { size = { 0.074, pitch, 0.04 }, color = column_color(o, i), gloss = 0.5 } }
        end) }
    end
end)

return locks
