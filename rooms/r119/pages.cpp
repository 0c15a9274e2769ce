// The hint and answer pages that pose the room. Borrowing remembers each node as it stood, and closing puts it back.
#include "ui/hints/pages.h"
#include "rooms/r119/controller.h"

namespace doors {

using namespace r119;

namespace {

// Only the middle angle, the yaw, differs from zero, so the mouse turns on the spot and stays
// upright.
constexpr Vec3 kFacingCanvas{0, 153.1f, 0}, kFacingPlayer{0, 14.4f, 0};

NodeRef Below(std::string_view tag, std::string_view path) { return FindTagged(tag)->Find(path); }

}  // namespace

// The eight puddings in the colours that open the drawer.
class R119Answer2 : public AnswerBase {
    void BackUpGameObjectState() override {
        // Entry i belongs to the button named by kNames[i], so both arrays must keep the same
        // length and order: entry 1, (243, 95, 98), colours button 1D.
        static constexpr std::array<Color, 8> kColors{Color::Bytes(111, 65, 40),   Color::Bytes(243, 95, 98),
                                                      Color::Bytes(253, 255, 225), Color::Bytes(144, 176, 46),
                                                      Color::Bytes(243, 95, 98),   Color::Bytes(144, 176, 46),
                                                      Color::Bytes(253, 255, 225), Color::Bytes(111, 65, 40)};
        static constexpr std::array kNames{"1U", "1D", "2U", "2D", "3U", "3D", "4U", "4D"};
        // The drawer's own button group makes way for a separate set under kPuddingPath. Both are
        // borrowed before their visibility changes, so closing the page swaps them back.
        Borrow(Below("Hikidashi1", "r119_kitchen_hikidashi1_buttonGrp"))->Hide();
        const std::string set = fmt::format("{}/r119_kitchen_hikidashi1_button", kPuddingPath);
        Borrow(set)->Show();
        for (size_t i = 0; i < kNames.size(); ++i)
            Paint(RoomObject(fmt::format("{}/r119_kitchen_hikidashi1_button{}", set, kNames[i])), kColors[i]);
    }
};
DOORS_COMPONENT(R119Answer2, BASE(AnswerBase));

// The pots lifted one by one, each put back before the next.
class R119Answer11 : public AnswerBase {
    // All four pots are borrowed up front, because the messages sent later move them without going
    // through Borrow.
    void BackUpGameObjectState() override { BorrowNumbered(fmt::format("{}/r119_hachiue", kPotPath), 4); }
    void SetObjectState() override {
        if (m_PageNo > 7) return;
        NodeRef pots = RoomObject(kPotPath);
        // Odd pages lift a pot and even pages put it back. Halving the page number gives the pot's
        // index from zero: page 1 sends 0, page 3 sends 1 and page 7 sends 3. Later pages send
        // nothing and leave the pots as they are.
        if (m_PageNo % 2 == 1)
            pots->Send("PickUpHachiuePosForHint", m_PageNo / 2);
        else
            pots->Send("ResetHachiuePosForHint");
    }
};
DOORS_COMPONENT(R119Answer11, BASE(AnswerBase));

// The cups stacked one by one, each at its level and turned as it must be.
class R119Answer14 : public AnswerBase {
    // Kept for SetObjectState, which indexes all four cups and so relies on this having run first.
    void BackUpGameObjectState() override {
        m_Cups = BorrowNumbered(fmt::format("{}/r119_item_coffee_cup", kCupStandPath), 4);
    }
    void SetObjectState() override {
        struct Placed {
            Vec3 at;
            float yaw;
        };
        // Indexed by cup, from the bottom of the stack to the top: each y is about 0.123 above the
        // one before. The third cup is turned by half a circle against the others, -30 to their
        // -210.
        static constexpr std::array<Placed, 4> kPlaced{{{{3.54702f, 1.130765f, 1.953f}, -210},
                                                        {{3.547435f, 1.254016f, 1.953f}, -210},
                                                        {{3.547327f, 1.37707f, 1.953f}, -30},
                                                        {{3.547072f, 1.499748f, 1.953f}, -210}}};
        if (m_PageNo == 0)
            for (NodeRef cup : m_Cups) cup->Hide();
        // Each cup has two pages, one without it and one with it in place: cup index 1 is hidden
        // on page 4 and set down on page 5. Cups from earlier pages are not touched, so the stack
        // grows. Hiding the cup on its even page also takes it off again on a return from the page
        // after.
        for (int cup = 0; cup < 4; ++cup) {
            if (m_PageNo == 2 + 2 * cup) m_Cups[cup]->Hide();
            if (m_PageNo == 3 + 2 * cup) {
                m_Cups[cup]->SetPosition(kPlaced[cup].at);
                m_Cups[cup]->SetEuler({0, kPlaced[cup].yaw, 0});
                m_Cups[cup]->Show();
            }
        }
    }

