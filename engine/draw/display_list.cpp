/*
 * Turns the live world into plain values to draw. GatherDisplayList walks the node tree once into
 * a Cast, sorts the cameras, and merges their passes with the canvas items by order. PassOf builds
 * a pass in a fixed sequence: view and projection first, then the mood, then the key light's
 * direction, because the culling of lamps, meshes and particles reads what was set before it.
 * PanelOf turns a canvas item into a panel, or into nothing if it would not show. The Cast is
 * shared by all the passes and only read once it is filled.
 */
#include "engine/draw/display_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/draw/bounds.h"
#include "engine/draw/effects.h"
#include "engine/scene/world.h"

namespace doors {
namespace {

// Half a step of an 8-bit channel: any alpha below it rounds to 0 of 255, so what is fainter can
// be left out.
constexpr float kFaintest = 0.5f / 255;
constexpr float kLongestTextSide = 4096;
// A transition opens by going from 2.5 to 1.8 only, so all of the wipe lies between those.
constexpr float kWipeBegins = 1.8f, kWipeEnds = 2.5f;

// The bit is kept beside the component because a node may inherit its layer, so the component's
// own node need not tell it.
template <class T>
struct OnLayer {
    const T* component;
    int layerBit;
};

// The live components that cameras care about.
struct Cast {
    std::vector<const Camera*> cameras;
    std::vector<const Lighting*> lightings;
    std::vector<OnLayer<MeshRenderer>> meshes;
    std::vector<OnLayer<ParticleSystem>> systems;
    std::vector<OnLayer<PointLight>> lamps;
    std::vector<OnLayer<Enclosure>> enclosures;
    std::vector<const SkyBox*> skies;
    const ColorGrading* grading = nullptr;

    // Goes depth first. An inactive or destroyed node takes its whole subtree with it, and since
    // layerBit is passed by value, a node's layer reaches its descendants but not its siblings.
    void Collect(const Node& node, int layerBit) {
        if (!node.IsActive() || node.IsDestroyed()) return;
        // A negative layer keeps the parent's bit. Layer 3 gives 8; layer 31 and above give 0,
        // which matches no mask, as bit 31 is the sign of an int.
        if (node.layer >= 0) layerBit = node.layer < 31 ? 1 << node.layer : 0;
        for (const auto& owned : node.Components()) {
            const Component* one = owned.get();
            if (!one->IsLive()) continue;
            // The first match wins, so a class derived from MeshRenderer, such as WaterRenderer,
            // lands among the meshes. Lightings and skies are stored without a bit because they
            // carry a layerMask of their own.
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(one))
                meshes.push_back({mesh, layerBit});
            else if (auto* system = dynamic_cast<const ParticleSystem*>(one))
                systems.push_back({system, layerBit});
            else if (auto* lamp = dynamic_cast<const PointLight*>(one))
                lamps.push_back({lamp, layerBit});
            else if (auto* enclosure = dynamic_cast<const Enclosure*>(one))
                enclosures.push_back({enclosure, layerBit});
            else if (auto* camera = dynamic_cast<const Camera*>(one))
                cameras.push_back(camera);
            else if (auto* lighting = dynamic_cast<const Lighting*>(one))
                lightings.push_back(lighting);
            else if (auto* sky = dynamic_cast<const SkyBox*>(one))
                skies.push_back(sky);
            else if (auto* grade = dynamic_cast<const ColorGrading*>(one))
                grading = grade;
        }
        for (const auto& child : node.OwnedChildren()) Collect(*child, layerBit);
    }
};

// Maps -100..0 to 0..1: a saturation of -25 becomes 1 - 25/100 = 0.75, and any positive value
// counts as 0 and becomes 1.
std::optional<Grade> GradeOf(const Camera& camera, const ColorGrading* grading) {
    Ref<PostProcessLayer> layer = camera.GetNode().TryGet<PostProcessLayer>();
    if (!grading || !layer || !layer->IsLive()) return {};
    auto share = [](float value) { return 1 + glm::clamp(value, ColorGrading::kLeast, 0.f) / -ColorGrading::kLeast; };
    Grade grade{share(grading->saturation), share(grading->brightness)};
    // A grade that changes nothing is dropped, so the pass equals one without grading and is
    // painted the plain way.
    if (grade == Grade{}) return {};
    return grade;
}

// Rounds the two edges, not the size, so that neighbours stay joined: 0 to 10.4 becomes 0 to 10,
// and 10.4 to 20.8 becomes 10 to 21.
Rect WholePixels(const Rect& rect) { return {glm::round(rect.min), glm::round(rect.Max()) - glm::round(rect.min)}; }

Bounds Ball(Vec3 center, float radius) { return {center - radius, center + radius}; }

// Where the camera may see, as far as the closed rooms tell: the smallest that holds it, or everywhere.
struct Reach {
    Bounds box;
    int layerBits = 0;

