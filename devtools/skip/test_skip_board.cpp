#include "core/core.h"
#include "devtools/skip/skip_panel.h"

namespace doors {

// Jumps the room to a point of its walkthrough. Its buttons send "OnSkipButton1" and so on.
class TestSkipBoard : public Pressable {
public:
    // The panels, by stage.
    std::vector<Template> m_TestSkipPrefab;

    void OnSkipButton(int buttonNo) { m_TestSkipObj->Send("OnButtonProc", buttonNo); }
    void OnCloseButton() { PressToClose(Find("CloseButton/CloseImage")); }

private:
    void OnCreate() override {
        m_TestSkipObj = InstantiateAtOrigin(Checked(m_TestSkipPrefab, App::gameStage, "skip panel"), GetNode());
    }

    NodeRef m_TestSkipObj;
};

static void AddSkipButtons(ClassBuilder<TestSkipBoard>& builder) {
    for (int n = 1; n <= kSkipButtonCount; ++n)
        builder.OperationAs(fmt::format("OnSkipButton{}", n), [n](TestSkipBoard& board) { board.OnSkipButton(n); });
}

DOORS_COMPONENT(TestSkipBoard, FIELDS(m_TestSkipPrefab), OPERATIONS(OnCloseButton), AddSkipButtons(builder));

}  // namespace doors
