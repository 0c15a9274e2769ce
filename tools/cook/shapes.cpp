/*
 * Turns a JSON recipe into a finished mesh. BuildShape makes one solid according to the recipe's
 * "form", then applies the uv shift, puff, taper and bend in that order, welds the points and
 * refuses a mesh with numbers that are not finite. Curves go through ToCurve to be converted and
 * tidied, and are splined or given round corners before a solid is made of them. Nothing is kept
 * between calls, and a bad recipe ends in an exception, thrown here or by the JSON library.
 */
#include "tools/cook/shapes.h"

#include "tools/cook/geometry/deform.h"
#include "tools/cook/geometry/solids.h"

namespace doors {
namespace {

Curve ShapedCurve(const Data& recipe, const Data& knots, bool closed, float detail) {
    Curve curve = ToCurve(knots, closed);
    // Counted after ToCurve has tidied the knots, so a recipe with two knots can still fail here.
    if (curve.knots.size() < 2) throw std::runtime_error("a curve needs at least two different points");
    return recipe.value("smooth", false) ? Splined(curve, detail) : WithRoundedCorners(curve, detail);
}

Outline Region(const Data& recipe, const Data& curves, float detail) {
    std::vector<Curve> shaped;
    for (const Data& knots : curves) shaped.push_back(ShapedCurve(recipe, knots, true, detail));
    // Even-odd lets nested curves alternate: inside one is solid, inside two is a hole, inside
    // three is solid again.
    return Filled(shaped, FillRule::EvenOdd);
}

Geometry BuildExtrusion(const Data& recipe, float detail) {
    Outline outline = Region(recipe, recipe.at("outline"), detail);
    for (const Data& hole : recipe.at("holes")) {
        for (Curve& curve : Region(recipe, hole, detail)) {
            // Reversed, a hole counts against the outline: 1 - 1 = 0 is not positive, so nothing
            // is filled there. Where two holes overlap the sum is -1, which stays empty too;
            // even-odd would fill it again.
            curve.Reverse();
            outline.push_back(curve);
        }
    }
    return Extrude(Filled(outline, FillRule::Positive), recipe.at("depth"), recipe.at("bevel"), detail);
}

Geometry BuildFaces(const Data& recipe) {
    std::vector<std::vector<Vec3>> faces;
    for (const Data& face : recipe.at("faces"))
        std::ranges::transform(face, back_inserter(faces.emplace_back()), ToVec3);
    return Faces(faces);
}

Geometry BuildSolid(const Data& recipe, float detail) {
    auto at = [&](const char* option) -> const Data& { return recipe.at(option); };
    LatheOptions turning{recipe.value("crease", 40.f), recipe.value("sweep", 360.f), recipe.value("sides", 0)};
    const Data& form = at("form");
    if (form == "box") return Box(ToVec3(at("size")), at("bevel"), detail);
    if (form == "ellipsoid") return Ellipsoid(ToVec3(at("size")), detail);
    if (form == "lathe") return Lathe(ShapedCurve(recipe, at("profile"), false, detail), turning, detail);
    if (form == "capsule") return Lathe(CapsuleProfile(at("radius"), at("top"), at("length"), detail), turning, detail);
    if (form == "torus") return Lathe(TorusProfile(at("radius"), at("thickness"), detail), turning, detail);
    if (form == "extrude") return BuildExtrusion(recipe, detail);
    if (form == "text")
        return Extrude(TextOutline(at("text"), at("font"), at("bold"), at("height")), at("depth"), at("bevel"), detail);
    if (form == "tube")
        return Tube(ShapedCurve(recipe, at("path"), at("closed"), detail), at("radii"), at("caps") == "round", detail);
    if (form == "sheet") return Sheet(ToVec2(at("size")), ToVec2(at("repeats")), at("wrap"), at("lift"), detail);
    // A form that matches no name above must bring "faces", or the lookup throws.
    return BuildFaces(recipe);
}

}  // namespace

Geometry BuildShape(const Data& recipe, float detail) {
    Geometry geometry = BuildSolid(recipe, detail);
    if (geometry.indices.empty()) throw std::runtime_error("the shape has no surface");
    if (recipe.contains("shift"))
        for (auto& point : geometry.points) point.uv += ToVec2(recipe["shift"]);
    if (recipe.contains("puff")) Puff(geometry, recipe["puff"], detail);
    if (recipe.contains("taper")) Taper(geometry, ToVec2(recipe["taper"]));
    if (recipe.contains("bend")) Bend(geometry, recipe["bend"][0], recipe["bend"][1], recipe["bend"][2], detail);
    geometry.Weld();
    // The dot product tests six numbers at once, since one NaN or infinity among them makes it NaN
    // or infinite. It runs last, to see what the deformations and the weld have left.
    for (const auto& point : geometry.points)
        if (!std::isfinite(glm::dot(point.position, point.normal)))
            throw std::runtime_error("the shape folds back on itself, or is flat where it needs a thickness");
    return geometry;
}

Vec2 ToVec2(const Data& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

Vec3 ToVec3(const Data& triple) { return {ToVec2(triple), triple.at(2).get<float>()}; }

Data ToData(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

Curve ToCurve(const Data& knots, bool closed) {
    Curve curve{{}, closed};
    // ToVec3 ignores what follows the third number, so it can take the whole knot. [1, 2, 0, -1]
    // becomes a sharp knot at (1, 2, 0); a `round` of 0 is not sharp.
    for (const Data& knot : knots) curve.knots.push_back({ToVec3(knot), knot.at(3), knot.at(3) < 0});
    return Tidied(curve);
}

Data ToData(const Curve& curve) {
    // Made an array at once, so that a curve without knots gives [] and not null.
    Data points = Data::array();
    for (const Knot& knot : curve.knots) points.push_back({knot.at.x, knot.at.y});
    return points;
}

}  // namespace doors
