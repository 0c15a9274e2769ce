// What leads to our privacy policy.
#include "core/core.h"
#include "ui/links/link_button.h"

namespace doors {

// Asks before it leaves the game for the page.
class PrivacyPoliceKakuninBoard : public Pressable {
public:
    NodeRef m_CheckButtonObj, m_CloseButtonObj;

    void OnCheckButton() { PressToClose(m_CheckButtonObj, OpenPage, kConfirmPress); }
    void OnCloseButton() { PressToClose(m_CloseButtonObj); }

private:
    // The page begins in Japanese, and goes on in English.
    static void OpenPage() { ThisDevice().OpenLink(GameSettings().links.PrivacyPage() + (IsJapanese() ? "" : "#en")); }
};
DOORS_COMPONENT(PrivacyPoliceKakuninBoard, FIELDS(m_CheckButtonObj, m_CloseButtonObj),
                OPERATIONS(OnCheckButton, OnCloseButton));

class PrivacyPolicyButton : public LinkButton {
public:
    PrivacyPolicyButton() : LinkButton(&Settings::Links::PrivacyPage) {}
    void OnPrivacyPolicyButton() { OpenPage(); }
};
DOORS_COMPONENT(PrivacyPolicyButton, OPERATIONS(OnPrivacyPolicyButton));

}  // namespace doors
