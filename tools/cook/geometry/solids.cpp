/*
 * Builds solids mostly as grids, from functions that give a point and its normal for each column
 * and row. Those functions may let neighbouring points coincide, as at the poles of an ellipsoid
 * or the edges of a box without a bevel, because AddTriangle drops the collapsed triangles.
 * Extrude fills its ends by triangulation, and Faces fans out the polygons it is given.
 */
#include "tools/cook/geometry/solids.h"

namespace doors {

Geometry Box(Vec3 size, float bevel, float detail) {
    Vec3 half = size / 2.f;
    bevel = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}));
    // A ball cut into eighths, each moved out to its corner. With no bevel, the ball is a point.
    int steps = bevel <= 0.006f && detail <= 1 ? 1 : ArcSteps(bevel, kHalfTurn / 2, detail);
    // Each quarter has its own first and last column. Neighbouring quarters meet at the same angle
    // but at different corners, and the strip between them is a flat side.
    size_t quarter = steps + 1;
    auto pointAt = [&](size_t column, size_t row) {
        size_t side = column / quarter % 4, upper = row / quarter;
        // With two steps a quarter has three columns, so column 4 is halfway through side 1, at
        // 135 degrees.
        float around = (side + static_cast<float>(column % quarter) / steps) * kHalfTurn / 2;
        float up = (upper + static_cast<float>(row % quarter) / steps - 1) * kHalfTurn / 2;
        Vec3 normal(std::sin(around) * std::cos(up), std::sin(up), -std::cos(around) * std::cos(up));
        Vec3 corner(side < 2 ? 1 : -1, upper ? 1 : -1, side == 1 || side == 2 ? 1 : -1);
        return Geometry::Point{corner * (half - bevel) + normal * bevel, normal};
    };
    Geometry box;
    box.AddGrid(4 * quarter + 1, 2 * quarter, pointAt);
    // At the pole row each quarter shrinks to one point with a vertical normal, so one column from
    // each gives the four corners of the top.
    box.AddGrid(2, 2, [&](size_t x, size_t z) { return pointAt((x ? z : 3 - z) * quarter, 2 * quarter - 1); });
    box.AddGrid(2, 2, [&](size_t x, size_t z) { return pointAt((x ? 1 - z : 2 + z) * quarter, 0); });
    return box;
}

Geometry Ellipsoid(Vec3 size, float detail) {
    Vec3 half = size / 2.f;
    // Whole quarters put a point at the end of every axis.
    auto quarterSteps = [&](float radius) { return std::max(2, ArcSteps(radius, kHalfTurn / 2, detail)); };
    int columns = 4 * quarterSteps(std::max(half.x, half.z));
    int rows = 2 * quarterSteps(std::max(half.y, (half.x + half.y + half.z) / 3));
    Geometry ellipsoid;
    ellipsoid.AddGrid(columns + 1, rows + 1, [&](size_t column, size_t row) {
        float around = 2 * kHalfTurn * (column % columns) / columns, up = kHalfTurn * row / rows;
        Vec3 unit(std::sin(around) * std::sin(up), -std::cos(up), -std::cos(around) * std::sin(up));
        // Dividing by the half size tilts the normal towards the short axes, as the surface of a
        // stretched ball does; `unit` itself would be right for a ball alone.
        return Geometry::Point{unit * half, glm::normalize(unit / half)};
    });
    return ellipsoid;
}

Geometry Extrude(const Outline& outline, float depth, float bevel, float detail) {
    // Beyond half the depth, the front and back bevels would pass each other.
    bevel = std::clamp(bevel, 0.f, depth / 2);
    size_t steps = bevel == 0 ? 0 : bevel <= 0.003f && detail <= 1 ? 1 : ArcSteps(bevel, kHalfTurn / 2, detail);
    Geometry solid;
    Outline face;
    for (const Curve& curve : outline) {
        std::vector<RimPoint> rim = Rim(curve, 40);
        // The rows run from the front face's edge, over the side, to the back face's.
        solid.AddGrid(rim.size(), 2 * (steps + 1), [&](size_t column, size_t row) {
            // The rim is anticlockwise and the rows run from front to back, so it is read
            // backwards to make the columns run to the right from outside.
            const RimPoint& point = rim[rim.size() - 1 - column];
            float side = row > steps ? 1 : -1;
            // A quarter turn at the faces and zero along the side. With depth 1, bevel 0.1 and two
            // steps, the rows are at 90, 45, 0, 0, 45 and 90 degrees, and z goes from -0.5 to
            // -0.4, then from 0.4 to 0.5.
            float angle = steps ? kHalfTurn / 2 * (row > steps ? row - steps - 1 : steps - row) / steps : 0;
            return Geometry::Point{{point.at - point.miter * bevel * (1 - std::cos(angle)),
                                    side * (depth / 2 - bevel * (1 - std::sin(angle)))},
                                   {point.normal * std::cos(angle), side * std::sin(angle)}};
        });
        Curve inset{{}, true};
        // The same inset as the outermost rows, so the face meets the bevel.
        for (const RimPoint& point : rim) inset.knots.push_back({{point.at - point.miter * bevel, 0}});
        face.push_back(Tidied(inset));
    }
    for (const auto& [a, b, c] : Triangulate(face)) {
        auto on = [&](Vec2 at, float side) { return Geometry::Point{{at, side * depth / 2}, {0, 0, side}}; };
        // Clockwise in x and y is already right for the front; the back swaps two corners. At zero
        // depth the front alone remains.
        solid.AddTriangle(on(a, -1), on(b, -1), on(c, -1));
        if (depth > 0) solid.AddTriangle(on(a, 1), on(c, 1), on(b, 1));
    }
    return solid;
}

Geometry Sheet(Vec2 size, Vec2 repeats, float wrap, float lift, float detail) {
    // The width is measured along the arc: a width of 1 round a radius of 0.5 spans 2 radians.
    int columns = wrap > 0 ? 2 * ArcSteps(wrap, size.x / wrap, detail) : 1;
    Geometry sheet;
    sheet.AddGrid(columns + 1, 2, [&](size_t column, size_t row) {
        Vec2 share(static_cast<float>(column) / columns, row);
        Vec2 at = (share - 0.5f) * size, uv = Vec2(share.x, 1 - share.y) * repeats;
        if (wrap <= 0) return Geometry::Point{{at, -lift}, {0, 0, -1}, uv};
        Vec3 normal(std::sin(at.x / wrap), 0, -std::cos(at.x / wrap));
        return Geometry::Point{normal * (wrap + lift) + Vec3(0, at.y, 0), normal, uv};
    });
    return sheet;
}

Geometry Faces(const std::vector<std::vector<Vec3>>& faces) {
    Geometry solid;
    for (const auto& face : faces) {
        for (size_t i = 2; i < face.size(); ++i) {
            // Points outward when the corners run clockwise from outside. The fan starts at the
            // first corner, which suits convex faces.
            Vec3 normal = glm::cross(face[i - 1] - face[0], face[i] - face[0]);
            // Corners in one line have no normal, and normalizing zero would give NaN.
            if (glm::length(normal) == 0) continue;
            normal = glm::normalize(normal);
            solid.AddTriangle({face[0], normal}, {face[i - 1], normal}, {face[i], normal});
        }
    }
    return solid;
}

}  // namespace doors
