/*
 * Shows a board that asks for a rating, and opens the game's page on an answer. OnEnable resets
 * the state and starts a six-second wait, and the wait and the button both lead to ShowBoard,
 * which lets only the first of them through. Each of the three answers goes through Answer, so
 * they have the same result.
 */
#include "core/core.h"
#include "ui/links/link_button.h"

namespace doors {

// Asks the player to rate the game: at a tap on its button or after a while, and once each time it is enabled.
class ReviewPopUpCanvas : public LinkButton {
public:
    NodeRef m_ReviewPopUpBoardObj, m_ReviewTextObj, m_NoGoodExitTextObj, m_ButtonGrpObj, m_ReviewButtonObj;

    ReviewPopUpCanvas() : LinkButton(&Settings::Links::GamePage) {}

    void OnReviewButton() {
        if (m_OnButton) return;
        PlaySound(kSmallPress.sound);
        ShowBoard();
    }
    void OnGreatButton() { Answer(); }
    void OnNeedsWorkButton() { Answer(); }
    void OnNoGoodButton() { Answer(); }
    void OnCloseButton() {
        Press(
            Find("ReviewPopUpBoard/CloseButton/CloseImage"), [this] { m_ReviewPopUpBoardObj->Hide(); }, kLargePress);
    }

private:
    // In the order of Const::Language.
    static constexpr std::array<float, 12> kQuestionX{120, 38, 143, 143, 96, 92, 36, 63, 19, 87, 75, -169};

    void OnEnable() override {
        // Both flags are cleared here, so a node that is hidden and shown again can ask once more.
        m_OnFirstDispBoard = m_OnButton = false;
        m_ReviewButtonObj->Show();
        m_ReviewPopUpBoardObj->Hide();
        // ShownLanguage is the index, so a new language needs a twelfth-plus-one entry in
        // kQuestionX: index 0 gives 120, index 1 gives 38.
        m_ReviewTextObj->SetPosition({kQuestionX[ShownLanguage()], 88, 0});
        RunAmbient(CoShowBoard());
    }

    Routine CoShowBoard() {
        co_await Seconds(6);
        ShowBoard();
    }

    void ShowBoard() {
        // If the player taps at two seconds, the wait ending at six finds the flag set and does
        // nothing. Nor does a closed board come back before the next enabling.
        if (std::exchange(m_OnFirstDispBoard, true)) return;
        m_ReviewTextObj->Show();
        m_NoGoodExitTextObj->Hide();
        m_ButtonGrpObj->Show();
        m_ReviewButtonObj->Hide();
        m_ReviewPopUpBoardObj->Show();
    }

    void Answer() {
        if (m_OnButton) return;
        PlaySound(kSmallPress.sound);
        m_ReviewPopUpBoardObj->Hide();
        OpenPage();
    }

    bool m_OnFirstDispBoard = false;
};
DOORS_COMPONENT(ReviewPopUpCanvas,
                FIELDS(m_ReviewPopUpBoardObj, m_ReviewTextObj, m_NoGoodExitTextObj, m_ButtonGrpObj, m_ReviewButtonObj),
                OPERATIONS(OnReviewButton, OnGreatButton, OnNeedsWorkButton, OnNoGoodButton, OnCloseButton));

}  // namespace doors
