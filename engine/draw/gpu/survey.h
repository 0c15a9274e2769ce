#pragma once

#include "engine/draw/bounds.h"
#include "engine/draw/display_list.h"

namespace doors {

// The tangents of half the view's width and height.
inline Vec2 Lens(const Stage& stage) { return 1.f / Vec2(stage.projection[0][0], stage.projection[1][1]); }

// Texels of a survey, from `first` to `last`, over which something opaque is painted after the stage.
struct Cover {
    glm::ivec2 first, last;
};

// A stage's survey, read back: how far off the solid surfaces are.
struct SurveyedDepths {
    // Bottom row first.
    std::vector<uint8_t> texels;
    glm::ivec2 size{0};

    // Infinite where there is no surface.
    float At(int x, int y) const;
    // Whether the box, in the camera's space, lies outside the view, or behind what was surveyed or under the covers.
    bool Hide(const Bounds& box, const Stage& stage, std::span<const Cover> covers = {}) const;
};

// Whether the two differ in nothing but meshes that cannot be seen, whose shadows may all the same fall in view.
bool DiffersOutOfSight(const Stage& surveyed, const SurveyedDepths& depths, const Stage& other,
                       std::span<const Cover> covers = {});

}  // namespace doors
