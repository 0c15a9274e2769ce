/*
 * Paints panels, finished stages, sprites and wipes as quads in screen pixels. The Paint methods
 * queue corners in m_Corners under one Batch of program, texture and clip; Open flushes the queue
 * when the batch changes, and Flush draws it. Begin has to come first, as it sets the screen size
 * and the GL state that the rest rely on. Uniforms outside the batch do not make Open flush, so
 * the methods that set them flush by themselves.
 */
#include "engine/draw/gpu/flat_painter.h"

#include "engine/draw/gpu/shaders.h"

namespace doors {
namespace {

// How deep a sprite reaches into a surface before it is gone, in sprite sizes.
constexpr float kSpriteSoftness = 0.3f;
// How far the filtering of a picture that shows smaller than it is may carry its clear texels, in pixels.
constexpr float kFilterReach = 4;

// A line at which a panel is cut into quads. Places count from the panel's left or top, as shares of its size.
struct Cut {
    float place, uv, alpha = 1;
};

// Gives four cuts for a picture with a border, hence nine quads with corners that do not stretch;
// two for a plain upright panel; and four for a slanted one, whose outer strips are its soft
// edges.
std::vector<Cut> Cuts(const Panel& panel, int axis, bool upright) {
    if (panel.picture && panel.picture->border > 0) {
        const Picture& picture = *panel.picture;
        // Corners that have no room shrink alike both ways, and stay round.
        float border = std::min({picture.border * picture.unit, panel.size.x / 2, panel.size.y / 2});
        // A border of 16 texels at unit 1, in a picture 64 wide on a panel 200 wide, puts the cut
        // at place 0.08 and uv 0.25.
        float place = border / panel.size[axis];
        float uv = std::min(picture.border / static_cast<float>(axis == 0 ? picture.width : picture.height), 0.5f);
        return {{0, 0}, {place, uv}, {1 - place, 1 - uv}, {1, 1}};
    }
    if (upright) return {{0, 0}, {1, 1}};
    // The screen is not multisampled, so a slanted edge fades over one pixel.
    float half = std::min(0.5f / (panel.size[axis] * glm::length(Vec2(panel.toPixels[axis]))), 0.5f);
    return {{-half, -half, 0}, {half, half}, {1 - half, 1 - half}, {1 + half, 1 + half, 0}};
}

// Only the slanting terms count, so a panel that is mirrored or turned by 180 degrees is upright
// too.
bool IsUpright(const Panel& panel) { return std::abs(panel.toPixels[0].y) + std::abs(panel.toPixels[1].x) < 1e-4f; }

Detail DetailOf(const Panel& panel) {
    if (!panel.picture || panel.picture->border > 0) return Detail::Full;
    Vec2 pixels = panel.size * Vec2(glm::length(Vec2(panel.toPixels[0])), glm::length(Vec2(panel.toPixels[1])));
    // The axis that shrinks least decides: a 512 by 512 picture on 256 by 128 pixels has ratios of
    // 2 and 4, and 2 is passed on so that neither axis blurs.
    return DetailFor(std::min(panel.picture->width / pixels.x, panel.picture->height / pixels.y));
}

}  // namespace

using namespace glsl;

FlatPainter::FlatPainter(AssetCache& assets, DrawStats& stats)
    : m_Assets(assets),
      m_Stats(stats),
      m_PanelProgram({kFlatVertex}, {kPanelFragment}),
      m_GradedStageProgram({kFlatVertex}, {kGradeCode, kGradedStageFragment}),
      m_SpriteProgram({kFlatVertex}, {kDepthCode, kGradeCode, kSpriteFragment}),
      m_WipeProgram({kFlatVertex}, {kWipeFragment}) {
    // All the programs share kFlatVertex, so one layout of attributes serves them all.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, pixel));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, depth));
}

void FlatPainter::Begin(GLuint framebuffer, glm::ivec2 size) {
    m_Screen = size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // All clipping here is done by scissor, so every draw or clear must set its own box first.
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

void FlatPainter::Fill(const Rect& pixels, Color color) {
    // Quads already queued belong beneath the fill and would otherwise be drawn over it.
    Flush();
    Clip(pixels);
    glm::vec4 value = gl::Premultiplied(color);
    glClearColor(value.r, value.g, value.b, value.a);
    // A clear obeys the scissor box but not blending, so it replaces what was there, alpha
    // included.
    glClear(GL_COLOR_BUFFER_BIT);
}

void FlatPainter::Foresee(const Panel& panel) { m_Assets.Foresee(panel.picture, DetailOf(panel)); }

void FlatPainter::Paint(const Panel& panel) {
    Open({&m_PanelProgram, panel.text ? m_Assets.Get(*panel.text) : m_Assets.Get(panel.picture, DetailOf(panel)),
          panel.clip});

    bool upright = IsUpright(panel);
    auto pixelAt = [&](float x, float y) {
        // Places run down from the top left while the panel's units run up from its centre: place
        // (0, 0) is (-width / 2, height / 2).
        return Vec2(panel.toPixels * Vec3(Vec2(x - 0.5f, 0.5f - y) * panel.size, 1));
    };
    // Letters are sharpest when their pixels fall on the screen's.
    Vec2 nudge = panel.text && upright ? glm::round(pixelAt(0, 0)) - pixelAt(0, 0) : Vec2(0);
    // The colour is premultiplied, so scaling all four channels fades it evenly. Where two soft
    // edges meet, both alphas apply.
    auto corner = [&](Cut x, Cut y) {
        return Corner{
            pixelAt(x.place, y.place) + nudge, {x.uv, y.uv}, gl::Premultiplied(panel.color) * x.alpha * y.alpha};
    };
    std::vector<Cut> xs = Cuts(panel, 0, upright), ys = Cuts(panel, 1, upright);
    for (size_t y = 1; y < ys.size(); ++y)
        for (size_t x = 1; x < xs.size(); ++x)
            AddQuad(corner(xs[x - 1], ys[y - 1]), corner(xs[x], ys[y - 1]), corner(xs[x - 1], ys[y]),
                    corner(xs[x], ys[y]));
}

// Gives the pixels that the panel is sure to hide, erring on the small side, and nothing in case
// of doubt. Texts, tints that are not opaque and slanted panels never count.
std::optional<Rect> FlatPainter::Covers(const Panel& panel) const {
    if (panel.text || panel.color.a < 1 || !IsUpright(panel)) return {};
    // In the panel's units, from each edge.
    Vec2 inset(0);
    if (const Picture* picture = panel.picture.get()) {
        std::optional<float> clearEdge = m_Assets.OpaqueInset(panel.picture);
        if (!clearEdge || picture->width <= 0 || picture->height <= 0) return {};
        // Where the picture's edges are drawn. As in Cuts, a border keeps its size.
        Vec2 unitsPerTexel = panel.size / Vec2(picture->width, picture->height);
        if (picture->border > 0)
            unitsPerTexel =
                Vec2(std::min({picture->border * picture->unit, panel.size.x / 2, panel.size.y / 2}) / picture->border);
        Vec2 pixelsPerTexel = unitsPerTexel * Vec2(std::abs(panel.toPixels[0].x), std::abs(panel.toPixels[1].y));
        // Filtering carries the clear texels one further, and a few pixels more where the picture shows smaller.
        float texels = *clearEdge + 1 + kFilterReach / std::min(pixelsPerTexel.x, pixelsPerTexel.y);
        // Beyond the border the picture stretches at another scale, so a measure in border texels
        // no longer holds there.
        if (picture->border > 0 && texels > picture->border) return {};
        inset = texels * unitsPerTexel;
    }
    Vec2 half = panel.size / 2.f - inset;
    if (glm::any(glm::lessThanEqual(half, Vec2(0)))) return {};
    // Opposite corners, which a mirrored panel may swap; the min and abs below put them in order.
    Vec2 a(panel.toPixels * Vec3(-half.x, half.y, 1)), b(panel.toPixels * Vec3(half.x, -half.y, 1));
    Rect covered = Rect{glm::min(a, b), glm::abs(b - a)}.Intersect(panel.clip);
    return covered.IsEmpty() ? std::nullopt : std::optional(covered);
}

void FlatPainter::PaintStage(const Rect& viewport, GLuint picture, const std::optional<Grade>& grade) {
    if (!grade) {
        Open({&m_PanelProgram, picture, viewport});
    } else {
        Flush();
        Open({&m_GradedStageProgram, picture, viewport});
        m_GradedStageProgram.Use();
        m_GradedStageProgram.Set("grade", Vec2(grade->saturation, grade->brightness));
    }
    // The v axis is flipped because a picture that GL has drawn starts with its bottom row.
    AddRect(viewport, {0, 1}, {1, 0}, kWhite);
    // The next batch may share this one's program and picture, but not its grade.
    if (grade) Flush();
}

void FlatPainter::Paint(const Sprites& sprites, const CameraPass& pass, GLuint survey) {
    // The grade and viewport set below take effect at once, and would reach sprites still queued
    // under an equal batch.
    Flush();
    Open({&m_SpriteProgram, m_Assets.Get(sprites.picture), pass.viewport});
    m_SpriteProgram.Use();
    m_SpriteProgram.SetTexture("survey", 1, survey);
    m_SpriteProgram.Set("viewport", FromBottom(pass.viewport));
    m_SpriteProgram.Set("softDot", sprites.picture ? 0.f : 1.f);
    Grade grade = pass.grade.value_or(Grade{});
    m_SpriteProgram.Set("grade", Vec2(grade.saturation, grade.brightness));

    const Stage& stage = pass.stage;
    float aspect = sprites.picture ? 1.f * sprites.picture->width / std::max(sprites.picture->height, 1) : 1;
    for (const ParticleSystem::Shown& one : sprites.particles) {
        Vec3 center = stage.view * glm::vec4(one.position, 1);
        // At or behind the eye the division by clip.w would fail or mirror the sprite.
        if (center.z <= 0) continue;
        glm::vec4 color = gl::Premultiplied(one.color);
        // With premultiplied colours, an alpha of 0 hides nothing behind the sprite, so its colour
        // is only added.
        if (sprites.additive) color.a = 0;
        Quat turn = FromEuler({0, 0, one.angle});
        auto corner = [&](float u, float v) {
            // The quad is laid out in view space and so faces the camera. Its height is the
            // particle's size, and its width follows the picture's aspect.
            Vec3 point = center + turn * Vec3((u - 0.5f) * aspect, 0.5f - v, 0) * one.size;
            glm::vec4 clip = stage.projection * glm::vec4(point, 1);
            Vec2 pixel = pass.viewport.Center() + Vec2(clip.x, -clip.y) / clip.w * pass.viewport.size * 0.5f;
            // All four corners carry the centre's depth, so the sprite fades as a whole plane: one
            // of size 2 softens over 0.6.
            return Corner{pixel, {u, v}, color, {center.z, one.size * kSpriteSoftness}};
        };
        AddQuad(corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1));
    }
}

void FlatPainter::Paint(const Wipe& wipe, const Rect& viewport) {
    Flush();
    Open({&m_WipeProgram, 0, viewport});
    m_WipeProgram.Use();
    m_WipeProgram.Set("open", 1 - wipe.covered);
    // Half the diagonal has length 1 here, so the uv is 0 at the centre and reaches length 1 in
    // the corners at any aspect: 1600 by 900 gives about (0.87, 0.49).
    Vec2 corner = glm::normalize(viewport.size);
    AddRect(viewport, -corner, corner, wipe.color);
}

void FlatPainter::Open(const Batch& batch) {
    // Must come before the new batch is stored, since Flush draws with the one in m_Batch.
    if (batch != m_Batch) Flush();
    m_Batch = batch;
}

// Takes top left, top right, bottom left, bottom right, and makes two triangles that share the
// diagonal from b to c.
void FlatPainter::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    m_Corners.insert(m_Corners.end(), {a, b, c, c, b, d});
}