    std::vector<NodeRef> m_Cups;
};
DOORS_COMPONENT(R119Answer14, BASE(AnswerBase));

// The rooftop box: all released, then the seven that open it.
class R119Answer23 : public AnswerBase {
public:
    static constexpr Color CONST_OFF_COLOR = Color::Bytes(255, 255, 255, 255),
                           CONST_ON_COLOR = Color::Bytes(59, 185, 75, 255);
    // Button numbers count from 1, while m_Buttons counts from 0, hence the pressed - 1 below:
    // button 2 is at index 1.
    static constexpr std::array kPressed{2, 4, 8, 15, 18, 21, 24};

private:
    void BackUpGameObjectState() override {
        Borrow(Below("Hiraki5", "r119_okujo_box_buttonGrp"))->Hide();
        const std::string set = fmt::format("{}/r119_okujo_box_button", kRooftopBoxPath);
        Borrow(set)->Show();
        m_Buttons = BorrowNumbered(fmt::format("{}/r119_okujo_box_button", set), 25);
    }
    void SetObjectState() override {
        if (m_PageNo == 0)
            for (NodeRef button : m_Buttons) Paint(button, CONST_OFF_COLOR);
        // Paints just these seven; the other eighteen keep the off colour that page 0 gave them.
        if (m_PageNo == 4)
            for (int pressed : kPressed) Paint(m_Buttons.at(pressed - 1), CONST_ON_COLOR);
    }

    std::vector<NodeRef> m_Buttons;
};
DOORS_COMPONENT(R119Answer23, BASE(AnswerBase));

// The shelf's loose book out of the way of the numerals behind it.
class R119Answer33 : public AnswerBase {
    void BackUpGameObjectState() override { Borrow(fmt::format("{}/r119_2heya_hondana_book", kBookPath))->Hide(); }
};
DOORS_COMPONENT(R119Answer33, BASE(AnswerBase));

// The candles in the order that the clue gives: 3, 5, 4, 1, 2.
class R119Answer54 : public AnswerBase {
    void BackUpGameObjectState() override {
        // Indexed by candle, not by place in the row. Read from the largest z to the smallest, the
        // entries give the order: candle 3 at -12.367, then 5, 4, 1, and 2 at -12.899, about 0.133
        // apart.
        static constexpr std::array<float, 5> kZ{-12.76593f, -12.89878f, -12.36699f, -12.63299f, -12.50009f};
        std::vector<NodeRef> candles = BorrowNumbered(fmt::format("{}/r119_candle", kCandlePath), 5);
        for (size_t i = 0; i < candles.size(); ++i) candles[i]->SetPosition({-19.22858f, 1.634273f, kZ[i]});
    }
};
DOORS_COMPONENT(R119Answer54, BASE(AnswerBase));

// The sliders at the flames' heights, with the flames out and then lit.
class R119Answer58 : public AnswerBase {
public:
    // Entry k is the height of slider k + 1. The five heights are 0.01645 apart, and from lowest
    // to highest the sliders are 2, 1, 5, 3, 4.
    static constexpr std::array<float, 5> m_SliderPos{-0.004865f, -0.021315f, 0.028035f, 0.044485f, 0.011585f};

private:
    void BackUpGameObjectState() override {
        // The flames are not borrowed here; the candle object is told to back up their state
        // itself. This must come before SetObjectState changes them, and RestoreGameObject sends
        // the matching message.
        Candles()->Send("BackUpEffCandleFireActiveSelf");
        NodeRef drawer = FindTagged("Hikidashi4");
        for (size_t k = 0; k < m_SliderPos.size(); ++k) {
            NodeRef slider = Borrow(drawer->Find(fmt::format("r119_shikake_takasa_slider{}", k + 1)));
            // Only y is replaced, so each slider keeps its own x and z.
            Vec3 at = slider->Position();
            at.y = m_SliderPos[k];
            slider->SetPosition(at);
        }
    }
    void SetObjectState() override {
        if (m_PageNo <= 1) Candles()->Send("UnDispEffCandleFire");
        if (m_PageNo == 2) Candles()->Send("DispEffCandleFire");
    }
    // The base call must stay, as it puts the borrowed sliders back; the flames then need their
    // own message.
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        Candles()->Send("ModosuEffCandleFireActiveSelf");
    }
    static NodeRef Candles() { return RoomObject(kCandlePath); }
};
DOORS_COMPONENT(R119Answer58, BASE(AnswerBase));

