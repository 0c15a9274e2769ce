#pragma once

#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace doors {

// What has one colour that can be set and tweened: a mesh, an image, a text.
class Tinted : public Component {
public:
    Color color = kWhite;
};

// Draws a mesh. The material is this object's own: `color` multiplies the mesh's colours, so model a part that
// changes colour in white.
class MeshRenderer : public Tinted {
public:
    MeshRef mesh;
    // Light that the surface gives off.
    Color emission = kBlack;
    // Shown in place of the mesh's own pictures.
    PictureRef picture;
    bool castsShadow = true;
    // How much of it is left, from 1 to 0: below 1 it burns away from its rim inward, with a glowing edge. Content
    // names it "_Progress".
    float progress = 1;
};

}  // namespace doors
