/*
 * Tells from a survey read back from the GPU whether meshes can be seen, and so whether two stages
 * differ only out of sight. DiffersOutOfSight puts each mesh without an equal in the other stage
 * through a frustum test, then through Hide, which compares the nearest depth of its box with the
 * surveyed texels.
 */
#include "engine/draw/gpu/survey.h"

#include "engine/draw/gpu/shaders.h"

namespace doors {

float SurveyedDepths::At(int x, int y) const {
    const uint8_t* texel = &texels[4 * (size_t{1} * y * size.x + x)];
    // Pack clamps codes of 1 and more to this byte, so surfaces that far off read as empty too.
    if (texel[2] == 255) return std::numeric_limits<float>::infinity();
    // With the shader's 16 and 7, bytes 111 and 143 give 0.43749, a depth of about 0.9999 for a
    // surface at 1.
    float code = (texel[2] + texel[3] / 255.f) / 255;
    return std::exp2(code * glsl::kDepthOctaves - glsl::kDepthOctavesBelowOne);
}

bool SurveyedDepths::Hide(const Bounds& box, const Stage& stage, std::span<const Cover> covers) const {
    // A surface must not hide itself through the rounding of its depth.
    constexpr float kSlack = 0.995f;
    if (!Frustum(stage.projection).Touches(box)) return true;
    // The division by depth below needs it positive, so a box that reaches the camera's plane
    // counts as visible.
    if (!(box.min.z > 0)) return false;
    auto texelOf = [&](Vec3 corner, float depth) {
        return (glm::clamp(Vec2(corner) / (depth * Lens(stage)), -1.f, 1.f) + 1.f) / 2.f * Vec2(size);
    };
    // A low edge left of centre reaches lowest at the near depth, one right of centre at the far
    // depth, so both are tried.
    glm::ivec2 first = glm::max(glm::ivec2(glm::min(texelOf(box.min, box.min.z), texelOf(box.min, box.max.z))) - 1, 0);
    glm::ivec2 last =
        glm::min(glm::ivec2(glm::max(texelOf(box.max, box.min.z), texelOf(box.max, box.max.z))) + 1, size - 1);
    auto covered = [&](glm::ivec2 from, glm::ivec2 to) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return glm::all(glm::lessThanEqual(cover.first, from)) && glm::all(glm::lessThanEqual(to, cover.last));
        });
    };
    if (covered(first, last)) return true;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (At(x, y) >= box.min.z * kSlack && !covered({x, y}, {x, y})) return false;
    return true;
}

bool DiffersOutOfSight(const Stage& surveyed, const SurveyedDepths& depths, const Stage& other,
                       std::span<const Cover> covers) {
    Stage setting = other;
    setting.meshes = surveyed.meshes;
    auto hidesItsOwn = [&](const Stage& one, const Stage& second) {
        return std::ranges::all_of(one.meshes, [&](const MeshDraw& draw) {
            if (std::ranges::find(second.meshes, draw) != second.meshes.end()) return true;
            Bounds own{draw.mesh->boundsMin, draw.mesh->boundsMax};
            // The surveyed view serves for both stages, as the comparison of settings has to pass
            // first.
            Mat4 toView = surveyed.view * draw.toWorld;
            // Its own box is tighter than an upright one, which may reach into the view from beside it.
            if (!Frustum(surveyed.projection * toView).Touches(own)) return true;
            return depths.Hide(own.Transformed(toView), surveyed, covers);
        });
    };
    // A moved mesh has no equal either way, so both its old and its new place must be hidden.
    return setting == surveyed && hidesItsOwn(surveyed, other) && hidesItsOwn(other, surveyed);
}

}  // namespace doors
