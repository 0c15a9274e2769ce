#pragma once

#include "engine/math.h"

namespace doors {

// A point of a throw from `start` to `end` whose top lies `height` above the straight line between them, at t = 0.5.
// The way along is clamped to the two ends; the rise is not, so a throw that runs on past t = 1 drops below its end.
inline Vec3 ArcPoint(Vec3 start, Vec3 end, float height, float t) {
    float along = std::clamp(t, 0.f, 1.f);
    Vec3 at = start + (end - start) * along;
    at.y += 4 * height * (t - t * t);
    return at;
}

}  // namespace doors
