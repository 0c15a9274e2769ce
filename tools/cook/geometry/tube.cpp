#include "tools/cook/geometry/solids.h"

namespace doors {
namespace {

// One cross-section. Its normals lean along `ahead` by `lean` radians.
struct Ring {
    Vec3 center, ahead, side;
    float radius = 0, lean = 0;
};

// The radii are spread evenly from 0 to 1, and joined by a smooth curve.
float RadiusAt(const std::vector<float>& radii, float share) {
    int last = radii.size() - 1;
    if (last < 2) return glm::mix(radii.front(), radii.back(), share);
    int i = std::min(static_cast<int>(share * last), last - 1);
    float t = share * last - i, b = radii[i], c = radii[i + 1];
    float a = i > 0 ? radii[i - 1] : 2 * b - c, d = i + 1 < last ? radii[i + 2] : 2 * c - b;
    return std::max(0.f, b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
}

// Long straight spans need rings of their own for the radius to vary along them.
std::vector<Vec3> Centers(const Curve& path, size_t radii) {
    size_t spans = path.knots.size() - (path.closed ? 0 : 1);
    float length = 0;
    for (size_t i = 0; i < spans; ++i) length += glm::distance(path.At(i).at, path.At(i + 1).at);
    std::vector<Vec3> centers;
    for (size_t i = 0; i < spans; ++i) {
        Vec3 from = path.At(i).at, to = path.At(i + 1).at;
        int steps = radii > 2 ? std::ceil(glm::distance(from, to) / length * radii * 3) : 1;
        for (int step = 0; step < steps; ++step)
            centers.push_back(glm::mix(from, to, static_cast<float>(step) / steps));
    }
    centers.push_back(path.At(spans).at);
    return centers;
}

std::vector<Ring> Rings(const Curve& path, const std::vector<float>& radii) {
    std::vector<Vec3> centers = Centers(path, radii.size());
    size_t last = centers.size() - 1;
    std::vector<float> along{0};
    for (size_t i = 1; i <= last; ++i) along.push_back(along.back() + glm::distance(centers[i - 1], centers[i]));

    std::vector<Ring> rings;
    for (size_t i = 0; i <= last; ++i) {
        Vec3 before = centers[i > 0 ? i - 1 : path.closed ? last - 1 : 0];
        Vec3 after = centers[i < last ? i + 1 : path.closed ? 1 : last];
        Vec3 ahead = glm::normalize(after - before);
        // Each ring is the one before it turned as little as can be, so that the tube does not twist.
        Vec3 side = i > 0 ? glm::quat(rings.back().ahead, ahead) * rings.back().side
                          : glm::cross(ahead, std::abs(ahead.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
        float share = along[i] / along.back(), low = std::max(share - 0.01f, 0.f), high = std::min(share + 0.01f, 1.f);
        float lean = std::atan2(RadiusAt(radii, low) - RadiusAt(radii, high), (high - low) * along.back());
        rings.push_back({centers[i], ahead, glm::normalize(side), RadiusAt(radii, share), lean});
    }
    if (path.closed) {
        Vec3 from = rings.back().side, to = rings.front().side;
        float twist = std::atan2(glm::dot(glm::cross(from, to), rings.front().ahead), glm::dot(from, to));
        for (size_t i = 0; i < last; ++i)
            rings[i].side = glm::angleAxis(twist * along[i] / along.back(), rings[i].ahead) * rings[i].side;
        rings.back() = rings.front();
    }
    return rings;
}

// From the end ring out to the tip. `way` is 1 at the far end and -1 at the near one.
std::vector<Ring> Cap(const Ring& end, float way, bool round, float detail) {
    std::vector<Ring> rings;
    int steps = round ? std::max(2, ArcSteps(end.radius, kHalfTurn / 2, detail)) : 1;
    for (int step = round ? 1 : 0; step <= steps; ++step) {
        float angle = kHalfTurn / 2 * step / steps;
        Vec3 center = end.center + (round ? way * end.radius * std::sin(angle) : 0) * end.ahead;
        rings.push_back({center, end.ahead, end.side, step < steps ? end.radius * std::cos(angle) : 0,
                         way * (round ? angle : kHalfTurn / 2)});
    }
    return rings;
}

}  // namespace

Geometry Tube(const Curve& path, const std::vector<float>& radii, bool roundCaps, float detail) {
    std::vector<Ring> rings = Rings(path, radii);
    if (!path.closed) {
        std::vector<Ring> start = Cap(rings.front(), -1, roundCaps, detail),
                          end = Cap(rings.back(), 1, roundCaps, detail);
        rings.insert(rings.begin(), start.rbegin(), start.rend());
        rings.insert(rings.end(), end.begin(), end.end());
    }
    int sides = ArcSteps(std::ranges::max(radii), 2 * kHalfTurn, detail * 0.8f);
    Geometry tube;
    tube.AddGrid(sides + 1, rings.size(), [&](size_t column, size_t row) {
        const Ring& ring = rings[row];
        float angle = 2 * kHalfTurn * (column % sides) / sides;
        Vec3 out = ring.side * std::cos(angle) + glm::cross(ring.side, ring.ahead) * std::sin(angle);
        return Geometry::Point{ring.center + out * ring.radius,
                               out * std::cos(ring.lean) + ring.ahead * std::sin(ring.lean)};
    });
    return tube;
}

}  // namespace doors
