// The answers that pose the room's own things as the answer has them: the content hands each the paths of its nodes,
// and closing the answer puts every one of them back as it was.
#include "ui/hints/pages.h"
#include "core/common/items.h"
#include "core/core.h"

namespace doors {

namespace {

// A part whose colour lies on its shape, one node down, as well as one that carries it itself.
NodeRef Coloured(NodeRef part) {
    if (part->TryGet<Tinted>()) return part;
    for (NodeRef child : part->Children())
        if (child->TryGet<Tinted>()) return child;
    return part;
}

// Answers that borrow the nodes at the paths that the content names.
class PosedAnswer : public AnswerBase {
public:
    std::vector<std::string> m_Paths;

protected:
    std::vector<NodeRef> BorrowPaths() {
        std::vector<NodeRef> nodes;
        for (const std::string& path : m_Paths) nodes.push_back(Borrow(path));
        return nodes;
    }
};

}  // namespace

// A hint whose first page takes an item: that page is passed over while the item is in hand.
class R116HintTakeFirst : public HintBase {
public:
    int m_ItemNo = 0;

private:
    void BackUpGameObjectState() override { m_PageNo = m_StartPageNo = IsItemHeld(m_ItemNo) ? 1 : 0; }
};
DOORS_COMPONENT(R116HintTakeFirst, BASE(HintBase), FIELDS(m_ItemNo));

// The donuts turned to the clue: where each one's strawberry points.
class R116Answer10 : public PosedAnswer {
    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_DialObj = BorrowPaths();
        constexpr float kYaw[] = {90, -135, -90, -135};
        for (size_t i = 0; i < m_DialObj.size() && i < std::size(kYaw); ++i)
            Borrow(m_DialObj[i])->SetEuler({0, kYaw[i], 0});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R116Answer10, BASE(AnswerBase), FIELDS(m_Paths));

// The kitchen drawer's buttons, all dimmed, and on every other page the next one of the garland's order lit. The
// buttons carry their own colours, which the tint multiplies: lit is their own colour, unlit a shade of it.
class R116Answer34 : public PosedAnswer {
    static constexpr Color CONST_OFF_COLOR = Color::Bytes(80, 80, 80), CONST_ON_COLOR = Color::Bytes(255, 255, 255);

    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_ButtonObj = BorrowPaths();
        Unlit();
    }
    void SetObjectState() override {
        AnswerBase::SetObjectState();
        constexpr int kLitByPage[] = {0, 6, 0, 5, 0, 1, 0, 2};
        if (m_PageNo < 1 || m_PageNo >= int(std::size(kLitByPage)) || m_PageNo % 2 == 0) return;
        Unlit();
        Paint(Coloured(m_ButtonObj.at(kLitByPage[m_PageNo] - 1)), CONST_ON_COLOR);
    }
    void Unlit() {
        for (NodeRef button : m_ButtonObj) Paint(Coloured(button), CONST_OFF_COLOR);
    }

    std::vector<NodeRef> m_ButtonObj;
};
DOORS_COMPONENT(R116Answer34, BASE(AnswerBase), FIELDS(m_Paths));

// Each cupcake on the place of the stand that the card gives it.
class R116Answer42 : public PosedAnswer {
    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_CupCakeObj = BorrowPaths();
        static const Vec3 kPlace[] = {{-38.16529f, 1.035595f, 0.8885073f}, {-38.92286f, 1.035595f, 1.32969f},
                                      {-38.41773f, 1.035595f, 1.326505f},  {-38.41802f, 1.037724f, 0.4489344f},
                                      {-38.92385f, 1.035595f, 0.4502869f}, {-39.17791f, 1.035595f, 0.888819f}};
        for (size_t i = 0; i < m_CupCakeObj.size() && i < std::size(kPlace); ++i)
            Borrow(m_CupCakeObj[i])->SetPosition(kPlace[i]);
    }

    std::vector<NodeRef> m_CupCakeObj;
};
DOORS_COMPONENT(R116Answer42, BASE(AnswerBase), FIELDS(m_Paths));

// Quarter turns by page: the things all show their fronts on one page and all their backs on another.
class TurnedByPage : public PosedAnswer {
protected:
    TurnedByPage(int frontPage, int backPage) : m_FrontPage(frontPage), m_BackPage(backPage) {}

    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_Turned = BorrowPaths();
    }
    void SetObjectState() override {
        AnswerBase::SetObjectState();
        if (m_PageNo != m_FrontPage && m_PageNo != m_BackPage) return;
        for (NodeRef thing : m_Turned) thing->SetEuler({0, m_PageNo == m_BackPage ? 180.f : 0.f, 0});
    }
    std::vector<NodeRef> m_Turned;

private:
    int m_FrontPage, m_BackPage;
};

// The planters with their flowers to the room, then turned round to show the shapes on their backs.
class R116Answer59 : public TurnedByPage {
public:
    R116Answer59() : TurnedByPage(0, 1) {}
};
DOORS_COMPONENT(R116Answer59, BASE(AnswerBase), FIELDS(m_Paths));

// The cards turned face up to read their numbers and suits, then face down again as they lie.
class R116Answer76 : public TurnedByPage {
public:
    R116Answer76() : TurnedByPage(2, 1) {}
};
DOORS_COMPONENT(R116Answer76, BASE(AnswerBase), FIELDS(m_Paths));

// The four glasses empty, then each poured to the height that the menu board draws.
class R116Answer81 : public PosedAnswer {
    static constexpr int kLevels = 4;

    void BackUpGameObjectState() override {
        AnswerBase::BackUpGameObjectState();
        m_JuiceObj = BorrowPaths();
        for (NodeRef level : m_JuiceObj) level->Hide();
    }
    void SetObjectState() override {
        AnswerBase::SetObjectState();
        if (m_PageNo != 1 && m_PageNo != 2) return;
        for (NodeRef level : m_JuiceObj) level->Hide();
        if (m_PageNo != 2) return;
        constexpr int kHeight[] = {1, 4, 3, 2};
        for (int glass = 0; glass < int(std::size(kHeight)); ++glass) {
            const size_t entry = size_t(glass * kLevels + kHeight[glass] - 1);
            if (entry < m_JuiceObj.size()) m_JuiceObj[entry]->Show();
        }
    }

    std::vector<NodeRef> m_JuiceObj;
};
DOORS_COMPONENT(R116Answer81, BASE(AnswerBase), FIELDS(m_Paths));

}  // namespace doors
