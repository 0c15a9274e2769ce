#include "devtools/skip/skip_panel.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(SkipPanel, OPERATIONS(OnButtonProc));

constexpr int kSetButton = kSkipButtonCount - 1, kClearButton = kSkipButtonCount;

namespace {

const ClassInfo* PanelOf(int roomNo) { return FindClass(fmt::format("TestSkipR{}", roomNo)); }

// A test room's panel on the board, with the steps that the room's own code gives, or none.
struct TestSkipTestRoom : SkipPanel {
    TestSkipTestRoom()
        : SkipPanel(PanelOf(kFirstRoomNo + App::gameStage) ? StepsOf(kFirstRoomNo + App::gameStage) : kNone) {}

    static inline const SkipTable kNone;
};
DOORS_COMPONENT(TestSkipTestRoom, BASE(SkipPanel));

}  // namespace

const SkipTable& SkipPanel::StepsOf(int roomNo) {
    const ClassInfo* panel = PanelOf(roomNo);
    if (!panel) throw ContentFault(fmt::format("there is no skip panel for room {}", roomNo));
    return static_cast<SkipPanel&>(*panel->make()).m_Steps;
}

void SkipPanel::OnCreate() {
    for (int button = 1; button <= kSkipButtonCount; ++button)
        Find(fmt::format("P1Obj/Text{}", button))->Get<Text>()->text = Label(button);
}

std::string_view SkipPanel::Label(int buttonNo) const {
    if (buttonNo >= 1 && buttonNo <= std::ssize(m_Steps)) return m_Steps[buttonNo - 1].label;
    if (m_Toggle && buttonNo == kSetButton) return m_Toggle->setLabel;
    if (m_Toggle && buttonNo == kClearButton) return m_Toggle->clearLabel;
    return {};
}

void SkipPanel::OnButtonProc(int buttonNo) {
    if (Label(buttonNo).empty()) return;
    if (buttonNo <= std::ssize(m_Steps)) {
        SendTo(tag::kGameController, "DeleteDataProc");
        ReplaySteps(std::span(m_Steps).first(buttonNo));
        SendToUI("DispTitleFromMenu");
    } else {
        App::eventInfo.at(m_Toggle->eventNo) = buttonNo == kSetButton;
        App::SavePlayerPrefsEventInfo();
        App::onPlayGame = true;
    }
    GetNode().Parent()->Destroy();
}

}  // namespace doors
