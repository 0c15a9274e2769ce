/*
 * Turns sparse knots into dense polylines, and curves into rim points with normals. Splined bends
 * smooth spans into cubic curves and WithRoundedCorners replaces corners with arcs; both build a
 * new curve with steps that depend on `detail`. Neighbours come from Curve::At, which wraps on a
 * closed curve and clamps on an open one. Neighbouring knots must lie apart, since directions come
 * from normalizing their difference; Tidied removes the doubles.
 */
#include "tools/cook/geometry/curve.h"

namespace doors {
namespace {

float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)); }

// Halves the corner, so that unevenly spaced knots make no loops.
Vec3 Heading(const Curve& curve, ptrdiff_t index) {
    Vec3 at = curve.At(index).at;
    Vec3 sum = glm::normalize(at - curve.At(index - 1).at) + glm::normalize(curve.At(index + 1).at - at);
    return glm::length(sum) > 1e-4f ? glm::normalize(sum) : Vec3(0);
}

// Reflects the heading in the chord, which must have length 1: (0.6, 0.8) about (1, 0) becomes
// (0.6, -0.8).
Vec3 Mirrored(Vec3 heading, Vec3 chord) { return 2 * glm::dot(heading, chord) * chord - heading; }

}  // namespace

const Knot& Curve::At(ptrdiff_t index) const {
    ptrdiff_t count = std::ssize(knots);
    return knots[closed ? (index + count) % count : std::clamp<ptrdiff_t>(index, 0, count - 1)];
}

// Positive for a counter-clockwise curve with y up: the unit square sums to 2 and gives 1. The
// last knot is joined to the first even on an open curve.
float Curve::Area() const {
    float twice = 0;
    for (size_t i = 0; i < knots.size(); ++i) twice += glm::cross(knots[i].at, knots[(i + 1) % knots.size()].at).z;
    return twice / 2;
}

Curve Tidied(Curve curve) {
    auto same = [](const Knot& a, const Knot& b) { return glm::distance(a.at, b.at) < 1e-6f; };
    curve.knots.erase(std::unique(curve.knots.begin(), curve.knots.end(), same), curve.knots.end());
    if (curve.knots.size() > 2 && same(curve.knots.front(), curve.knots.back())) {
        curve.knots.pop_back();
        curve.closed = true;
    }
    return curve;
}

Curve Splined(const Curve& curve, float detail) {
    Curve result{{}, curve.closed};
    size_t count = curve.knots.size();
    auto isCorner = [&](size_t i) { return curve.IsEnd(i) || curve.At(i).sharp; };
    for (size_t i = 0; i < count; ++i) {
        result.knots.push_back(curve.knots[i]);
        if (!curve.closed && i + 1 == count) break;
        Vec3 from = curve.At(i).at, to = curve.At(i + 1).at, chord = glm::normalize(to - from);
        if (isCorner(i) && isCorner(i + 1)) continue;
        // Toward a corner the span goes on as an arc.
        Vec3 leaving = isCorner(i) ? Mirrored(Heading(curve, i + 1), chord) : Heading(curve, i);
        Vec3 arriving = isCorner(i + 1) ? Mirrored(leaving, chord) : Heading(curve, i + 1);
        float length = glm::distance(from, to);
        // The reach at which a cubic follows an arc, as a share of the chord: 1/3 for a straight
        // span, about 0.39 for a quarter turn.
        float arcReach = 1 / (3 * std::pow(std::cos(AngleBetween(leaving, arriving) / 4), 2.f));
        auto reach = [&](ptrdiff_t knot, ptrdiff_t beyond) {
            // A short span beside a long one must not make the long one bulge.
            float other = glm::distance(curve.At(knot).at, curve.At(beyond).at);
            // Beside a span of 1, a span of 4 reaches as if it were 2. At an open end the other
            // length is 0 and the rule is skipped.
            return arcReach * (other > 0 && other < length ? std::sqrt(other * length) : length);
        };
        Vec3 a = from + leaving * reach(i, i - 1), b = to - arriving * reach(i + 1, i + 2);
        float turn = AngleBetween(a - from, b - a) + AngleBetween(b - a, to - b);
        int steps = turn < 0.02f ? 1 : ArcSteps(length / turn, turn * 1.3f, detail);
        for (int step = 1; step < steps; ++step) {
            float t = static_cast<float>(step) / steps, s = 1 - t;
            result.knots.push_back({s * s * s * from + 3 * s * t * (s * a + t * b) + t * t * t * to});
        }
    }
    return result;
}

Curve WithRoundedCorners(const Curve& curve, float detail) {
    Curve result{{}, curve.closed};
    for (ptrdiff_t i = 0; i < std::ssize(curve.knots); ++i) {
        const Knot &knot = curve.knots[i], &before = curve.At(i - 1), &after = curve.At(i + 1);
        float turn = AngleBetween(knot.at - before.at, after.at - knot.at);
        if (knot.round <= 0 || curve.IsEnd(i) || turn < 0.01f || turn > kHalfTurn - 0.01f) {
            result.knots.push_back(knot);
            continue;
        }
        auto room = [&](const Knot& other) { return glm::distance(knot.at, other.at) * (other.round > 0 ? 0.5f : 1); };
        // A right angle cuts off as much edge as its radius, since the tangent of 45 degrees is 1.
        // With `round` 3 and a rounded neighbour 4 away, each may use 2, so the radius shrinks to
        // 2.
        float cut = std::min({knot.round * std::tan(turn / 2), room(before), room(after)});
        float radius = cut / std::tan(turn / 2);
        Vec3 in = glm::normalize(knot.at - before.at), out = glm::normalize(after.at - knot.at);
        Vec3 inward = glm::normalize(out - in * glm::dot(in, out)), start = knot.at - in * cut;
        // Steps stay below the usual crease angle, so that the corner is shaded as round.
        int steps = std::max(ArcSteps(radius, turn, detail), static_cast<int>(turn / glm::radians(38.f)) + 1);
        for (int step = 0; step <= steps; ++step) {
            float angle = turn * step / steps;
            result.knots.push_back({start + radius * (in * std::sin(angle) + inward * (1 - std::cos(angle)))});
        }
    }
    // Neighbouring arcs may meet at one point on their shared edge, which Tidied makes a single
    // knot.
    return Tidied(result);
}

std::vector<RimPoint> Rim(const Curve& curve, float crease) {
    auto outward = [](Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); };
    std::vector<RimPoint> rim;
    for (ptrdiff_t i = 0; i < std::ssize(curve.knots); ++i) {
        Vec2 at = curve.knots[i].at, in = at - Vec2(curve.At(i - 1).at), out = Vec2(curve.At(i + 1).at) - at;
        if (curve.IsEnd(i)) in = out = in + out;
        Vec2 before = outward(in), after = outward(out);
        float cosine = glm::dot(before, after);
        // Moving along the miter by d shifts both edges by d: at a right angle its length is about
        // 1.41. The floor of 0.3 stops it from shooting far out at a hairpin.
        Vec2 miter = (before + after) / std::max(1 + cosine, 0.3f);
        if (curve.knots[i].sharp || cosine < std::cos(glm::radians(std::min(crease, 170.f)))) {
            rim.push_back({at, before, miter});
            rim.push_back({at, after, miter});
        } else {
            // Weighted by length, a flat face stays flat right up to its bevel.
            rim.push_back({at, glm::normalize(before * glm::length(in) + after * glm::length(out)), miter});
        }
    }
    // Where the seam is a corner, the first point carries the last edge's normal, so it also ends
    // the rim.
    if (curve.closed) rim.push_back(rim.front());
    return rim;
}

}  // namespace doors
