/*
 * Builds tiny stages of four triangles each, whose material is chosen by number, so that drawing
 * one makes the driver compile what that material needs.
 */
#include "engine/draw/gpu/rehearsals.h"

#include <glm/gtc/matrix_transform.hpp>

namespace doors {
namespace {

struct Material {
    bool pictured = false, blended = false;
};

// A triangle that faces the camera. A driver may compile apart for pictures that repeat, and for sides that are powers
// of two.
MeshRef Triangle(Material material, int pictureSide, float uvReach) {
    // At z 2 the triangle lies between the near plane at 0.1 and the far one at 10, so it is not
    // culled.
    Mesh mesh{.indices = {0, 1, 2}, .boundsMin = {0, 0, 2}, .boundsMax = {1, 1, 2}};
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0)})
        mesh.vertices.push_back({Vec3(corner, 2), {0, 0, -1}, corner * uvReach, glm::u8vec4(255)});
    mesh.sections.push_back({.indexCount = 3, .blended = material.blended});
    if (material.pictured) {
        Bitmap black{pictureSide, pictureSide, std::vector<uint8_t>(4 * pictureSide * pictureSide)};
        mesh.sections[0].picture =
            std::make_shared<Picture>(Picture{"rehearsal", pictureSide, pictureSide, EncodePng(black)});
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

// The number runs from 0 to kRehearsalCount - 1; at() throws for any other.
Stage Rehearsal(int number) {
    constexpr std::array<Material, kRehearsalCount> kMaterials{
        {{}, {.pictured = true}, {.blended = true}, {.pictured = true, .blended = true}, {}}};
    Stage stage{.size = glm::ivec2(18, 30),
                .view = Mat4(1),
                .projection = glm::perspectiveLH_NO(1.f, 1.f, 0.1f, 10.f),
                .keyDirection = glm::normalize(Vec3(0, -1, 1))};
    // Side 4 is a power of two and 6 is not. A reach of 2 takes uv past 1, where a picture can
    // repeat.
    for (int pictureSide : {4, 6})
        for (float uvReach : {1, 2})
            stage.meshes.push_back(
                {Triangle(kMaterials.at(number), pictureSide, uvReach), {}, Mat4(1), kWhite, kBlack, true});
    return stage;
}

}  // namespace doors
