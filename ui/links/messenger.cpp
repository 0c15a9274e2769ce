// What leads to our account on the messenger service.
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "ui/links/link_button.h"

namespace doors {

// The board that offers the messenger page. Its picture and the place of its text are chosen once,
// on creation, so a later change of language shows only on a newly opened board.
class LineBoard : public Pressable {
public:
    NodeRef m_InfoTextObj;
    PictureRef m_LineJpnSprite, m_LineEnSprite, m_LineChSprite, m_LineTwSprite, m_LineKrSprite;

    void OnLineButton() { ThisDevice().OpenLink(GameSettings().links.MessengerPage()); }
    void OnCloseButton() { PressToClose(Find("CloseButton/CloseImage")); }

private:
    void OnCreate() override {
        switch (App::language) {
            case Const::Language::JAPANESE: return LayOut(m_LineJpnSprite, 59);
            case Const::Language::CHINESE_SIMPLIFIED: return LayOut(m_LineChSprite, 119);
            case Const::Language::CHINESE_TRADITIONAL: return LayOut(m_LineTwSprite, 119);
            case Const::Language::KOREAN: return LayOut(m_LineKrSprite, 86);
            // The languages without a picture of their own, English among them, get the English
            // one.
            default: return LayOut(m_LineEnSprite, 85);
        }
    }
    // The text moves sideways with the picture chosen, and its height stays at 38. A new picture
    // therefore needs its own textX in the switch above.
    void LayOut(const PictureRef& picture, float textX) {
        Find("LineObj/ButtonImage")->Get<Image>()->picture = picture;
        m_InfoTextObj->SetPosition({textX, 38, 0});
    }
};
DOORS_COMPONENT(LineBoard,
                FIELDS(m_InfoTextObj, m_LineJpnSprite, m_LineEnSprite, m_LineChSprite, m_LineTwSprite, m_LineKrSprite),
                OPERATIONS(OnLineButton, OnCloseButton));

// Opens the page directly, without the board. LinkButton hides it when the settings give no page.
class LineButton : public LinkButton {
public:
    PictureRef m_JapaneseSprite, m_OtherSprite;

    LineButton() : LinkButton(&Settings::Links::MessengerPage) {}
    void OnLineButton() { OpenPage(); }

private:
    // Chosen at each enabling, so a change of language is picked up the next time the button
    // appears.
    void OnEnable() override { Get<Image>()->picture = IsJapanese() ? m_JapaneseSprite : m_OtherSprite; }
};
DOORS_COMPONENT(LineButton, FIELDS(m_JapaneseSprite, m_OtherSprite), OPERATIONS(OnLineButton));

}  // namespace doors