    // A thing on another layer than the room's always passes, and with layerBits at 0 everything
    // does. Boxes that merely touch count as held.
    bool Holds(const Bounds& thing, int layerBit) const {
        return !(layerBit & layerBits) ||
               (glm::all(glm::lessThanEqual(thing.min, box.max)) && glm::all(glm::lessThanEqual(box.min, thing.max)));
    }
};

// Picks the smallest room, on a layer that the camera sees, with the eye strictly inside. If there
// is none, the default Reach holds everything.
Reach ReachOf(const Camera& camera, const Cast& cast) {
    // Walls, trim and floor stand a little beyond the box itself.
    constexpr float kSlack = 0.25f;
    Vec3 eye = camera.GetNode().WorldPosition();
    Reach reach;
    float smallest = std::numeric_limits<float>::infinity();
    auto inWorld = [](const Enclosure& enclosure, Vec3 center, Vec3 size) {
        return Bounds{center - size / 2.f, center + size / 2.f}.Transformed(enclosure.GetNode().WorldMatrix());
    };
    for (auto [enclosure, layerBit] : cast.enclosures) {
        if (!(layerBit & camera.layerMask)) continue;
        Bounds room = inWorld(*enclosure, enclosure->center, enclosure->size);
        float volume = room.Size().x * room.Size().y * room.Size().z;
        bool holds = glm::all(glm::lessThan(room.min, eye)) && glm::all(glm::lessThan(eye, room.max));
        if (!holds || volume >= smallest) continue;
        smallest = volume;
        // A seenSize of zero means that the room itself bounds the view. Otherwise the room still
        // decides whether the eye is inside, but the other box decides what is kept.
        Bounds seen =
            enclosure->seenSize == Vec3(0) ? room : inWorld(*enclosure, enclosure->seenCenter, enclosure->seenSize);
        reach = {{seen.min - kSlack, seen.max + kSlack}, layerBit};
    }
    return reach;
}

Vec3 KeyDirection(const Mood& mood, const Camera& camera) {
    // The camera's right gives its heading even when it looks straight down.
    Vec3 right = camera.GetNode().Right();
    // Heading about the vertical axis: a right of (1, 0, 0) gives 0 degrees, and (0, 0, -1) gives
    // 90.
    float heading = mood.keyFollowsView ? glm::degrees(std::atan2(-right.z, right.x)) : 0;
    return FromEuler({mood.keyPitch, heading + mood.keyYaw, 0}) * Vec3(0, 0, 1);
}

void AddLamps(Stage& stage, const Cast& cast, const Camera& camera, const Frustum& frustum) {
    for (auto [light, layerBit] : cast.lamps) {
        Lamp lamp{light->GetNode().WorldPosition(), light->color, light->strength, light->range};
        // The checks for strength and range also keep the divisor in the sort below above zero.
        bool shines = lamp.strength > 0 && lamp.range > 0 && frustum.Touches(Ball(lamp.position, lamp.range));
        if (shines && (layerBit & camera.layerMask)) stage.lamps.push_back(lamp);
    }
    Vec3 eye = camera.GetNode().WorldPosition();
    // Ranks by distance against reach and strength, lowest first: a lamp 8 away with range 4 and
    // strength 2 scores 1 and beats one 6 away with range 3 and strength 1, which scores 2. Only
    // the first kMostLamps stay.
    std::ranges::stable_sort(stage.lamps, {}, [eye](const Lamp& lamp) {
        return glm::distance(lamp.position, eye) / (lamp.range * lamp.strength);
    });
    stage.lamps.resize(std::min(stage.lamps.size(), Stage::kMostLamps));
}

// Takes two rounds, because how far a shadow may fall depends on the lowest point of all the
// meshes placed, including those that are culled afterwards.
void AddMeshes(Stage& stage, const Cast& cast, int layerMask, const Frustum& frustum, const Reach& reachable) {
    std::vector<std::tuple<const MeshRenderer*, MeshRef, Bounds, int>> placed;
    Bounds all;
    for (auto [renderer, layerBit] : cast.meshes) {
        if (!(layerBit & layerMask) || !renderer->mesh || renderer->color.a < kFaintest) continue;
        MeshRef mesh = renderer->ShapedMesh();
        Bounds own{mesh->boundsMin, mesh->boundsMax};
        all.Add(std::get<2>(
            placed.emplace_back(renderer, mesh, own.Transformed(renderer->GetNode().WorldMatrix()), layerBit)));
    }
    for (const auto& [renderer, mesh, box, layerBit] : placed) {
        if (!reachable.Holds(box, layerBit)) continue;
        // A shadow falls no further than the lowest thing there is.
        float reach = renderer->castsShadow ? (box.max.y - all.min.y) / std::max(-stage.keyDirection.y, 0.1f) : 0;
        // The second argument is the shadow's path. With a top at 3, the lowest point at 0 and a
        // key direction whose y is -0.5, reach is 6 and the path drops by 3. The floor of 0.1
        // keeps a level light from giving an endless path.
        if (!frustum.Touches(box, stage.keyDirection * reach)) continue;
        stage.meshes.push_back({mesh, renderer->picture, renderer->GetNode().WorldMatrix(), renderer->color,
                                renderer->emission, renderer->castsShadow, renderer->progress});
        stage.meshes.back().otherColors = renderer->otherColors;
        if (auto* water = dynamic_cast<const WaterRenderer*>(renderer))
            stage.meshes.back().horizon = water->horizonColor;
    }
}

// Particles with a mesh join the stage, so their motion makes the stage differ; the others become
// sprites beside it.
void AddParticles(CameraPass& pass, const ParticleSystem& system, const Frustum& frustum, const Reach& reachable,
                  int layerBit) {
    using Shown = ParticleSystem::Shown;
    std::vector<Shown> particles = system.Particles();
    std::erase_if(particles, [&](const Shown& one) {
        Bounds ball = Ball(one.position, one.size);
        return one.color.a < kFaintest || one.size <= 0 || !frustum.Touches(ball) || !reachable.Holds(ball, layerBit);
    });
    if (system.mesh) {
        for (const Shown& one : particles) {
            // Read from right to left: a point is scaled, then turned, then moved to the
            // particle's place.
            Mat4 pose = glm::rotate(glm::translate(Mat4(1), one.position), glm::radians(one.angle), one.axis);
            pass.stage.meshes.push_back(
                {system.mesh, {}, glm::scale(pose, Vec3(one.size)), one.color, kBlack, false, 1});
        }
    } else if (!particles.empty()) {
        // View z grows away from the camera, so greater comes first. This sorts within one system
        // only; the systems themselves stay in the order in which they were collected.
        std::ranges::stable_sort(particles, std::greater(),
                                 [&](const Shown& one) { return (pass.stage.view * glm::vec4(one.position, 1)).z; });
        pass.sprites.push_back({system.picture, system.additive, std::move(particles)});
    }
}

CameraPass PassOf(const Camera& camera, const Cast& cast, bool transparent) {
    CameraPass pass{WholePixels(camera.PixelRect())};
    pass.grade = GradeOf(camera, cast.grading);
    // Without a background the pass goes over what is already there. The colour is graded here as
    // a value, while the stage and sprites get their grade when they are painted.
    if (camera.clear == Camera::Clear::Color && !transparent)
        pass.background = pass.grade ? pass.grade->Of(camera.background) : camera.background;

    Stage& stage = pass.stage;
    // This assignment resets every other field of the stage, so it has to come before any of them
    // is filled.
    stage = {glm::ivec2(pass.viewport.size), camera.ViewMatrix(), camera.ProjectionMatrix()};
    // The last lighting whose mask shares a layer with the camera wins; without one the default
    // mood stays.
    for (const Lighting* lighting : cast.lightings)
        if (lighting->layerMask & camera.layerMask) stage.mood = *lighting;
    // A model that is shown over something else has no corners of its own to darken.
    if (!pass.background || pass.background->a < 1) stage.mood.vignette = 0;
    // Needs the final mood, and must come before AddMeshes, which sweeps shadows along it.
    stage.keyDirection = KeyDirection(stage.mood, camera);
    if (pass.background)
        for (const SkyBox* sky : cast.skies)
            if ((sky->layerMask & camera.layerMask) && sky->material) stage.sky = *sky->material;

    Frustum frustum(stage.projection * stage.view);
    AddLamps(stage, cast, camera, frustum);
    Reach reachable = ReachOf(camera, cast);
    AddMeshes(stage, cast, camera.layerMask, frustum, reachable);
    for (auto [system, layerBit] : cast.systems)
        if (layerBit & camera.layerMask) AddParticles(pass, *system, frustum, reachable, layerBit);

    Ref<TransitionEffect> effect = camera.GetNode().TryGet<TransitionEffect>();
    // A cutoff of 2.15 gives (2.15 - 1.8) / 0.7 = 0.5 covered. At 1.8 or less there is no wipe at
    // all, and above 2.5 it stays at 1.
    if (effect && effect->IsLive() && effect->transitioning && effect->cutoff > kWipeBegins)
        pass.wipe = Wipe{effect->background, std::min((effect->cutoff - kWipeBegins) / (kWipeEnds - kWipeBegins), 1.f)};
    return pass;
}

// Letters are shaped at the size at which they show, in steps, so that a text that bounces is not shaped every frame.
void SetText(Panel& panel, const Text& text, float pixelsPerUnit) {
    // The length of the second column is the pixels that one unit of height covers, so zoom is
    // what the item's own scaling adds to the canvas's.
    float zoom = glm::length(Vec2(panel.toPixels[1])) / pixelsPerUnit;
    // Steps of half a power of two, from 0.5 to 4 times: a zoom of 1.5 has a log2 of 0.58, which
    // rounds to 0.5 and gives 1.41.
    float scale = pixelsPerUnit * std::exp2(glm::clamp(std::round(2 * std::log2(zoom)) / 2, -1.f, 2.f));
    scale = std::min(scale, kLongestTextSide / std::max(panel.size.x, panel.size.y));
    glm::ivec2 pixels = glm::round(panel.size * scale);
    // The panel takes the exact size of the picture's whole pixels, so the letters are not
    // stretched: 10.3 units at scale 32 are 330 pixels, or 10.3125 units.
    panel.size = Vec2(pixels) / scale;
    panel.text = TextBlock{.text = text.Shown(),
                           .language = text.language.empty() ? World::Current().language : text.language,
                           .width = pixels.x,
                           .height = pixels.y,
                           .fontSize = text.fontSize * scale,
                           .bold = text.bold,
                           .align = text.align};
    // Without an outline the colour stays out of the TextBlock, so a text that only changes its
    // tint still matches the picture made before.
    if (text.outline <= 0) return;
    // An outline must not take the tint, so here the colours go into the picture.
    const Color &fill = text.color, &line = text.outlineColor;
    panel.text->color = {fill.r, fill.g, fill.b, 1};
    panel.text->outline = text.outline * scale;
    panel.text->outlineColor = {line.r, line.g, line.b, line.a};
    // The panel's alpha already holds the text's alpha and the item's, so the fill went in opaque
    // and the fade is applied once, to letters and outline alike.
    panel.color = kWhite.WithAlpha(panel.color.a);
}

std::optional<Panel> PanelOf(const CanvasItem& item) {
    Color color = item.graphic->color.WithAlpha(item.graphic->color.a * item.alpha);
    // A transform without area would also lead to divisions by zero in the sizes worked out from
    // it.
    bool flat = item.size.x <= 0 || item.size.y <= 0 || glm::determinant(item.toPixels) == 0;
    if (color.a < kFaintest || flat || item.Bounds().Intersect(item.clip).IsEmpty()) return {};

    Panel panel{item.toPixels, item.size, WholePixels(item.clip), color};
    if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
        SetText(panel, *text, item.canvas->PixelsPerUnit());
        if (panel.text->text.empty()) return {};
    } else if (auto* image = dynamic_cast<const Image*>(item.graphic); image && image->picture) {
        panel.picture = image->picture;
        Vec2 shape = glm::max(Vec2(image->picture->width, image->picture->height), Vec2(1));
        // Fits the picture inside the item: a 50 by 50 picture in a 200 by 100 item is scaled by
        // min(4, 2) to 100 by 100, and stays centred because a panel lies around its origin.
        if (image->keepAspect) panel.size = shape * std::min(item.size.x / shape.x, item.size.y / shape.y);
    }
    return panel;
}

}  // namespace

