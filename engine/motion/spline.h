#pragma once

#include "engine/math.h"

namespace doors {

// The Catmull-Rom curve from `from` to `to`, shaped by their neighbours.
inline Vec3 SplinePoint(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    Vec3 out = (to - before) * 0.5f, in = (after - from) * 0.5f, span = to - from;
    return from + t * (out + t * (3.f * span - 2.f * out - in + t * (out + in - 2.f * span)));
}

}  // namespace doors
