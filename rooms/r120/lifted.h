#pragma once

#include "core/common/pose.h"

// Where the clues that are lifted to be read stand once lifted, in the spaces of their rigs: the room and its hint
// pages show them in the same place.
namespace doors::r120 {

// The coffee cup, raised and set aside from the sticker under it.
inline const Vec3 kCupLiftedAt{5.15257f, 1.482f, -4.479959f};
// The playing card, held up in the middle of the bench's view with its sticker towards the player.
inline const Vec3 kCardLiftedAt{9.278f, 3.554f, 0.024f}, kCardLiftedTurn{135, 180, 0};

}  // namespace doors::r120
