#pragma once

#include <optional>
#include <span>

#include "rooms/r105/names.h"

namespace doors::r105 {

// One thing that a mouse wants: the event saved when it is given, and the item.
struct Wish {
    int event, item;
};

// The cook's ingredients and the garments, in the order in which their bubbles are asked for.
inline constexpr Wish kIngredients[] = {{kMilkGiven, kMilk}, {kEggGiven, kOpenedEgg}, {kDonutMixGiven, kDonutMix}};
inline constexpr Wish kGarments[] = {{kHatGiven, kHat}, {kGlovesGiven, kGloves}, {kBootsGiven, kBoots}};

// The wish that the bubble shows: the first not given that the player has found, else the first not given; none
// once `doneEvent` is set.
std::optional<Wish> WishShown(std::span<const Wish> wishes, int doneEvent);

// The wish whose item the player holds selected, if it has not been given.
std::optional<Wish> WishHeld(std::span<const Wish> wishes);

// Saves `doneEvent` when every wish has been given. The last giving saves it when its animation ends, so a player
// who leaves before then would otherwise find the mouse waiting for nothing.
bool CatchUpDone(std::span<const Wish> wishes, int doneEvent);

}  // namespace doors::r105
