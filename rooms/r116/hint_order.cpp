// The hint order is that of content/steps.lua. On these screens, their own steps come first; and the three digits'
// hint points to the clue of the variant drawn, until that clue has been seen.
#include "core/core.h"
#include "rooms/r116/controller.h"
#include "rooms/r116/names.h"
#include "ui/hints/hint_number.h"
#include "ui/hints/pages.h"

namespace doors {

using namespace r116;

namespace {

constexpr std::string_view kFigurePrefix = "ShikakeObj/ShikakeOkimonoNezumi/r116_okimono_nezumi";

int ClueFirst(int hintNo) {
    if (hintNo == kDigitLockOpen && Until(Room116Controller::ClueEvent())) return Room116Controller::ClueEvent();
    return hintNo;
}

}  // namespace

DOORS_HINT_SELECTOR(GetHintNoR116, ROOM116,
                    .priorities = {{kSnowyBoxScreen, {kSnowySnowmanSeen, kSnowyBoxOpen}, {kGlobeRisen}},
                                   {kStormyBoxScreen, {kStormySnowmanSeen, kStormyBoxOpen}, {kGlobeRisen}},
                                   {kShelfScreen, {kShelfClueSeen, kShelfOpen}},
                                   {kFridgeScreen, {kFridgeClue1Seen, kFridgeClue2Seen, kFridgeOpen}},
                                   {kColourDrawerScreen, {kWallClueSeen, kColourDrawerOpen}},
                                   {kDigitLockScreen, {kDigitLockOpen}},
                                   {kCupcakeScreen, {kCupcakesSolved}},
                                   {kFigureLockScreen, {kSnowmanPicturesSeen, kFigureLockOpen}}},
                    .amend = ClueFirst);

// The hint and the answer of the three digits lift the figure of the variant drawn, tipped to show its base.
class R116FigurePages {
protected:
    static void Lift(std::vector<NodeRef>& figures) {
        NodeRef figure = figures.at(Room116Controller::nezumiNazo);
        figure->SetPosition({-23.514f, 1.87f, -2.371f});
        figure->SetEuler({0, 0, -90});
    }
};

class R116Hint47 : public HintBase, R116FigurePages {
    void BackUpGameObjectState() override {
        HintBase::BackUpGameObjectState();
        m_OkimonoObj = BorrowNumbered(kFigurePrefix, 3);
    }
    void SetObjectState() override {
        if (m_PageNo == m_LastPageNo) Lift(m_OkimonoObj);
    }
    std::vector<NodeRef> m_OkimonoObj;
};
DOORS_COMPONENT(R116Hint47, BASE(HintBase));

// The answer shows the code of the variant drawn, and none of the others, which its pages carry as "KaitoText1" to 3.
class R116Answer47 : public AnswerBase, R116FigurePages {
    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_OkimonoObj = BorrowNumbered(kFigurePrefix, 3);
        Lift(m_OkimonoObj);
        m_KaitoTextObj.clear();
        for (int variant = 1; variant <= kVariants; ++variant)
            m_KaitoTextObj.push_back(Below(GetNode(), fmt::format("KaitoText{}", variant)));
        for (NodeRef text : m_KaitoTextObj)
            if (text) text->Hide();
        if (NodeRef shown = m_KaitoTextObj.at(Room116Controller::nezumiNazo)) shown->Show();
    }
    static NodeRef Below(const Node& parent, std::string_view name) {
        for (NodeRef child : parent.Children()) {
            if (child->Name() == name) return child;
            if (NodeRef found = Below(*child, name)) return found;
        }
        return {};
    }
    std::vector<NodeRef> m_OkimonoObj, m_KaitoTextObj;
};
DOORS_COMPONENT(R116Answer47, BASE(AnswerBase));

}  // namespace doors
