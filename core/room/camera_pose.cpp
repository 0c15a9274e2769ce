/*
 * Reads camera poses from the room's table or from a live camera, and puts them on cameras. A pose
 * carries three fields of view, and the choice between them waits until it is applied or asked
 * for.
 */
#include "core/room/camera_pose.h"

#include "core/common/screen_shape.h"
#include "core/room/pos_data.h"
#include "core/state/tags.h"

namespace doors {

ScreenCameraInfo ScreenCameraInfo::Of(const Camera& camera) {
    float fov = camera.fieldOfView;
    // One value fills all three, so a camera at 45 degrees is copied as 45 whatever the screen's
    // shape.
    return {camera.GetNode().Position(), camera.GetNode().Euler(), fov, fov, fov, camera.nearClip};
}

float ScreenCameraInfo::FieldOfView() const {
    return ByShape<float>({.on919 = camera919FOV, .on12 = camera12FOV, .other = cameraFOV});
}

void ScreenCameraInfo::ApplyTo(Camera& camera) const {
    camera.GetNode().SetPosition(cameraPos);
    camera.GetNode().SetEuler(cameraRotate);
    camera.nearClip = nearClipPlane;
    camera.fieldOfView = FieldOfView();
}

void ScreenCameraInfo::ApplyToMainCamera() const {
    Camera& camera = *Camera::Main();
    ApplyTo(camera);
    // Comes last, since it copies the main camera as it now stands.
    SetR115ColorCamera(camera);
}

ScreenCameraInfo SetCameraPos::ScreenPos(int screenNo) {
    auto rows = PosData::OfRoom()->m_CameraPosData.Rows();
    auto row = std::ranges::find(rows, screenNo, &CameraPosRow::screen);
    // If a screen has several rows, the first counts.
    if (row == rows.end()) return {};
    Vec3 position{row->posx, row->posy, row->posz}, rotation{row->rotatex, row->rotatey, row->rotatez};
    return {position, rotation, row->fov, row->fov919, row->fov12, row->NearClipPlane};
}

void SetR115ColorCamera(const Camera& camera) {
    if (App::gameStage != Const::STAGE::ROOM115) return;
    // Without a second camera in the scene, nothing happens.
    if (NodeRef second = TryFindTagged(tag::kR115ColorCamera))
        ScreenCameraInfo::Of(camera).ApplyTo(*second->Get<Camera>());
}

}  // namespace doors
