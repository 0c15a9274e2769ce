#pragma once

#include <optional>
#include <span>

#include "tools/cook/geometry/geometry.h"

// Cameras as the 9:16 screen shows them. Rectangles are in canvas units.
namespace doors {

struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;
};

// The nearest place, though no nearer to any point than `leastDistance`, from which all the points show in the area.
Vec3 PlaceToFrame(std::span<const Vec3> points, const View& view, Rect area, float leastDistance);

// On the canvas in x and y, and along the view in z. Points behind the camera are left out; with none left, nothing.
std::optional<Bounds> Project(std::span<const Vec3> points, const View& view);

}  // namespace doors
