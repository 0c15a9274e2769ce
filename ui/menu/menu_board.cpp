/*
 * Runs the menu board: its buttons send messages to the hub, which opens the boards or goes to the
 * title. OnCreate fills in what does not depend on where the menu was opened, and the hub then
 * sends InitTitleMenu or InitMenu to settle the rest. m_OnButton keeps a second button from acting
 * while one is at work, and App::onPlayGame is false from the opening until the board is closed.
 */
#include "core/core.h"
#include "core/settings.h"
#include "engine/canvas/canvas.h"
#include "ui/ads/consent.h"
#include "ui/hub/picture_labels.h"
#include "ui/links/remote_switch.h"

namespace doors {

// The menu of the title and of a room. It stays open under the boards that it leads to.
class MenuBoard : public Pressable {
public:
    NodeRef m_GoTitleButtonObj, m_CloseImageObj, m_LineButtonObj, m_GDPRConsentFormButtonObj, m_GrpDebugButtonObj;
    Ref<Text> m_VersionText, m_RoomVersionText;

    void InitTitleMenu() { ShowRoomButtons(false); }
    void InitMenu() { ShowRoomButtons(true); }
    void DestroyBoard() { GetNode().Destroy(); }
    // Runs on creation and again when the language changes under an open menu. The Japanese
    // picture must carry the same path with "JPN" added: "SoundButton/IconImage" goes with
    // "SoundButton/IconImageJPN".
    void SetLocalize() {
        for (const std::string icon :
             {"GoTitleButton/IconImage", "SoundButton/IconImage", "LanguageButton/LanguageIcon",
              "HowToPlayButton/IconImage", "LineButton/IconImage", "PrivacyPolicyButton/IconImage"})
            ShowPictureLabel(Find(icon), Find(icon + "JPN"));
    }

    void OnSoundButton() { Choose("DispSoundBoard"); }
    void OnHowToPlayButton() { Choose("DispHowToPlayBoard"); }
    void OnLanguageButton() { Choose("DispLanguageBoard"); }
    void OnPrivacyPolicyButton() { Choose("DispPrivacyPoliceKakuninBoard"); }
    void OnLineButton() { Choose("DispLineBoard"); }
    void OnGoTitleButton() {
        // The board goes only if the message was sent. A refused press leaves it open.
        if (Choose("DispTitleFromMenu")) DestroyBoard();
    }
    void OnGDPRConsentFormButton() {
        // Takes the flag at once, and UmpCallback gives it back. Until then Choose refuses the
        // other buttons, so no board opens over the consent form.
        if (std::exchange(m_OnButton, true)) return;
        PlaySound(kSmallPress.sound);
        OfferConsentForm({this, [this] { UmpCallback(); }});
    }
    void OnTestSkipButton() {
        SendToUI("DispTestSkipBoard");
        DestroyBoard();
    }
    void OnCloseButton() {
        // Play resumes only through this button. Leaving for the title destroys the board without
        // setting the flag.
        PressToClose(m_CloseImageObj, [] { App::onPlayGame = true; });
    }

private:
    void OnCreate() override {
        App::onPlayGame = false;
        int version = App::versionNo;
        m_VersionText->text =
            fmt::format("Ver.{}.{}.{} ({})", version / 100, version / 10 % 10, version % 10, App::buildNo);
        m_RoomVersionText->text = IsRoomSelected() ? fmt::format("( {} Ver. {} )", RoomId(), App::roomVersionNo) : " ";
        m_GDPRConsentFormButtonObj->SetActive(App::onDispConsentForm);
        Find("PrivacyPolicyButton")->SetActive(!GameSettings().links.PrivacyPage().empty());
        DispLineButton();
        SetLocalize();
    }

    // The button stays hidden until the server's answer has come, so it may appear a moment after
    // the menu.
    void DispLineButton() { Run(RemoteSwitch(m_LineButtonObj)); }
    void UmpCallback() { m_OnButton = false; }

    // The debug buttons need both a room and debug mode, so they never show on the title's menu.
    void ShowRoomButtons(bool inRoom) {
        m_GoTitleButtonObj->SetActive(inRoom);
        m_GrpDebugButtonObj->SetActive(inRoom && App::onDebugMode);
    }

    // Sends the message to the hub, unless another button is at work.
    bool Choose(std::string_view message) {
        // The flag is only read here, not taken, because this menu stays open and must answer
        // again once the board above it is closed.
        if (m_OnButton) return false;
        PlaySound(kSmallPress.sound);
        SendToUI(message);
        return true;
    }
};
DOORS_COMPONENT(MenuBoard,
                FIELDS(m_GoTitleButtonObj, m_CloseImageObj, m_LineButtonObj, m_GDPRConsentFormButtonObj,
                       m_GrpDebugButtonObj, m_VersionText, m_RoomVersionText),
                OPERATIONS(InitTitleMenu, InitMenu, DestroyBoard, SetLocalize, OnGoTitleButton, OnSoundButton,
                           OnHowToPlayButton, OnLanguageButton, OnPrivacyPolicyButton, OnLineButton,
                           OnGDPRConsentFormButton, OnTestSkipButton, OnCloseButton));

}  // namespace doors
