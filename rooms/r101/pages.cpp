// The hints and answers that pose the room in ways that content cannot.
#include "ui/hints/pages.h"

#include "rooms/r101/blocks.h"
#include "rooms/r101/poses.h"

namespace doors::r101 {

// The bird drawer's buttons: dark, and lit from the third page on.
class R101Answer2 : public AnswerBase {
    static constexpr Color CONST_OFF_COLOR = Color::Bytes(255, 243, 203), CONST_ON_COLOR = Color::Bytes(255, 186, 255);

    void BackUpGameObjectState() override {
        Borrow("NoBakeStaticObj/r101_shikake_buncho_buttonGRP")->Hide();
        Borrow("r101_shikake_buncho_buttonKo")->Show();
        m_ButtonObj = BorrowNumbered("r101_shikake_buncho_buttonKo/r101_shikake_buncho_button", 12);
    }

    void SetObjectState() override {
        if (m_PageNo == 0)
            for (NodeRef button : m_ButtonObj) Paint(button, CONST_OFF_COLOR);
        if (m_PageNo == 2)
            for (int number : {1, 6, 9, 11}) Paint(m_ButtonObj[number - 1], CONST_ON_COLOR);
    }

    std::vector<NodeRef> m_ButtonObj;
};
DOORS_COMPONENT(R101Answer2, BASE(AnswerBase));

// The book on its edge, and the blocks in its order.
class R101Answer43 : public AnswerBase {
    void BackUpGameObjectState() override {
        kBookOnEdge.ApplyTo(Borrow(kBookPath));
        for (int slot = 0; slot < kBlockSlotCount; ++slot)
            Borrow(BlockPath(kSolvedSlots[slot]))->SetPosition(SlotPos(slot));
    }
};
DOORS_COMPONENT(R101Answer43, BASE(AnswerBase));

class R101Answer49 : public AnswerBase {
    void BackUpGameObjectState() override {
        for (int star = 0; star < kStarCount; ++star) Borrow(kStarPaths[star])->SetPosition(SolvedStarPos(star));
    }
};
DOORS_COMPONENT(R101Answer49, BASE(AnswerBase));

// A hint that starts with the book in its case, and moves it on some of its pages.
class BookHint : public HintBase {
protected:
    using PoseByPage = std::map<int, Pose>;
    explicit BookHint(PoseByPage poses) : m_Poses(std::move(poses)) {}

private:
    void BackUpGameObjectState() override { kBookAtRest.ApplyTo(Borrow(kBookPath)); }
    void SetObjectState() override {
        if (m_Poses.contains(m_PageNo)) m_Poses[m_PageNo].ApplyTo(Borrow(kBookPath));
    }

    PoseByPage m_Poses;
};

struct R101Hint35 : BookHint {
    R101Hint35() : BookHint({{1, kBookAtRest}, {2, kBookLifted}, {3, kBookOnEdge}}) {}
};
DOORS_COMPONENT(R101Hint35, BASE(HintBase));

struct R101Hint43 : BookHint {
    R101Hint43() : BookHint({{2, kBookAtRest}, {3, kBookOnEdge}}) {}
};
DOORS_COMPONENT(R101Hint43, BASE(HintBase));

}  // namespace doors::r101