// The weights add up to 1, so a grey keeps its value whatever the saturation. Pure red with
// saturation 0 and brightness 0.5 becomes 0.1063 in each channel; alpha is left alone.
Color Grade::Of(Color color) const {
    float grey = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    auto channel = [&](float value) { return glm::mix(grey, value, saturation) * brightness; };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

DisplayList GatherDisplayList(bool transparent) {
    Cast cast;
    // Nodes with no layer of their own, and none above them, count as layer 0, whose bit is 1.
    cast.Collect(World::Current().Root(), 1);
    std::ranges::stable_sort(cast.cameras, {}, &Camera::order);

    DisplayList list{ScreenSize(), transparent};
    auto camera = cast.cameras.begin();
    // The iterator is shared between calls and only moves forward, so no camera is added twice.
    // Cameras at 0 and 5 with items at 0 and 3 give camera 0, item 0, item 3, camera 5: at equal
    // order the camera lies beneath.
    auto addCamerasUpTo = [&](int order) {
        for (; camera != cast.cameras.end() && (*camera)->order <= order; ++camera)
            if (!WholePixels((*camera)->PixelRect()).IsEmpty())
                list.steps.push_back(PassOf(**camera, cast, transparent));
    };
    for (const CanvasItem& item : LayOutCanvases()) {
        addCamerasUpTo(item.order);
        if (std::optional<Panel> panel = PanelOf(item)) list.steps.push_back(std::move(*panel));
    }
    // Adds the cameras that come after the last item, or all of them if there are no items.
    addCamerasUpTo(std::numeric_limits<int>::max());
    return list;
}

}  // namespace doors
