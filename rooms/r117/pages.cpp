// The answers that pose the room for their pages. Borrowing remembers each node as it stood, and closing puts it back.
#include "ui/hints/pages.h"
#include "rooms/r117/names.h"

namespace doors {

using namespace r117;

// The wicker box's lights: all dark, then the five that open it.
class R117Answer3 : public AnswerBase {
public:
    static constexpr Color CONST_OFF_COLOR = kWhite, CONST_ON_COLOR = Color::Bytes(79, 166, 62);
    static constexpr std::array kLit{0, 3, 5, 7, 8};

private:
    void BackUpGameObjectState() override {
        Borrow(fmt::format("{}/r117_chika_tsudura_buttonGrp", kTsuduraPath))->Hide();
        Borrow(fmt::format("{}/r117_chika_tsudura_button", kTsuduraPath))->Show();
        m_ButtonRenderer =
            BorrowNumbered(fmt::format("{}/r117_chika_tsudura_button/r117_chika_tsudura_button", kTsuduraPath), 10);
    }
    void SetObjectState() override {
        if (m_PageNo == 0)
            for (NodeRef button : m_ButtonRenderer) Paint(button, CONST_OFF_COLOR);
        if (m_PageNo == 1)
            for (int lit : kLit) Paint(m_ButtonRenderer.at(lit), CONST_ON_COLOR);
    }

    std::vector<NodeRef> m_ButtonRenderer;
};
DOORS_COMPONENT(R117Answer3, BASE(AnswerBase));

// The dial box's four dials, set straight and then turned one by one to the answer.
class R117Answer12 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered(fmt::format("{}/r117_kakushi_hako_dial", kWagashiDialPath), 4);
        for (NodeRef dial : m_DialObj) dial->SetEuler(Vec3(0));
    }
    void SetObjectState() override {
        struct Turn {
            int page, dial;
            float x;
        };
        static constexpr Turn kTurns[] = {{1, 1, 0}, {3, 1, -270}, {3, 2, 0}, {5, 2, -180}, {5, 3, 0}, {7, 3, -90}};
        for (const Turn& turn : kTurns)
            if (turn.page == m_PageNo) m_DialObj.at(turn.dial)->SetEuler({turn.x, 0, 0});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R117Answer12, BASE(AnswerBase));

// The alcove door's five slides, at the heights that open it.
class R117Answer46 : public AnswerBase {
    void BackUpGameObjectState() override {
        NodeRef door = FindTagged("Hiraki3");
        for (int k = 1; k <= 5; ++k)
            m_Obj.push_back(Borrow(door->Find(fmt::format("r117_tokonoma_hiraki1_slide{}", k))));
    }
    void SetObjectState() override {
        static constexpr std::array<Vec3, 5> kAt{{{-0.032603f, -0.3044f, 0.143792f},
                                                  {-0.032603f, -0.433321f, 0.071936f},
                                                  {-0.032603f, -0.3671f, 0},
                                                  {-0.032603f, -0.3044f, -0.071773f},
                                                  {-0.032603f, -0.3671f, -0.143629f}}};
        if (m_PageNo == 0)
            for (size_t k = 0; k < kAt.size(); ++k) m_Obj.at(k)->SetPosition(kAt[k]);
    }

    std::vector<NodeRef> m_Obj;
};
DOORS_COMPONENT(R117Answer46, BASE(AnswerBase));

}  // namespace doors
