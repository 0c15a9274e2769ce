#pragma once

#include "engine/draw/mesh_renderer.h"

namespace doors {

// The colours of a sky, seen where no mesh is: from the ground below the horizon up to the zenith, with a sun's glow
// and, at night, stars. A material to be swapped: it draws nothing of itself.
struct SkyLook {
    Color zenith = Color::Bytes(92, 150, 222), horizon = Color::Bytes(206, 226, 240),
          ground = Color::Bytes(120, 150, 170);
    // A sun or moon, drawn as a disc with a glow; clear for none. Its height above the horizon and its heading from +z,
    // in degrees, and its width.
    Color sun = kClear;
    float sunPitch = 20, sunYaw = 0, sunSize = 6;
    // How many stars, from 0 to 1.
    float stars = 0;
    // The whole sky, sun and stars, turned about the vertical by so many degrees. Content names it "_Rotation".
    float rotation = 0;

    bool operator==(const SkyLook&) const = default;
};

class SkyMaterial : public Component, public SkyLook {};

// The scene's sky box: cameras that clear to a colour show `material` behind everything. Of several, the last in the
// tree holds. Swap the material to change the sky.
class SkyBox : public Component {
public:
    Ref<SkyMaterial> material;
    int layerMask = 1;
};

// A water surface. Seen from above it shows its own colour, and toward the horizon it takes `horizonColor`, as water
// reflects the sky. Content names the colour "_horizonColor".
class WaterRenderer : public MeshRenderer {
public:
    Color horizonColor = Color::Bytes(206, 226, 240);
};

}  // namespace doors
