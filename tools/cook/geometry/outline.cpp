/*
 * Turns closed curves into clean loops or triangles with the GLU tessellator, and text into loops
 * with Pango and Cairo. Tessellate serves both Filled, which asks for boundaries, and Triangulate,
 * which asks for triangle corners. TextOutline sends its letter shapes through Filled, so they
 * come out wound like other outlines.
 */
#include "tools/cook/geometry/outline.h"

#include <GL/glu.h>
#include <pango/pangocairo.h>

#include <deque>

namespace doors {
namespace {

// Gives the boundary loops, or runs of triangle corners.
std::vector<Curve> Tessellate(const std::vector<Curve>& curves, FillRule rule, bool boundaryOnly) {
    // GLU keeps pointers to the points until the polygon ends. A deque does not move its elements
    // as it grows at the back, which a vector would.
    struct Work {
        std::deque<glm::dvec3> points;
        std::vector<Curve> runs;
    } work;
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tess = owner.get();
    // GLU takes plain function pointers, so the handlers capture nothing and receive the Work as
    // polygon data.
    auto on = [tess](GLenum event, auto* handler) {
        gluTessCallback(tess, event, reinterpret_cast<_GLUfuncptr>(handler));
    };
    on(
        GLU_TESS_BEGIN_DATA, +[](GLenum, Work* self) {
            self->runs.push_back({{}, true});
        });
    on(
        GLU_TESS_VERTEX_DATA, +[](glm::dvec3* point, Work* self) { self->runs.back().knots.push_back({*point}); });
    // Called where edges cross or points merge. The new point must outlive the call, so it joins
    // the others in the deque.
    on(
        GLU_TESS_COMBINE_DATA, +[](double* at, void**, float*, void** made, Work* self) {
            *made = &self->points.emplace_back(at[0], at[1], 0);
        });
    // Listening for edge flags turns strips and fans off.
    on(
        GLU_TESS_EDGE_FLAG, +[](GLboolean) {});

    // In the order of FillRule, whose value is the index.
    constexpr GLenum kRules[] = {GLU_TESS_WINDING_ODD, GLU_TESS_WINDING_NONZERO, GLU_TESS_WINDING_POSITIVE};
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, kRules[static_cast<int>(rule)]);
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, boundaryOnly);
    // Fixes which way is anticlockwise; left to itself, GLU picks a normal from the points and
    // could turn clockwise input over.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &work);
    for (const Curve& curve : curves) {
        gluTessBeginContour(tess);
        for (const Knot& knot : curve.knots) {
            glm::dvec3& point = work.points.emplace_back(knot.at.x, knot.at.y, 0);
            gluTessVertex(tess, &point.x, &point);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    return work.runs;
}

}  // namespace

Outline Filled(const std::vector<Curve>& curves, FillRule rule) {
    Outline outline;
    for (const Curve& loop : Tessellate(curves, rule, true))
        if (Curve tidy = Tidied(loop); tidy.knots.size() > 2) outline.push_back(std::move(tidy));
    return outline;
}

std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Holes run clockwise and cancel the winding of the solid around them, so Positive leaves them
    // empty. GLU's corners are anticlockwise, hence the swap of the last two.
    for (const Curve& run : Tessellate(outline, FillRule::Positive, false))
        for (size_t i = 0; i + 2 < run.knots.size(); i += 3)
            triangles.push_back({run.knots[i].at, run.knots[i + 2].at, run.knots[i + 1].at});
    return triangles;
}

Outline TextOutline(const std::string& text, const std::string& font, bool bold, float height) {
    // Laid out at one fixed size and scaled at the end, so the flattening tolerance stays in
    // proportion to the letters at any height.
    constexpr int kEm = 200;
    constexpr float kCapitalHeight = 0.714f * kEm;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.c_str());
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_cairo_layout_path(cairo, layout);
    cairo_set_tolerance(cairo, 0.6);
    cairo_path_t* path = cairo_copy_path_flat(cairo);

    std::vector<Curve> curves;
    Bounds bounds;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // A close carries no point to read. Cairo follows it with a move, which may leave a curve
        // of one knot that fills nothing.
        if (path->data[i].header.type == CAIRO_PATH_CLOSE_PATH) continue;
        if (path->data[i].header.type == CAIRO_PATH_MOVE_TO) curves.push_back({{}, true});
        // Cairo's y points down.
        Vec3 at(path->data[i + 1].point.x, -path->data[i + 1].point.y, 0);
        curves.back().knots.push_back({at});
        bounds.Add(at);
    }
    cairo_path_destroy(path);
    pango_font_description_free(description);
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    for (Curve& curve : curves)
        for (Knot& knot : curve.knots) knot.at = (knot.at - bounds.Center()) * (height / kCapitalHeight);
    // NonZero ignores direction, so neither the flip of y nor the way a font winds its letters
    // matters, and overlapping strokes merge.
    return Filled(curves, FillRule::NonZero);
}

}  // namespace doors
