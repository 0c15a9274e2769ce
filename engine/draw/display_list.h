#pragma once

#include <optional>
#include <variant>

#include "engine/draw/lighting.h"
#include "engine/draw/particles.h"
#include "engine/draw/sky.h"
#include "platform/text.h"

// All that decides a picture, as plain values: two equal lists draw the same pixels. That is how the renderer knows
// that nothing changed, with no help from the components.
namespace doors {

struct MeshDraw {
    MeshRef mesh;
    PictureRef picture;
    Mat4 toWorld;
    Color color, emission;
    bool castsShadow;
    float progress = 1;
    // Of water only: the colour that it takes toward the horizon.
    std::optional<Color> horizon;
    // The tints of the mesh's materials after the first.
    std::vector<Color> otherColors;

    bool operator==(const MeshDraw&) const = default;
};

struct Lamp {
    Vec3 position;
    Color color;
    float strength, range;

    bool operator==(const Lamp&) const = default;
};

// The lit part of what a camera sees: the costly part, whose picture is kept for as long as this stays the same.
struct Stage {
    static constexpr size_t kMostLamps = 4;

    glm::ivec2 size;
    Mat4 view, projection;
    Mood mood;
    // Behind all the meshes, where the camera clears to a colour.
    std::optional<SkyLook> sky;
    // The way that the key light shines, in the world.
    Vec3 keyDirection;
    std::vector<Lamp> lamps;
    // Those that are in view, or whose shadow may be.
    std::vector<MeshDraw> meshes;

    bool operator==(const Stage&) const = default;
};

// Pictures that face the camera, farthest first.
struct Sprites {
    PictureRef picture;
    bool additive;
    std::vector<ParticleSystem::Shown> particles;

    bool operator==(const Sprites&) const = default;
};

struct Wipe {
    Color color;
    // From 0 to 1.
    float covered;

    bool operator==(const Wipe&) const = default;
};

// What a ColorGrading makes of a camera's picture, as shares: 1 and 1 leave it as drawn.
struct Grade {
    float saturation = 1, brightness = 1;

    Color Of(Color color) const;
    bool operator==(const Grade&) const = default;
};

// A camera's work, in the order in which it is drawn. The sky is part of the stage; the grade goes over the stage, its
// background and its sprites, but not over the wipe.
struct CameraPass {
    // Whole pixels, from the top left.
    Rect viewport;
    std::optional<Color> background;
    Stage stage;
    std::vector<Sprites> sprites;
    std::optional<Wipe> wipe;
    std::optional<Grade> grade;

    bool operator==(const CameraPass&) const = default;
};

// An image or a text: a rectangle centred on the origin of `toPixels`.
struct Panel {
    glm::mat3 toPixels;
    Vec2 size;
    Rect clip;
    Color color;
    PictureRef picture;
    std::optional<TextBlock> text;

    bool operator==(const Panel&) const = default;
};

struct DisplayList {
    glm::ivec2 size;
    bool transparent;
    std::vector<std::variant<CameraPass, Panel>> steps;

    bool operator==(const DisplayList&) const = default;
};

// Of the current world. What is out of sight is left out, so that its motion changes nothing.
DisplayList GatherDisplayList(bool transparent = false);

}  // namespace doors
