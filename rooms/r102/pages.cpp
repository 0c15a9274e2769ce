// The hint and answers that pose the cafe, or record what they show.
#include "ui/hints/pages.h"

#include "rooms/r102/coins.h"
#include "rooms/r102/names.h"

namespace doors {

using namespace r102;

// Sets a row of turning things one after another. A page that is not listed leaves them as they stand.
class R102TurnsAnswer : public AnswerBase {
protected:
    // For each page, every part's angle about y.
    using Turns = std::map<int, std::vector<float>>;

    R102TurnsAnswer(std::string prefix, Turns turns) : m_Prefix(std::move(prefix)), m_Turns(std::move(turns)) {}

private:
    void BackUpGameObjectState() override {
        // The number of parts comes from the first page's list, and SetObjectState indexes every
        // other list by it. The map must therefore not be empty, and all its lists need the same
        // length.
        m_Parts = BorrowNumbered(m_Prefix, static_cast<int>(m_Turns.begin()->second.size()));
        for (NodeRef part : m_Parts) part->SetEuler({0, 0, 0});
    }

    void SetObjectState() override {
        auto page = m_Turns.find(m_PageNo);
        if (page == m_Turns.end()) return;
        // Angles are absolute, not steps, so a listed page looks the same whether reached forwards
        // or backwards.
        for (size_t i = 0; i < m_Parts.size(); ++i) m_Parts[i]->SetEuler({0, page->second[i], 0});
    }

    std::string m_Prefix;
    Turns m_Turns;
    std::vector<NodeRef> m_Parts;
};
DOORS_COMPONENT(R102TurnsAnswer, BASE(AnswerBase));

// One more dial is set on pages 3, 5 and 7: -90, then 90, then 180. Page 4 keeps what page 3 set,
// being unlisted.
struct R102Answer14 : R102TurnsAnswer {
    R102Answer14() : R102TurnsAnswer("r102_dial_plant", {{3, {-90, 0, 0}}, {5, {-90, 90, 0}}, {7, {-90, 90, 180}}}) {}
};
DOORS_COMPONENT(R102Answer14, BASE(R102TurnsAnswer));

// Page 6 repeats page 4 on purpose of paging back: coming from page 8 it returns the third part
// from -45 to 0.
struct R102Answer30 : R102TurnsAnswer {
    R102Answer30()
        : R102TurnsAnswer("r102_cup_light",
                          {{4, {135, 0, 0, 0}}, {6, {135, 0, 0, 0}}, {8, {135, 0, -45, 0}}, {10, {135, 0, -45, 90}}}) {}
};
DOORS_COMPONENT(R102Answer30, BASE(R102TurnsAnswer));

class R102Answer22 : public AnswerBase {
    void BackUpGameObjectState() override {
        const std::string lid = "r102_counter_box/r102_counter_box_button_futa/";
        // The single mesh gives way to the nine separate buttons, since only those can be painted
        // one by one.
        Borrow(lid + "r102_counter_box_buttonGRP")->Hide();
        Borrow(lid + "CounterBoxButton")->Show();
        m_Buttons = BorrowNumbered(lid + "CounterBoxButton/r102_counter_box_button", 9);
        PaintAll(kWhite);
    }

    void SetObjectState() override {
        // Page 4 paints white again, so that turning back from page 5 removes the dark colour.
        if (m_PageNo == 4) PaintAll(kWhite);
        if (m_PageNo == 5) PaintAll(Color::Bytes(50, 37, 35));
    }

    void PaintAll(Color color) {
        for (NodeRef button : m_Buttons) Paint(button, color);
    }

    std::vector<NodeRef> m_Buttons;
};
DOORS_COMPONENT(R102Answer22, BASE(AnswerBase));

// Only clears the three cups from view; the pages themselves change nothing.
class R102Answer27 : public AnswerBase {
    void BackUpGameObjectState() override {
        for (NodeRef cup : BorrowNumbered("NoBakeStaticObj/r102_set_item_coffee", 3)) cup->Hide();
    }
};
DOORS_COMPONENT(R102Answer27, BASE(AnswerBase));

class R102Answer35 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_CoinObj = BorrowNumbered("ShikakeCoinOki/r102_set_item_coin", kCoinCount);
        UnDispCoinObj();
    }

    void SetObjectState() override {
        // Needed for turning back from page 5, which shows the coins.
        if (m_PageNo == 4) UnDispCoinObj();
        if (m_PageNo != 5) return;
        for (int i = 0; i < kCoinCount; ++i) {
            // Wanted spots count from 1, CoinSpotPos from 0: the first coin goes to spot 2, passed
            // as 1, and the fifth to spot 12, passed as 11.
            m_CoinObj[i]->SetPosition(CoinSpotPos(kWantedSpots[i] - 1));
            m_CoinObj[i]->Show();
        }
    }

    void UnDispCoinObj() {
        for (NodeRef coin : m_CoinObj) coin->Hide();
    }

    std::vector<NodeRef> m_CoinObj;
};
DOORS_COMPONENT(R102Answer35, BASE(AnswerBase));

// It leafs through the menu, so the player has then seen each of its pages.
class R102Hint10 : public HintBase {
    void SetObjectState() override {
        // These events are more than a record: the hint order gives kSlicesSeen and kPricesSeen
        // priority on screens 625 and 610, so reading this hint can move the next one on.
        if (m_PageNo == 1) SaveEvent(kSlicesSeen);
        if (m_PageNo == 2) SaveEvent(kPricesSeen);
        if (m_PageNo == 3) SaveEvent(kLastPricesSeen);
    }
};
DOORS_COMPONENT(R102Hint10, BASE(HintBase));

}  // namespace doors
