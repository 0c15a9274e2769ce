#pragma once

#include "core/room/camera_pose.h"
#include "engine/content/loader.h"

namespace doors {

// Starts a room, deletes its progress, and owns the camera groups and the transition that lie over its view.
class GameplayController : public Component {
public:
    using onStartTransitionComplete = Callback;
    using onEndTransitionComplete = Callback;

    static Ref<GameplayController> Instance();

    // Loads the selected room's progress and asks for its scene.
    void SelectStage();
    // Once the scene has been handed over.
    void GameStart();
    void DeleteDataProc();
    void NoSaveGameDataInit();

    // Puts the cameras as the title needs them.
    void SetGameCamera();
    void BackUpCameraInfo() { m_CameraBackup = ScreenCameraInfo::Of(*Camera::Main()); }
    void RestoreCameraInfo() { m_CameraBackup.ApplyToMainCamera(); }

    NodeRef ItemCameraGroup() const { return Find("ItemCameraGrp"); }
    // The parent of the model that the zoom view shows.
    NodeRef ItemHolder() const { return ItemCameraGroup()->Find("itemObj"); }

    // Hint pages switch the scope without changing the state to which it goes back.
    void DispScope() { RememberScope(true); }
    void UnDispScope() { RememberScope(false); }
    void DispScopeForHint() { m_ScopeCameraGrp->Show(); }
    void UnDispScopeForHint() { m_ScopeCameraGrp->Hide(); }
    void ModosuScopeForHint() { m_ScopeCameraGrp->SetActive(m_OnDispScope); }
    void DispKurayami() { m_KurayamiCameraGrp->Show(); }
    void UnDispKurayami() { m_KurayamiCameraGrp->Hide(); }

    // Keeps a hint's template while its answer is on show.
    void EvacuateHintHandle(LoadHandle handle) { m_HintHandle = std::move(handle); }
    void ReleaseHintHandle();

    // Covers the view with the colour, and uncovers it.
    void StartTransition(Color color, onStartTransitionComplete callback);
    void EndTransition(onEndTransitionComplete callback);
    void EndTransitionNoCallback() { EndTransition({}); }

private:
    void OnCreate() override;
    void InitStartGameProc();
    void GameDataLoadProc();
    void CheckItemTBL(int itemNo);
    void RoomDataDeleteProc();
    void RememberScope(bool shown);

    NodeRef m_KurayamiCameraGrp, m_ScopeCameraGrp;
    bool m_OnDispScope = false;
    LoadHandle m_HintHandle;
    ScreenCameraInfo m_CameraBackup;
};

}  // namespace doors
