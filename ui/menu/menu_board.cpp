#include "core/core.h"

namespace doors {

// The menu of the title and of a room.
class MenuBoard : public Pressable {
public:
    NodeRef m_GoTitleButtonObj, m_CloseImageObj, m_GrpDebugButtonObj;

    void InitTitleMenu() { ShowRoomButtons(false); }
    void InitMenu() { ShowRoomButtons(true); }
    void DestroyBoard() { GetNode().Destroy(); }

    void OnGoTitleButton() {
        if (m_OnButton) return;
        PlaySound("PlaySystemButtonTapSound");
        SendToUI("DispTitleFromMenu");
        DestroyBoard();
    }
    void OnTestSkipButton() {
        SendToUI("DispTestSkipBoard");
        DestroyBoard();
    }
    void OnCloseButton() {
        PressToClose(m_CloseImageObj, [] { App::onPlayGame = true; });
    }

private:
    void OnCreate() override { App::onPlayGame = false; }

    void ShowRoomButtons(bool inRoom) {
        m_GoTitleButtonObj->SetActive(inRoom);
        m_GrpDebugButtonObj->SetActive(inRoom && App::onDebugMode);
    }
};
DOORS_COMPONENT(MenuBoard, FIELDS(m_GoTitleButtonObj, m_CloseImageObj, m_GrpDebugButtonObj),
                OPERATIONS(InitTitleMenu, InitMenu, DestroyBoard, OnGoTitleButton, OnTestSkipButton, OnCloseButton));

class MenuButton : public Component {
public:
    void OnMenuButton() {
        if (App::onMoveLock) return;
        PlaySound("PlaySystemButtonTapSound");
        SendToUI("DispMenuBoard");
    }
};
DOORS_COMPONENT(MenuButton, OPERATIONS(OnMenuButton));

}  // namespace doors
