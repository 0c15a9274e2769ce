#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace doors {

// Looks along its node's +z. Cameras and canvases are drawn together, in rising `order`.
class Camera : public Component {
public:
    enum class Clear { Color, Depth };

    int order = 0;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f, farClip = 100;
    // Fractions of the screen, from its bottom left.
    Rect viewport{{0, 0}, {1, 1}};
    // Bit n shows layer n.
    int layerMask = 1;
    Clear clear = Clear::Color;
    Color background = kBlack;

    // The camera on the node tagged "MainCamera", if there is one.
    static Ref<Camera> Main();

    // The viewport in pixels, from the top left.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // The pixel at which a point shows, and in z its distance along the view.
    Vec3 ToScreen(Vec3 worldPoint) const;
};
DOORS_ENUM_NAMES(Camera::Clear, color, depth);

}  // namespace doors