// Only the four pages of the variant drawn for this player.
class R119Answer64 : public AnswerBase {
    void BackUpGameObjectState() override {
        static constexpr int kPagesPerVariant = 4;
        // Variant 1, for example, starts at page 4 and ends at page 7. Setting m_PageNo as well
        // opens the answer on the variant's first page instead of page 0.
        m_StartPageNo = m_PageNo = Room119Controller::m_KeyNazo * kPagesPerVariant;
        m_LastPageNo = m_StartPageNo + kPagesPerVariant - 1;
    }
};
DOORS_COMPONENT(R119Answer64, BASE(AnswerBase));

// The stand seen empty.
class R119Hint14 : public HintBase {
    void BackUpGameObjectState() override {
        for (NodeRef cup : BorrowNumbered(fmt::format("{}/r119_item_coffee_cup", kCupStandPath), 4)) cup->Hide();
    }
};
DOORS_COMPONENT(R119Hint14, BASE(HintBase));

// The swing's cushion down, and then lifted.
class R119Hint21 : public HintBase {
    void BackUpGameObjectState() override {
        m_Cushion = Borrow(FindTagged(tag::kRoomController)->Find("r119_okujo_buranko_cusion"));
    }
    void SetObjectState() override {
        // The lowered position is set outright, since play may have left the cushion elsewhere.
        // Page 2 sets it again, so a return from page 3 lowers it; page 1 leaves it alone.
        if (m_PageNo == 0 || m_PageNo == 2) m_Cushion->SetPosition({-6.420789f, 8.438502f, -11.20696f});
        if (m_PageNo == 3) m_Cushion->SetPosition({-6.420789f, 8.705f, -11.20696f});
    }

    NodeRef m_Cushion;
};
DOORS_COMPONENT(R119Hint21, BASE(HintBase));

// The painter at her canvas, and then turned to the player.
template <int FacingCanvasPage1, int FacingCanvasPage2, int FacingPlayerPage>
class R119PainterHint : public HintBase {
    void BackUpGameObjectState() override { m_Mouse = Borrow(FindTagged(tag::kCharaNezumi)); }
    // Pages that match no parameter keep the last heading: in R119Hint40 the mouse is turned to
    // the canvas on pages 0 and 4 and to the player on page 5.
    void SetObjectState() override {
        if (m_PageNo == FacingCanvasPage1 || m_PageNo == FacingCanvasPage2) m_Mouse->SetEuler(kFacingCanvas);
        if (m_PageNo == FacingPlayerPage) m_Mouse->SetEuler(kFacingPlayer);
    }

    NodeRef m_Mouse;
};
// Each hint needs a class name of its own to be registered below; only the page numbers differ.
class R119Hint40 : public R119PainterHint<0, 4, 5> {};
class R119Hint44 : public R119PainterHint<0, 1, 2> {};
class R119Hint66 : public R119PainterHint<0, 1, 2> {};
DOORS_COMPONENT(R119Hint40, BASE(HintBase));
DOORS_COMPONENT(R119Hint44, BASE(HintBase));
DOORS_COMPONENT(R119Hint66, BASE(HintBase));

// Its fourth page shows the clue of the variant drawn.
class R119Hint64 : public HintBase {
    void SetCameraPos() override {
        // Indexed by the variant, so variant 1 shows row 713 on page 3. Its length is tied to
        // kVariants, and the other pages take their row from m_ScreenNo.
        static constexpr std::array<int, kVariants> kClueScreens{711, 713, 715};
        if (m_OnDoNotChangeCamera) return;
        ApplyCameraRow(m_PageNo == 3 ? kClueScreens.at(Room119Controller::m_KeyNazo) : m_ScreenNo.at(m_PageNo));
    }
};
DOORS_COMPONENT(R119Hint64, BASE(HintBase));

}  // namespace doors
