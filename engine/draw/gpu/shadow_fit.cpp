#include "engine/draw/gpu/shadow_fit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace doors {
namespace {

constexpr int kStride = 4;
// Scenery this many times further off than most of the view, such as a sky in a window, goes without shadows.
constexpr float kFarScenery = 4;
// The map fades out at its edges, which must lie outside the view.
constexpr float kMargin = 1.12f;

// In the camera's space.
std::vector<Vec3> SeenPoints(const Stage& stage, const SurveyedDepths& depths) {
    std::vector<Vec3> points;
    for (int y = 0; y < depths.size.y; y += kStride) {
        for (int x = 0; x < depths.size.x; x += kStride) {
            Vec2 across = ((Vec2(x, y) + 0.5f) / Vec2(depths.size) * 2.f - 1.f) * Lens(stage);
            if (float depth = depths.At(x, y); !std::isinf(depth)) points.push_back(Vec3(across, 1) * depth);
        }
    }
    return points;
}

}  // namespace

Mat4 ShadowFit::ToClip() const { return glm::scale(glm::translate(Mat4(1), Vec3(-1)), {2, 2, 2 / depth}) * toLight; }

ShadowFit FitShadow(const Stage& stage, const SurveyedDepths& depths, int mapSize) {
    std::vector<Vec3> points = SeenPoints(stage, depths);
    if (points.empty()) return {};
    auto middle = points.begin() + points.size() / 2;
    std::ranges::nth_element(points, middle, {}, [](Vec3 point) { return point.z; });

    Vec3 up = std::abs(stage.keyDirection.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    Mat4 alongLight = glm::lookAtLH(Vec3(0), stage.keyDirection, up), fromView = alongLight * glm::inverse(stage.view);
    Bounds seen;
    for (Vec3 point : points)
        if (point.z <= middle->z * kFarScenery) seen.Add(fromView * glm::vec4(point, 1));

    // Size and place go in steps, so that shadows keep still while things move in the view.
    float width = std::max({seen.Size().x, seen.Size().y, middle->z * 0.05f}) * kMargin;
    width = std::exp2(std::ceil(4 * std::log2(width)) / 4);
    float texel = width / static_cast<float>(mapSize);
    Vec2 corner = glm::round((Vec2(seen.Center()) - width / 2) / texel) * texel;

    float nearest = seen.min.z, farthest = seen.max.z + width;
    for (const MeshDraw& draw : stage.meshes) {
        Bounds own{draw.mesh->boundsMin, draw.mesh->boundsMax};
        if (draw.castsShadow) nearest = std::min(nearest, own.Transformed(alongLight * draw.toWorld).min.z);
    }
    return {glm::translate(glm::scale(Mat4(1), Vec3(1 / width)), -Vec3(corner, nearest)) * alongLight,
            (farthest - nearest) / width};
}

}  // namespace doors
