/*
 * Places a camera's picture on the screen and gives the matrices that lead there. ToScreen runs a
 * world point through view, projection and the pixel rectangle, whose shape also sets the
 * projection's aspect.
 */
#include "engine/draw/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(Camera, FIELDS(order, fieldOfView, nearClip, farClip, viewport, layerMask, clear, background));

Ref<Camera> Camera::Main() {
    NodeRef node = TryFindTagged("MainCamera");
    return node ? node->TryGet<Camera>() : nullptr;
}

Rect Camera::PixelRect() const {
    Vec2 screen = ScreenSize();
    // Flips y: the lower half of a screen 1080 high has Max().y = 0.5, so its top is at pixel 540.
    Vec2 topLeft = glm::round(Vec2(viewport.min.x, 1 - viewport.Max().y) * screen);
    // At least one pixel each way, so Aspect does not divide by zero.
    return {topLeft, glm::max(glm::round(viewport.size * screen), Vec2(1))};
}

float Camera::Aspect() const {
    Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's placement: the translation applies to a point first, then the
    // opposite rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().WorldRotation())), -GetNode().WorldPosition());
}

// A screen with no camera row leaves the field of view and the near plane at 0.
Mat4 Camera::ProjectionMatrix() const {
    float nearest = std::max(nearClip, 0.005f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)), Aspect(), nearest,
                                 std::max(farClip, nearest * 1.01f));
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(worldPoint, 1);
    Rect pixels = PixelRect();
    // Pixel y grows downward, hence the minus. A point behind the camera has a negative z.
    return {pixels.Center() + Vec2(clip.x, -clip.y) / clip.w * pixels.size * 0.5f, clip.w};
}

}  // namespace doors
