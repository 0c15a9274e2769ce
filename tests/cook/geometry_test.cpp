/*
 * Builds one solid per table row through the content language and judges its triangles by three
 * sums. The signed volume must match the formula in the table, the area vectors must cancel out,
 * and no corner normal may point against its triangle.
 */
#include "tools/cook/geometry/geometry.h"
#include "cook/cook_test.h"
#include "engine/draw/mesh_renderer.h"

namespace doors {
namespace {

constexpr float kPi = kHalfTurn;

// A closed surface has the same volume wherever it stands, and a positive one if it faces outward.
TEST_F(CookTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    // Expected volumes come from plain geometry. The cylinder from the origin to { 3, 0, 4 } is 5
    // long, hence 5 pi; with four sides its base is a square of diagonal 2 and area 2; the box
    // tapered to half is a frustum of (1 + 0.5 + 0.25) / 3 = 7/12.
    const std::pair<const char*, float> kSolids[] = {
        {"box { size = { 1, 2, 3 }, bevel = 0 }", 6},
        {"box { size = 1, bevel = 0.5 }", kPi / 6},
        {"box { size = { 1, 2, 3 }, scale = { -1, 1, 1 } }", 6},
        {"ellipsoid { size = { 1, 2, 3 } }", kPi},
        {"cylinder { radius = 1, from = { 0, 0, 0 }, to = { 3, 0, 4 } }", 5 * kPi},
        {"cylinder { radius = 1, height = 1, sides = 4 }", 2},
        {"cone { radius = 1, height = 3, sweep = 90 }", kPi / 4},
        {"capsule { radius = 1, height = 4 }", 2 * kPi + 4 * kPi / 3},
        {"torus { radius = 2, thickness = 1, sweep = 180 }", kPi * kPi / 2},
        {"lathe { profile = { { 1, 1 }, { 1, 0 } } }", kPi},
        {"lathe { profile = { { 0, -1 }, { 1, 0 }, { 0, 1 } }, smooth = true }", 4 * kPi / 3},
        {"extrude { outline = outline.rect(3, 2), holes = { outline.circle(0.5) }, depth = 1, bevel = 0.02 }",
         6 - kPi / 4},
        {"extrude { outline = 'M0 0h4v4H0zm1 2a1 1 0 1 0 2 0a1 1 0 1 0-2 0z', depth = 2 }", 32 - 2 * kPi},
        {"tube { path = { { 0, 0, 0 }, { 0, 3, 0 } }, radius = { 1, 0 }, caps = 'flat' }", kPi},
        {"tube { path = { { 0, 0, 0 }, { 0, 0, 2 } }, radius = 1 }", 2 * kPi + 4 * kPi / 3},
        {"tube { path = outline.circle(2), closed = true, radius = 0.5 }", kPi * kPi},
        {"box { size = { 2, 2, 1 }, puff = 0.9 }", 4 * (1 + 0.9f * 4 / 9)},
        {"box { size = 1, taper = 0.5 }", 7.f / 12},
        {"box { size = { 0.2, 3, 1 }, bend = -120 }", 0.6f},
    };
    for (auto [solid, expected] : kSolids) {
        SCOPED_TRACE(solid);
        MeshRef mesh = Build(fmt::format("return node {{ shape.{} }}", solid))->Get<MeshRenderer>()->mesh;
        double volume = 0;
        glm::dvec3 facing(0);
        int normalsInward = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            auto corner = [&](size_t which) { return mesh->vertices[mesh->indices[i + which]]; };
            // Its length is twice the triangle's area, and its direction is the side that the
            // order of the corners makes the front.
            Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Signed volume of the tetrahedron between the triangle and the origin; what lies
            // outside the solid cancels in the sum.
            volume += glm::dot(corner(0).position, area) / 6;
            facing += area;
            // A triangle without area gives 0 here, which the small tolerance lets pass.
            for (size_t which : {0, 1, 2}) normalsInward += glm::dot(corner(which).normal, area) < -1e-6f;
        }
        // Flat facets only approximate a round surface, hence the 3 per cent.
        EXPECT_NEAR(volume, expected, expected * 0.03);
        EXPECT_LT(glm::length(facing), 1e-4);
        EXPECT_EQ(normalsInward, 0);
    }
}

}  // namespace
}  // namespace doors
