// The hints and answers that pose the room for their pages, or pick a page's camera by the pot shelf's lift.
// Borrowing remembers each node as it stood, and closing puts it back.
#include "ui/hints/pages.h"
#include "core/core.h"
#include "rooms/r120/lifted.h"
#include "rooms/r120/names.h"

namespace doors {

using namespace r120;

namespace {

const Pose kCoasterAtRest = At({0.109f, 4.063454f, -5.794f}, {0, 164.947f, 0});
const Pose kCoasterUp = At({-0.357f, 4.968f, -4.753f}, {130.595f, 164.947f, 1.833f});
const Pose kCupDown = At({4.79257f, 1.353283f, -4.479959f});
const Pose kCupLifted = At(kCupLiftedAt);
const Pose kCardDown = At({10.41812f, 0.5459754f, -3.504f}, {0, 14.1f, 0});
const Pose kCardLifted = At(kCardLiftedAt, kCardLiftedTurn);
constexpr std::array<Vec3, 4> kChairsTurned{{{0, -60, 0}, {0, -150, 0}, {0, 30, 0}, {0, -60, 0}}};

// The cake's clues are seen from other rows once the pot shelf's lift has risen; the lock's own pages follow.
constexpr std::array<int, 5> kCakeViewsRaised{1871, 1872, 873, 1874, 1875};
constexpr std::array<int, 5> kCakeViewsLowered{840, 841, 842, 843, 844};

// The coffee cup and the playing card, each down or lifted on the pages that say so.
struct CluePage {
    int page;
    std::optional<bool> cupLifted, cardLifted;
};

// The safe's dial stands some levels below its door, inside the lock's face.
NodeRef FindNamedBelow(NodeRef node, std::string_view name) {
    for (NodeRef child : node->Children()) {
        if (child->Name() == name) return child;
        if (NodeRef found = FindNamedBelow(child, name)) return found;
    }
    return {};
}

template <class Base>
class CluePages : public Base {
protected:
    void PoseClues(std::span<const CluePage> pages) {
        NodeRef cup = this->Borrow(kCoffeeCupPath), card = this->Borrow(kTrumpCardPath);
        for (const CluePage& row : pages) {
            if (row.page != this->m_PageNo) continue;
            if (row.cupLifted) (*row.cupLifted ? kCupLifted : kCupDown).ApplyTo(cup);
            if (row.cardLifted) (*row.cardLifted ? kCardLifted : kCardDown).ApplyTo(card);
        }
    }
};

}  // namespace

class R120Answer7 : public AnswerBase {
    void BackUpGameObjectState() override {
        std::vector<NodeRef> chairs = BorrowNumbered(fmt::format("{}/r120_counter_isu", kCounterIsuPath), 4);
        TurnEach(chairs, kChairsTurned);
    }
};
DOORS_COMPONENT(R120Answer7, BASE(AnswerBase));

class R120Hint19 : public HintBase {
    void BackUpGameObjectState() override { m_CoasterObj = Borrow(kCoasterPath); }
    void SetObjectState() override {
        if (m_PageNo == 3) kCoasterAtRest.ApplyTo(m_CoasterObj);
        if (m_PageNo == 4) kCoasterUp.ApplyTo(m_CoasterObj);
    }
    NodeRef m_CoasterObj;
};
DOORS_COMPONENT(R120Hint19, BASE(HintBase));

class R120Answer19 : public AnswerBase {
    void BackUpGameObjectState() override {
        kCoasterUp.ApplyTo(Borrow(kCoasterPath));
        m_ShikakeBirdObj = RoomObject(kBirdPath);
    }
    void SetObjectState() override {
        static constexpr std::pair<int, const char*> kPoses[] = {
            {0, "UnDispAllToriOkimonoForHint"}, {2, "UnDispAllToriOkimonoForHint"}, {3, "DispToriOkimono1ForHint"},
            {4, "DispToriOkimono1ForHint"},     {5, "DispToriOkimono2ForHint"},     {8, "DispToriOkimono2ForHint"},
            {9, "DispToriOkimono3ForHint"},     {11, "DispToriOkimono3ForHint"},    {12, "DispToriOkimono4ForHint"}};
        for (auto [page, message] : kPoses)
            if (page == m_PageNo) m_ShikakeBirdObj->Send(message);
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        m_ShikakeBirdObj->Send("ModosuToriOkimonoForHint");
    }
    NodeRef m_ShikakeBirdObj;
};
DOORS_COMPONENT(R120Answer19, BASE(AnswerBase));

class R120Hint26 : public HintBase {
    void SetCameraPos() override {
        if (m_OnDoNotChangeCamera) return;
        ApplyCameraRow(m_PageNo == 6 ? (Once(kChocolatesSolved) ? 870 : 820) : Checked(m_ScreenNo, m_PageNo, "page"));
    }
};
DOORS_COMPONENT(R120Hint26, BASE(HintBase));

class R120Answer26 : public AnswerBase {
    void SetCameraPos() override {
        const auto& views = Once(kChocolatesSolved) ? kCakeViewsRaised : kCakeViewsLowered;
        int step = m_PageNo - 4;
        ApplyCameraRow(step >= 0 && step < static_cast<int>(views.size()) ? views[step]
                                                                          : Checked(m_ScreenNo, m_PageNo, "page"));
    }
};
DOORS_COMPONENT(R120Answer26, BASE(AnswerBase));

class R120Hint33 : public CluePages<HintBase> {
    void SetObjectState() override {
        static constexpr CluePage kPages[] = {{0, false, false}, {6, false, false}, {4, false, {}},
                                              {5, true, {}},     {7, {}, true},     {8, {}, false}};
        PoseClues(kPages);
    }
};
DOORS_COMPONENT(R120Hint33, BASE(HintBase));

class R120Answer33 : public CluePages<AnswerBase> {
    void BackUpGameObjectState() override {
        m_DialObj = Borrow(FindNamedBelow(FindTagged("Hiraki4"), "r120_shikake_dial"));
    }
    void SetObjectState() override {
        static constexpr CluePage kPages[] = {{0, false, false}, {3, false, {}},  {5, false, {}}, {4, true, {}},
                                              {10, {}, false},   {12, {}, false}, {11, {}, true}};
        PoseClues(kPages);
        // The dial stands as the safe turns it: mark k of its list at -30 k degrees about z, clockwise from 12.
        static constexpr std::array<float, 5> kDial{-180, -330, -210, -270, -150};
        if (int step = m_PageNo - 13; step >= 0 && step < static_cast<int>(kDial.size()))
            m_DialObj->SetEuler({0, 0, kDial[step]});
    }
    NodeRef m_DialObj;
};
DOORS_COMPONENT(R120Answer33, BASE(AnswerBase));

}  // namespace doors