void FlatPainter::AddRect(const Rect& pixels, Vec2 topLeftUv, Vec2 bottomRightUv, Color color) {
    auto corner = [&](Vec2 share) {
        return Corner{pixels.min + pixels.size * share, glm::mix(topLeftUv, bottomRightUv, share),
                      gl::Premultiplied(color)};
    };
    AddQuad(corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1}));
}

void FlatPainter::Flush() {
    // With nothing queued this does nothing, so callers may flush freely.
    if (m_Corners.empty()) return;
    m_Batch.program->Use();
    m_Batch.program->Set("screen", m_Screen);
    m_Batch.program->SetTexture("picture", 0, m_Batch.texture);
    // A mesh may have left the same picture repeating.
    if (m_Batch.texture) gl::SetWrap(GL_CLAMP_TO_EDGE);
    Clip(m_Batch.clip);
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(m_Corners).size_bytes(), m_Corners.data(), GL_STREAM_DRAW);
    int count = static_cast<int>(m_Corners.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++m_Stats.drawCalls;
    m_Stats.triangles += count / 3;
    m_Corners.clear();
}

// GL counts rows from the bottom: on a screen 1080 high, a rectangle from 100 to 300 starts at
// 780.
glm::vec4 FlatPainter::FromBottom(const Rect& pixels) const {
    return {pixels.min.x, m_Screen.y - pixels.Max().y, pixels.size};
}

void FlatPainter::Clip(const Rect& pixels) const {
    // Cuts off what hangs over the screen. The conversion to integers drops fractions, which costs
    // nothing for viewports and clips that were rounded to whole pixels before.
    glm::ivec4 box = FromBottom(pixels.Intersect({Vec2(0), m_Screen}));
    glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace doors
