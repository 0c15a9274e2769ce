/*
 * Walks the world's node tree and flattens it into a list of graphics, each with its place in
 * pixels, clip and alpha. The inherited state is copied at each step down, so what a node sets
 * reaches its descendants but not its siblings. Graphics outside a live canvas are left out.
 * Sorting by canvas order comes last, and the conversions between canvas units and pixels share
 * one scale.
 */
#include "engine/canvas/canvas.h"

#include "engine/engine.h"

namespace doors {
namespace {

// What a node hands down to its children.
struct Inherited {
    const Canvas* canvas = nullptr;
    glm::mat3 canvasToPixels{1};
    int order = 0;
    Rect clip;
    float alpha = 1;
};

template <class T>
T* LiveAs(const std::unique_ptr<Component>& component) {
    return component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
}

CanvasItem PlaceOnScreen(const Node& node, const Inherited& above) {
    glm::mat3 toCanvas(1);
    // A stretched node ignores its own pose and size: it covers the whole canvas, centred.
    if (!node.stretch) {
        const Mat4& world = node.WorldMatrix();
        toCanvas = {Vec3(Vec2(world[0]), 0), Vec3(Vec2(world[1]), 0), Vec3(Vec2(world[3]), 1)};
    }
    Vec2 size = node.stretch ? above.canvas->Size() : node.size;
    return {nullptr, above.canvas, above.order, above.canvasToPixels * toCanvas, size, above.clip, above.alpha};
}

void EnterCanvas(const Canvas& canvas, Inherited& state) {
    state.order = canvas.order;
    // The outermost canvas sets scale and clip; one inside it has changed only the order by now.
    if (state.canvas) return;
    state.canvas = &canvas;
    state.clip = Canvas::PixelRect();
    float scale = canvas.PixelsPerUnit();
    state.canvasToPixels = {Vec3(scale, 0, 0), Vec3(0, -scale, 0), Vec3(state.clip.Center(), 1)};
}

void LayOut(const Node& node, Inherited state, std::vector<CanvasItem>& items) {
    if (!node.IsActive() || node.IsDestroyed()) return;
    for (const auto& component : node.Components())
        if (auto* canvas = LiveAs<Canvas>(component)) EnterCanvas(*canvas, state);
    if (state.canvas) {
        for (const auto& component : node.Components()) {
            if (auto* group = LiveAs<CanvasGroup>(component)) state.alpha *= group->alpha;
            // Bounds() cuts to the clip inherited so far, so nested clips can only shrink. A
            // rotated node clips to its upright bounding box.
            if (LiveAs<ClipRect>(component)) state.clip = PlaceOnScreen(node, state).Bounds();
        }
        // A second pass, so that a group or clip on this node also affects its own graphics,
        // whatever the order of the components.
        for (const auto& component : node.Components())
            if (auto* graphic = LiveAs<Graphic>(component))
                items.emplace_back(PlaceOnScreen(node, state)).graphic = graphic;
    }
    for (const auto& child : node.OwnedChildren()) LayOut(*child, state, items);
}

}  // namespace

DOORS_COMPONENT(Canvas, FIELDS(order));
DOORS_COMPONENT(CanvasScaler, FIELDS(match));
DOORS_COMPONENT(Graphic, BASE(Tinted), FIELDS(takesTaps));
DOORS_COMPONENT(Image, BASE(Graphic), FIELDS(picture, keepAspect));
DOORS_COMPONENT(Text, BASE(Graphic), FIELDS(text, phrase, language, fontSize, bold, align, outline, outlineColor));
DOORS_COMPONENT(ClipRect);
DOORS_COMPONENT(CanvasGroup, FIELDS(alpha));

Rect Canvas::PixelRect() {
    Ref<Camera> camera = Camera::Main();
    return camera ? camera->PixelRect() : Rect{{0, 0}, glm::max(Vec2(ScreenSize()), Vec2(1))};
}

float Canvas::PixelsPerUnit() const {
    Vec2 fit = PixelRect().size / kReference;
    Ref<CanvasScaler> scaler = GetNode().TryGet<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return std::min(fit.x, fit.y);
    // A weighted geometric mean: for a viewport of 1280 x 1136 the fits are 2 and 1, so match 0
    // gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(fit.x, 1 - scaler->match) * std::pow(fit.y, scaler->match);
}

Vec2 Canvas::Size() const { return PixelRect().size / PixelsPerUnit(); }

Vec2 Canvas::ToPixels(Vec2 point) const { return PixelRect().Center() + point * Vec2(1, -1) * PixelsPerUnit(); }

Vec2 Canvas::FromPixels(Vec2 pixel) const { return (pixel - PixelRect().Center()) * Vec2(1, -1) / PixelsPerUnit(); }

std::string Text::Shown() const {
    if (!phrase) return text;
    std::string shown = phrase->In(language.empty() ? World::Current().language : language);
    if (size_t slot = shown.find("{}"); slot != shown.npos) shown.replace(slot, 2, text);
    return shown;
}

Rect CanvasItem::Bounds() const {
    Vec2 reach = (glm::abs(Vec2(toPixels[0]) * size.x) + glm::abs(Vec2(toPixels[1]) * size.y)) * 0.5f;
    return Rect{Vec2(toPixels[2]) - reach, reach * 2.f}.Intersect(clip);
}

bool CanvasItem::Contains(Vec2 pixel) const {
    // A node scaled to nothing has no inverse, so it is ruled out before the division.
    return clip.Contains(pixel) && glm::determinant(toPixels) != 0 &&
           Rect{size * -0.5f, size}.Contains(glm::inverse(toPixels) * Vec3(pixel, 1));
}

std::vector<CanvasItem> LayOutCanvases() {
    std::vector<CanvasItem> items;
    LayOut(World::Current().Root(), {}, items);
    // Must be stable: graphics of equal order stay in tree order, parents first.
    std::ranges::stable_sort(items, {}, &CanvasItem::order);
    return items;
}

}  // namespace doors
