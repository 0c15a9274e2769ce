#pragma once

#include "engine/draw/camera.h"

namespace doors {

// One row of the room's camera table.
struct ScreenCameraInfo {
    Vec3 cameraPos{0}, cameraRotate{0};
    float cameraFOV = 0, camera919FOV = 0, camera12FOV = 0, nearClipPlane = 0;

    // A camera as it stands now.
    static ScreenCameraInfo Of(const Camera& camera);

    // The one for this screen's shape.
    float FieldOfView() const;
    void ApplyTo(Camera& camera) const;
    // Room 115's second camera follows.
    void ApplyToMainCamera() const;
};

struct SetCameraPos {
    // All zero for a screen that has no row.
    static ScreenCameraInfo ScreenPos(int screenNo);
};

// These two serve inside the classes that have an operation called SetCameraPos.
inline ScreenCameraInfo CameraRow(int screenNo) { return SetCameraPos::ScreenPos(screenNo); }
inline void ApplyCameraRow(int screenNo) { CameraRow(screenNo).ApplyToMainCamera(); }

// In room 115, gives its second camera the pose of this one.
void SetR115ColorCamera(const Camera& camera);

}  // namespace doors
