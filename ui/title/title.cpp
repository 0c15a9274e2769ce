/*
 * Lays out the title screen each time it is enabled and turns taps on its buttons into messages
 * for the UI. TitleUIObj finds its nodes in OnCreate, and both OnEnable and SetLocalize rely on
 * those references. The menu button checks for a lock and sends its message at once, while the
 * start button hands its message to Press as a callback.
 */
#include "core/core.h"
#include "ui/hub/picture_labels.h"
#include "ui/title/stage_tile.h"

namespace doors {

class TitleUIObj : public Component {
public:
    void SetLocalize() { ShowPictureLabel(m_TitleObj->Find("LogoImageENG"), m_LogoImageJPNObj); }

private:
    void OnCreate() override {
        m_TitleObj = Find("TitleUITitleCanvas/Title");
        m_LogoImageJPNObj = m_TitleObj->Find("LogoImageJPN");
        m_TitleMenuButtonObj = Find("TitleUIDynamicCanvas/TitleMenuButtonObj/MenuButton");
        m_TitleMorvelBannerButtonObj = Find("TitleUIBannerCanvas/MyAdsBannerButton");
        m_SelectStageBGObj = Find("TitleUISelectStageBGCanvas/SelectStageBG");
    }

    void OnEnable() override {
        // These are absolute positions, so enabling the screen again does not shift anything
        // further. On other aspects the nodes stay where they are.
        if (App::onAspect919) {
            m_TitleObj->SetPosition({0, 5, 0});
            m_TitleMenuButtonObj->SetPosition({262, 300, 0});
            m_TitleMorvelBannerButtonObj->SetPosition({0, 450, 0});
        }
        SetLocalize();
        // Hidden at each enable, so a background shown earlier does not lie over the title when it
        // comes back.
        m_SelectStageBGObj->Hide();
    }

    NodeRef m_TitleObj, m_LogoImageJPNObj, m_TitleMenuButtonObj, m_TitleMorvelBannerButtonObj, m_SelectStageBGObj;
};
DOORS_COMPONENT(TitleUIObj, OPERATIONS(SetLocalize));

class SelectStageUIObj : public Component {
    void OnEnable() override {
        if (App::onAspect919) Find("SelectTapImage")->SetPosition({197, 69, 0});
    }
};
DOORS_COMPONENT(SelectStageUIObj);

// It acts within the tap, so it is never busy.
class TitleMenuButton : public Component {
public:
    void OnMenuButton() {
        // Stands before the sound, so that a refused tap is silent as well as without effect.
        if (App::onMoveLock || SelectStageRoomButton::IsAnyPressed()) return;
        PlaySound("PlaySystemButtonTapSound");
        SendToUI("DispTitleMenuBoard");
    }
};
DOORS_COMPONENT(TitleMenuButton, OPERATIONS(OnMenuButton));

// A "tap to start" button. Our title has none, and the hub does not answer its message.
class StartButton : public Pressable {
public:
    void OnStartButton() {
        Press(GetNode(), [] { SendToOptional(tag::kUIController, "StartGame"); },
              {.punch = 0.2f, .sound = "PlayTapSound"});
    }
};
DOORS_COMPONENT(StartButton, OPERATIONS(OnStartButton));

}  // namespace doors
