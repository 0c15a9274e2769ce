-- Locks whose pieces change places.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local overlay = require "kit.lock.overlay"
local play = require "kit.room.play"
local symbols = require "kit.lock.symbols"

local locks = {}

local function slot_of(list, wanted)
    for slot, piece in ipairs(list) do
        if piece == wanted then
            return slot
        end
    end
end

local function buttons(self)
    return answers.map(self.taps, function(_, slot) return self:button(slot) end)
end

-- After its slots, the entry tells for each whether its piece is lifted.
local function put_down(self)
    return answers.map(buttons(self), function(button, slot)
        return play.when(play.entry(#self.taps + slot, 1), play.tap(button))
    end)
end

local ROWS = { [4] = "UnitShikakeNarabikae4", [5] = "UnitShikakeNarabikae5", [6] = "UnitShikakeNarabikae6",
    [7] = "UnitShikakeNarabikae7" }
local SHELF_Y = -0.075

locks.swap = family("swap", "keys lift", function(self, o)
    local style, count = self.style, #answers.list(o.answer)
    local keys = o.keys or symbols.assortment(count)
    self.classes, self.parts_travel = answers.classes(ROWS, count, o), true
    self.solved = answers.from_zero(answers.each_once(answers.choices(o.answer, table.move(keys, 1, count, 1, {}))))
    self.start = answers.map(self.solved, function(_, slot) return slot - 1 end)
    self.cells, self.size = hardware.lay_out(count, {}, { 0.085, 0.18 })
    self.cell, self.offers = { 0.083, 0.18 }, { m_PickUpMoveValue = o.lift or not o.parts and 0.042 or nil }

    local function block(object)
        return { shape.box { size = { 0.07, 0.076, 0.04 }, on = { 0, 0, 0 }, bevel = 0.009, color = style.key },
            symbols.shape(keys[object + 1], { size = 0.048, at = { 0, 0.038, -0.02 } }) }
    end
    function self:body()
        return { hardware.socket(style, hardware.oblong(self.size[1], 0.16, 0.012), { 0, 0.004 }),
            shape.box { size = { self.size[1] + 0.014, 0.014, 0.06 }, at = { 0, SHELF_Y - 0.007, -0.03 },
                material = hardware.metal(style.trim) } }
    end
    function self:draw(slot, object)
        return { at = { self.cells[slot][1], SHELF_Y, -0.03 }, block(object) }
    end
    function self:enter()
        return { put_down(self), play.swap_into(buttons(self), self.solved) }
    end
    if o.parts then
        function self:reveal()
            return overlay.strip(answers.map(self.solved, function(object)
                return picture.of(o.parts[object + 1], { size = 164 })
            end))
        end
    end
end)

-- The board that the unit lays its pieces on.
local PIECE, MIDDLE, PIECE_Z = { 0.35248, 0.27747 }, { -0.0063, -0.02921 }, 0.01714

locks.picture = family("picture", "picture item laid", function(self, o)
    local count = 12
    -- The answer is always the whole picture, so the room gives the start in its place.
    self.start, self.solved = answers.numbers(o.start, 0, count), answers.map(answers.filled(count, 0),
        function(_, slot) return slot end)
    local missing = answers.map(self.solved, function(piece) return not slot_of(self.start, piece) end)
    local brought = slot_of(missing, true)
    if #answers.each_once(self.start) ~= count or not slot_of(self.start, 0) then
        fail "a picture starts with twelve slots, one of them empty (0)"
    end
    self.classes, self.opens_itself = { o.class or "UnitShikakePicturePuzzle3x4" }, true
    self.taps = answers.map(self.solved, function(slot)
        return ("OnButton%d%c"):format((slot + 3) // 4, ("a"):byte() + (slot - 1) % 4)
    end)
    self.cells, self.size = hardware.lay_out(count, { columns = 4 }, PIECE)
    self.cell, self.size = { PIECE[1] - 0.004, PIECE[2] - 0.004 }, { self.size[1] + 0.03, self.size[2] + 0.03 }
    self.holder = { at = { -MIDDLE[1], -MIDDLE[2], -0.008 - PIECE_Z } }
    self.offers = { m_StartParts = self.start, m_SetPartsNo = brought, m_SetItemNo = o.item, m_SetItemEventNo = o.laid }

    local function tile(piece)
        local crop = svg { size = { 140, 110 },
            svg.embed(o.picture, -140 * ((piece - 1) % 4), -110 * ((piece - 1) // 4), 560, 330) }
        local size = { PIECE[1] - 0.008, PIECE[2] - 0.008 }
        return { shape.box { size = { size[1], size[2], 0.012 }, color = self.style.key, bevel = 0.002 },
            shape.plane { picture = crop, size = size, at = { 0, 0, -0.007 } } }
    end
    -- A model for the item.
    self.piece = node { name = "Piece", tile(brought) }

    function self:body()
        return hardware.socket(self.style, hardware.oblong(self.size[1] - 0.02, self.size[2] - 0.02, 0.004))
    end
    -- The unit finds a part by the number of its piece, not by its slot.
    function self:draw(piece, standing)
        local slot = piece == standing and piece or slot_of(self.start, piece)
        local cell = self.cells[slot or piece]
        return { at = { cell[1] + MIDDLE[1], cell[2] + MIDDLE[2], PIECE_Z }, active = slot ~= nil, tile(piece) }
    end
    function self:enter()
        local lay = answers.map(buttons(self), function(button, slot)
            return play.when(play.entry(slot, 0), play.tap(button))
        end)
        return { put_down(self), play.unless(play.happened(o.laid), { play.hold(o.item), lay }),
            play.swap_into(buttons(self), self.solved) }
    end
end)

return locks
