#pragma once

#include <array>

#include "core/common/pose.h"

// Where things stand that more than one part of the room moves: the gimmick, the rebuild from a save, a hint page.
// All are relative to the parent, and the scene is modelled round them.
namespace doors::r101 {

inline const Vec3 kFront{0};

inline constexpr std::string_view kBookPath = "r101_book";

// The four stars that slide up a sloping board. The third of its five is fixed.
inline constexpr int kStarCount = 4, kStarHeightCount = 5;
inline const std::vector<std::string> kStarPaths{
    "ShikakeTakasaObj/r101_shikake_takasa_star1", "ShikakeTakasaObj/r101_shikake_takasa_star2",
    "ShikakeTakasaObj/r101_shikake_takasa_star4", "ShikakeTakasaObj/r101_shikake_takasa_star5"};

}  // namespace doors::r101
