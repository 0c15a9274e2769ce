/*
 * Turns a room's skip table into a board of labelled buttons and carries out the one pressed.
 * OnCreate looks up the table and fills the texts through Label, and OnButtonProc asks Label
 * again, so a button works only if it has a text. A step button has the old progress deleted and
 * replays from the start, while a toggle button changes one event and leaves the steps alone.
 */
#include "devtools/skip/skip_panel.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(SkipPanel, OPERATIONS(OnButtonProc));

namespace {

// With 32 buttons these are 31 and 32. Label looks at the steps first, so a table with a toggle
// can have at most 30 steps before they cover it.
constexpr int kSetButton = kSkipButtonCount - 1, kClearButton = kSkipButtonCount;

template <int stageNo>
struct RoomSkipPanel : SkipPanel {
    RoomSkipPanel() : SkipPanel(stageNo) {}
};

template <int... stageNo>
bool RegisterPanels(std::integer_sequence<int, stageNo...>) {
    // Stage 0 becomes TestSkipR101, stage 1 TestSkipR102, and so on up to the capacity.
    return (DeclareClass(typeid(RoomSkipPanel<stageNo>), fmt::format("TestSkipR{}", kFirstRoomNo + stageNo),
                         MakerOf<RoomSkipPanel<stageNo>>(),
                         [](ClassInfo& info) { info.baseType = &typeid(SkipPanel); }) &&
            ...);
}
[[maybe_unused]] const bool kPanelsRegistered = RegisterPanels(std::make_integer_sequence<int, kStageCapacity>());

}  // namespace

const std::vector<SkipStep>& SkipPanel::StepsOf(int roomNo) { return SkipTableOf(roomNo - kFirstRoomNo).steps; }

void SkipPanel::OnCreate() {
    m_Table = &SkipTableOf(m_StageNo);
    for (int button = 1; button <= kSkipButtonCount; ++button)
        Find(fmt::format("P1Obj/Text{}", button))->Get<Text>()->text = Label(button);
}

std::string_view SkipPanel::Label(int buttonNo) const {
    // A room without a table has had its fault reported when the panel was made.
    if (!m_Table) return {};
    const std::vector<SkipStep>& steps = m_Table->steps;
    const std::optional<SkipToggle>& toggle = m_Table->toggle;
    if (buttonNo >= 1 && buttonNo <= std::ssize(steps)) return steps[buttonNo - 1].label;
    if (toggle && buttonNo == kSetButton) return toggle->setLabel;
    if (toggle && buttonNo == kClearButton) return toggle->clearLabel;
    return {};
}

void SkipPanel::OnButtonProc(int buttonNo) {
    if (Label(buttonNo).empty()) return;
    if (buttonNo <= std::ssize(m_Table->steps)) {
        // The steps add to whatever progress is there, so the old progress has to go first.
        SendTo(tag::kGameController, "DeleteDataProc");
        ReplaySteps(std::span(m_Table->steps).first(buttonNo));
        SendToUI("DispTitleFromMenu");
    } else {
        App::eventInfo.at(m_Table->toggle->eventNo) = buttonNo == kSetButton;
        App::SavePlayerPrefsEventInfo();
        App::onPlayGame = true;
    }
    GetNode().Parent()->Destroy();
}

}  // namespace doors
