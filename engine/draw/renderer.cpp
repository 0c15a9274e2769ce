#include "engine/draw/renderer.h"

#include <functional>
#include <list>

#include "engine/draw/gpu/flat_painter.h"
#include "engine/draw/gpu/rehearsals.h"
#include "engine/draw/gpu/stage_painter.h"
#include "engine/scene/world.h"

namespace doors {
namespace {

constexpr GLuint kWindow = 0;
// Pictures that have gone out of sight stay ready, in as much memory as this many screens.
constexpr size_t kSpareScreens = 3;

bool HasStage(const CameraPass& pass) { return !pass.stage.meshes.empty() || !pass.sprites.empty() || pass.stage.sky; }

void DropHiddenSprites(CameraPass& pass, const SurveyedDepths& depths, std::span<const Cover> covers) {
    for (Sprites& sprites : pass.sprites) {
        std::erase_if(sprites.particles, [&](const ParticleSystem::Shown& one) {
            Vec3 center = pass.stage.view * glm::vec4(one.position, 1), reach(one.size, one.size, 0);
            return depths.Hide({center - reach, center + reach}, pass.stage, covers);
        });
    }
    std::erase_if(pass.sprites, [](const Sprites& sprites) { return sprites.particles.empty(); });
}

// The survey's texels that lie wholly within the pixels.
Cover InTexels(const Rect& pixels, const Rect& viewport, glm::ivec2 survey) {
    Vec2 texel = viewport.size / Vec2(survey);
    // From the viewport's bottom left, as the survey counts.
    Vec2 low(pixels.min.x - viewport.min.x, viewport.Max().y - pixels.Max().y);
    return {glm::ceil(low / texel), glm::floor((low + pixels.size) / texel) - 1.f};
}

// From OpenGL's rows: premultiplied, bottom first. They are turned in place, since a screen's worth is a lot to copy.
Bitmap ToBitmap(std::vector<uint8_t> pixels, glm::ivec2 size) {
    Bitmap bitmap{size.x, size.y, std::move(pixels)};
    const size_t row = size_t{4} * size.x;
    for (auto top = bitmap.rgba.begin(), bottom = bitmap.rgba.end() - row; top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        int alpha = bitmap.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel)
            bitmap.rgba[channel] = std::min((bitmap.rgba[channel] * 255 + alpha / 2) / alpha, 255);
    }
    return bitmap;
}

}  // namespace

struct Renderer::State {
    DrawStats stats;
    AssetCache assets;
    StagePainter stagePainter{assets, stats};
    FlatPainter flatPainter{assets, stats};
    // One for each camera that has a stage, in order. While only canvases and sprites move, they are used again.
    std::list<StagePicture> stages;
    std::optional<DisplayList> inWindow;
    int rehearsals = 0;

    void PaintStages(const DisplayList& list) {
        auto picture = stages.begin();
        for (const auto& step : list.steps) {
            const auto* pass = std::get_if<CameraPass>(&step);
            if (!pass || !HasStage(*pass)) continue;
            if (picture == stages.end()) picture = stages.emplace(picture);
            if (picture->stage != pass->stage) stagePainter.Paint(pass->stage, *picture);
            ++picture;
        }
        stages.erase(picture, stages.end());
    }

    // Puts the stages that are painted already in place of those that would look the same.
    void IgnoreUnseenMotion(DisplayList& list) const {
        // What is painted over with opaque colour, and after which step.
        std::vector<std::pair<size_t, Rect>> opaque;
        for (size_t i = 0; i < list.steps.size(); ++i) {
            const auto* panel = std::get_if<Panel>(&list.steps[i]);
            const auto* pass = std::get_if<CameraPass>(&list.steps[i]);
            if (std::optional<Rect> covered = panel ? flatPainter.Covers(*panel) : std::nullopt)
                opaque.emplace_back(i, *covered);
            else if (pass && pass->background && pass->background->a >= 1)
                opaque.emplace_back(i, pass->viewport);
        }
        auto picture = stages.begin();
        std::vector<Cover> covers;
        for (size_t i = 0; i < list.steps.size(); ++i) {
            auto* pass = std::get_if<CameraPass>(&list.steps[i]);
            if (!pass || !HasStage(*pass) || picture == stages.end()) continue;
            const StagePicture& painted = *picture++;
            if (!painted.stage) continue;
            covers.clear();
            for (const auto& [step, pixels] : opaque)
                if (step > i) covers.push_back(InTexels(pixels, pass->viewport, painted.depths.size));
            if (!DiffersOutOfSight(*painted.stage, painted.depths, pass->stage, covers)) continue;
            pass->stage = *painted.stage;
            DropHiddenSprites(*pass, painted.depths, covers);
        }
    }

