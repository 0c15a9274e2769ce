#pragma once

#include "engine/draw/display_list.h"

namespace doors {

// Where the shadow map lies.
struct ShadowFit {
    // From the world. The map is 0 to 1 across; z runs along the light, at the same scale, from 0 to `depth`.
    Mat4 toLight{1};
    float depth = 1;

    Mat4 ToClip() const;
};

// Fits the map to the surfaces that the survey saw, so that its texels are as fine as the view is close.
ShadowFit FitShadow(const Stage& stage, std::span<const uint8_t> survey, glm::ivec2 surveySize, int mapSize);

// The tangents of half the view's width and height.
inline Vec2 Lens(const Stage& stage) { return 1.f / Vec2(stage.projection[0][0], stage.projection[1][1]); }

}  // namespace doors
