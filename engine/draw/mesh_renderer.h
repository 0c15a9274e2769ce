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
// changes colour in white. A mesh whose parts name further materials takes their tints from `otherColors`.
class MeshRenderer : public Tinted {
public:
    MeshRef mesh;
    // The tints of materials 1, 2, ...; one that is missing is white.
    std::vector<Color> otherColors;
    // Light that the surface gives off.
    Color emission = kBlack;
    // Shown in place of the mesh's own pictures.
    PictureRef picture;
    bool castsShadow = true;
    // How much of it is left, from 1 to 0: below 1 it burns away from its rim inward, with a glowing edge. Content
    // names it "_Progress".
    float progress = 1;

    // Material 0 is `color`.
    Color MaterialColor(size_t material) const;
    void SetMaterialColor(size_t material, Color tint);

    // The weight, from 0 to 100, of one of the mesh's blend shapes. A shape that the mesh lacks reads 0 and takes
    // nothing.
    float GetBlendShapeWeight(size_t index) const;
    void SetBlendShapeWeight(size_t index, float weight);
    // The mesh as its blend shapes stand. It is made again only when a weight changes.
    MeshRef ShapedMesh() const;

private:
    std::vector<float> m_BlendShapeWeights;
    mutable MeshRef m_Shaped, m_ShapedFrom;
    mutable std::vector<float> m_ShapedWeights;
};

// A room that is closed on every side: a camera of its layer that stands within its box sees nothing that lies wholly
// outside the box `seen`, nor the shadow of such a thing, so that is not drawn. Where `seen` is empty it is the room's
// own box; it is larger where openings show what lies beyond. Both boxes are in the node's own space.
class Enclosure : public Component {
public:
    Vec3 center{0}, size{0};
    Vec3 seenCenter{0}, seenSize{0};
};

}  // namespace doors
