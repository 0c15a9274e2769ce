#pragma once

#include <array>

#include "core/common/pose.h"

// Where things stand that more than one part of the room moves: the gimmick, the rebuild from a save, a hint page.
// All are relative to the parent, and the scene is modelled round them.
namespace doors::r101 {

inline const Vec3 kFront{0};

inline const Vec3 kBirdFace{0, -120, 0}, kArrowFace{0, 120, 0};
inline const Vec3 kSliderOnBear{4.413531f, 1.0873f, -2.429413f}, kSliderOnMovedBear{5.0153f, 1.0873f, -2.429413f};

inline constexpr std::string_view kBookPath = "r101_book";
inline const Pose kBookAtRest = At({-3.524f, 0.194822f, 1.451f}, {0, 56.38f, 0});
inline const Pose kBookLifted = At({-1.155f, 1.446f, 2.747f}, {44.389f, 72.83401f, -7.775f});
inline const Pose kBookOnEdge = At({-0.721f, 1.6f, 2.984f}, {77.932f, 62.072f, -87.639f});

// The four stars that slide up a sloping board. The third of its five is fixed.
inline constexpr int kStarCount = 4, kStarHeightCount = 5;
inline constexpr std::array<int, kStarCount> kSolvedStarHeights{1, 3, 4, 2};
inline const std::vector<std::string> kStarPaths{
    "ShikakeTakasaObj/r101_shikake_takasa_star1", "ShikakeTakasaObj/r101_shikake_takasa_star2",
    "ShikakeTakasaObj/r101_shikake_takasa_star4", "ShikakeTakasaObj/r101_shikake_takasa_star5"};

inline Vec3 StarPos(int star, int height) {
    constexpr std::array<float, kStarCount> x{-3.993025f, -4.087038f, -4.275663f, -4.370275f};
    constexpr std::array<float, kStarHeightCount> y{1.9478f, 1.9934f, 2.039871f, 2.0865f, 2.133f};
    constexpr std::array<float, kStarHeightCount> z{-2.7827f, -2.8293f, -2.875412f, -2.9223f, -2.9673f};
    return {x.at(star), y.at(height), z.at(height)};
}
inline Vec3 SolvedStarPos(int star) { return StarPos(star, kSolvedStarHeights.at(star)); }

}  // namespace doors::r101
