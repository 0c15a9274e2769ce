#pragma once

#include "engine/draw/gpu/survey.h"

namespace doors {

// Where the shadow map lies.
struct ShadowFit {
    // From the world. The map is 0 to 1 across; z runs along the light, at the same scale, from 0 to `depth`.
    Mat4 toLight{1};
    float depth = 1;

    Mat4 ToClip() const;
};

// Fits the map to the surfaces that the survey saw, so that its texels are as fine as the view is close.
ShadowFit FitShadow(const Stage& stage, const SurveyedDepths& depths, int mapSize);

}  // namespace doors
