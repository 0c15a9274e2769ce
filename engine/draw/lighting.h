#pragma once

#include "engine/draw/mesh_renderer.h"

namespace doors {

// The light of a place. The defaults are a warm room by day.
struct Mood {
    // Ambient light, on what faces up and what faces down.
    Color sky = Color::Bytes(246, 242, 255), ground = Color::Bytes(232, 200, 180);
    float ambient = 0.55f;

    // The one light that casts shadows.
    Color key = Color::Bytes(255, 240, 216);
    float keyStrength = 0.76f;
    // The way that it shines: degrees downward, and degrees to the right of +z.
    float keyPitch = 48, keyYaw = -34;
    // Counts `keyYaw` from the way that the camera faces, so that all four walls are lit alike.
    bool keyFollowsView = true;

    // Shadowless light from beside the camera, opposite the key.
    float fill = 0.14f;
    // How much corners and gaps darken, from 0 to 1.
    float occlusion = 0.8f;
    // How much the corners of the picture darken, from 0 to 1.
    float vignette = 0.16f;

    bool operator==(const Mood&) const = default;
};

// Lights what the cameras that share a layer with `layerMask` see. Of several, the last in the tree holds; without
// any, the defaults do.
class Lighting : public Component, public Mood {
public:
    int layerMask = 1;
};

// A lamp's pool of light, on its node's layer. It casts no shadow. A view takes the four that matter most to it.
class PointLight : public Tinted {
public:
    float strength = 1;
    // Where it has faded to nothing.
    float range = 2;
};

}  // namespace doors
