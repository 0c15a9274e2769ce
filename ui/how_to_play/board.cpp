/*
 * Shows one of five pages at a time and lets the arrows go round them without an end. Start
 * gathers the page fields into m_PageObjTable, which TurnPage indexes by m_PageNo, counted from 0,
 * so Start has to run before an arrow is pressed.
 */
#include "core/core.h"

namespace doors {

// Five pages on the controls, in a ring.
class HowToPlayBoard : public Pressable {
public:
    NodeRef m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj;
    NodeRef m_LeftButtonObj, m_RightButtonObj, m_LeftButtonImageObj, m_RightButtonImageObj, m_CloseImageObj;

    void OnLeftButton() { TurnPage(m_LeftButtonImageObj, -1); }
    void OnRightButton() { TurnPage(m_RightButtonImageObj, 1); }
    void OnCloseButton() { PressToClose(m_CloseImageObj); }

private:
    static constexpr int kPageCount = 5;

    void Start() override {
        if (IsTablet()) {
            m_LeftButtonObj->SetPosition({-250, -375, 0});
            m_RightButtonObj->SetPosition({250, -375, 0});
        }
        m_PageObjTable = {m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj};
    }

    void TurnPage(NodeRef arrow, int step) {
        auto turn = [this, step] {
            m_PageObjTable[m_PageNo]->Hide();
            // Adding kPageCount keeps the left step from going negative: from page 0 it gives (0 -
            // 1 + 5) % 5 = 4. To the right, page 4 gives 10 % 5 = 0.
            m_PageNo = (m_PageNo + step + kPageCount) % kPageCount;
            m_PageObjTable[m_PageNo]->Show();
        };
        Press(arrow, turn, {.seconds = 0.1f});
    }

    std::array<NodeRef, kPageCount> m_PageObjTable;
    int m_PageNo = 0;
};
DOORS_COMPONENT(HowToPlayBoard,
                FIELDS(m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj, m_LeftButtonObj, m_RightButtonObj,
                       m_LeftButtonImageObj, m_RightButtonImageObj, m_CloseImageObj),
                OPERATIONS(OnLeftButton, OnRightButton, OnCloseButton));

}  // namespace doors
