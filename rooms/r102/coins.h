#pragma once

#include "engine/math.h"

namespace doors::r102 {

inline constexpr int kCoinCount = 5, kCoinSpotCount = 12;

// Where a coin lies on the spot of the ring in the glass table, below "ShikakeCoinOki", as the content gives it.
Vec3 CoinSpotPos(int spot);

// The spots that must be covered, counted from 1.
inline constexpr std::array<int, kCoinCount> kWantedSpots{2, 5, 7, 11, 12};

}  // namespace doors::r102
