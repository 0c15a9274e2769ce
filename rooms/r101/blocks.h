#pragma once

#include <array>
#include <optional>

#include "core/state/const.h"
#include "engine/math.h"
#include "rooms/r101/names.h"

// The toy blocks: four that the player finds and puts in the slots of a shelf, and a yellow one that is always there.
namespace doors::r101 {

using Colour = Const::TsumikiPos;

inline constexpr int kBlockSlotCount = 4;
// A colour for each slot, from the left.
using BlockSlots = std::array<int, kBlockSlotCount>;
inline constexpr BlockSlots kEmptySlots{Colour::NASHI, Colour::NASHI, Colour::NASHI, Colour::NASHI};
inline constexpr BlockSlots kSolvedSlots{Colour::CHA, Colour::PINK, Colour::BLUE, Colour::GREEN};

// Nothing, unless the text is four digits and each is an empty slot or a block that no other slot holds.
std::optional<BlockSlots> ParseSlots(std::string_view text);

// Where the slot holds its block, as the shelf has it.
Vec3 SlotPos(int slot);
// Below the room controller.
std::string BlockPath(int colour);

}  // namespace doors::r101