    // The stages come first, so that what lighting them takes is not held together with the target.
    void Draw(const DisplayList& list, const std::function<GLuint()>& target) {
        stats = {};
        for (const auto& step : list.steps)
            if (const auto* panel = std::get_if<Panel>(&step)) flatPainter.Foresee(*panel);
        PaintStages(list);

        flatPainter.Begin(target(), list.size);
        flatPainter.Fill({Vec2(0), list.size}, list.transparent ? kClear : kBlack);
        auto picture = stages.begin();
        for (const auto& step : list.steps) {
            if (const auto* panel = std::get_if<Panel>(&step)) {
                flatPainter.Paint(*panel);
                continue;
            }
            const auto& pass = std::get<CameraPass>(step);
            if (pass.background) flatPainter.Fill(pass.viewport, *pass.background);
            if (HasStage(pass)) {
                flatPainter.PaintStage(pass.viewport, picture->color.TextureName(), pass.grade);
                for (const Sprites& sprites : pass.sprites)
                    flatPainter.Paint(sprites, pass, picture->survey.TextureName());
                ++picture;
            }
            if (pass.wipe) flatPainter.Paint(*pass.wipe, pass.viewport);
        }
        flatPainter.End();
        for (const StagePicture& kept : stages)
            for (const PictureRef& picture : kept.pictures) assets.Keep(picture);
        assets.Sweep(kSpareScreens * 4 * list.size.x * list.size.y);
    }
};

Renderer::Renderer() : m_State(std::make_unique<State>()) {
    // Dithering would spoil the depths that are packed into colours.
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

bool Renderer::DrawIfChanged() {
    DisplayList list = GatherDisplayList();
    // Scenery that moves for ever, behind a door or round a corner, is not worth a picture for its shadow's sake.
    if (!World::Current().IsBusy()) m_State->IgnoreUnseenMotion(list);
    if (list == m_State->inWindow || list.size.x <= 0 || list.size.y <= 0) return false;
    m_State->Draw(m_State->inWindow.emplace(std::move(list)), [] { return kWindow; });
    return true;
}

void Renderer::WarmUp() {
    if (m_State->rehearsals == kRehearsalCount) return;
    StagePicture unseen;
    m_State->stagePainter.Paint(Rehearsal(m_State->rehearsals++), unseen);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
}

void Renderer::Invalidate() {
    m_State->inWindow.reset();
    for (StagePicture& picture : m_State->stages) picture.stage.reset();
}

Bitmap Renderer::Capture(const CaptureOptions& options) {
    glm::ivec2& screenSize = World::Current().services.screenSize;
    glm::ivec2 size = options.size.value_or(screenSize);
    if (size.x <= 0 || size.y <= 0) return {};
    // Cameras and canvases lay themselves out for the screen.
    glm::ivec2 realSize = std::exchange(screenSize, size);
    DisplayList list = GatherDisplayList(options.transparent);
    screenSize = realSize;

    gl::Target target(gl::Target::Kind::Color);
    m_State->Draw(list, [&] {
        target.Bind(size);
        return target.FramebufferName();
    });
    Bitmap bitmap = ToBitmap(target.Read(), size);
    // Some systems swap only while the window is what is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    return bitmap;
}

DrawStats Renderer::Stats() const { return m_State->stats; }

}  // namespace doors
