// The hints and answers that pose the room for their pages.
#include "ui/hints/pages.h"

#include "rooms/r104/kunai_chips.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

namespace {

struct Daruma {
    const char *doll, *buttonGrp, *buttonKo;
    Color color;
    // The answer: "1" for each button that is lit.
    std::string_view lit;

    // The button group of kBlue, for example, is
    // "ShikakeDaruma/r104_daruma_blue/r104_daruma_buttonGrp_Blue".
    std::string Path(const char* part) const { return fmt::format("{}/{}/{}", kDarumaPath, doll, part); }
};
constexpr Daruma kBlue{"r104_daruma_blue", "r104_daruma_buttonGrp_Blue", "r104_daruma_buttonBlue",
                       Color::Bytes(46, 49, 146), "101111101"};
constexpr Daruma kRed{"r104_daruma_red", "r104_daruma_buttonGrp_Red", "r104_daruma_buttonRed",
                      Color::Bytes(213, 32, 53), "101101111"};
constexpr Daruma kGreen{"r104_daruma_green", "r104_daruma_buttonGrp_green", "r104_daruma_buttonGreen",
                        Color::Bytes(63, 117, 85), "111010010"};

// Shows plain buttons, whatever the player has lit.
template <const Daruma& daruma>
class DarumaHint : public HintBase {
    void BackUpGameObjectState() override {
        Borrow(daruma.Path(daruma.buttonGrp))->Show();
        Borrow(daruma.Path(daruma.buttonKo))->Hide();
    }
};

// The doll is a template argument by reference, which needs an object with static storage, as the
// constants above have. Each doll thus yields a page type of its own.
template <const Daruma& daruma>
class DarumaAnswer : public AnswerBase {
    void BackUpGameObjectState() override {
        Borrow(daruma.Path(daruma.buttonGrp))->Hide();
        Borrow(daruma.Path(daruma.buttonKo))->Show();
        // The length of lit sets how many buttons are asked for, so it must match the doll. For
        // kGreen, "111010010" paints the first, second, third, fifth and eighth buttons green and
        // the other four white.
        auto buttons = BorrowNumbered(daruma.Path(daruma.buttonKo) + "/r104_daruma_button", daruma.lit.size());
        for (size_t i = 0; i < buttons.size(); ++i) Paint(buttons[i], daruma.lit[i] == '1' ? daruma.color : kWhite);
    }
};

}  // namespace

using R104Hint1 = DarumaHint<kBlue>;
using R104Hint22 = DarumaHint<kRed>;
using R104Hint32 = DarumaHint<kGreen>;
using R104Answer1 = DarumaAnswer<kBlue>;
using R104Answer22 = DarumaAnswer<kRed>;
using R104Answer32 = DarumaAnswer<kGreen>;
// The page numbers equal the events in names.h: 1, 22 and 32 are the blue, red and green daruma
// being solved.
DOORS_COMPONENT(R104Hint1, BASE(HintBase));
DOORS_COMPONENT(R104Hint22, BASE(HintBase));
DOORS_COMPONENT(R104Hint32, BASE(HintBase));
DOORS_COMPONENT(R104Answer1, BASE(AnswerBase));
DOORS_COMPONENT(R104Answer22, BASE(AnswerBase));
DOORS_COMPONENT(R104Answer32, BASE(AnswerBase));

// Four pages for each chip: where its card lies, the card's face, its underside, and the chip in its slot.
class R104Answer5 : public AnswerBase {
    // Empties the panel first, so that a chip shows only once its own last page places it.
    void BackUpGameObjectState() override {
        m_KunaiChipObj = BorrowNumbered(
            fmt::format("{}/r104_kunai_chip_panel/r104_set_item_kunai_chip", kKunaiChipPath), kKunaiChipSlotCount);
        for (NodeRef chip : m_KunaiChipObj) chip->Hide();
    }

    // m_PageNo counts from 0. Page 6 gives chip 1 and step 2, the underside of the second card;
    // page 7 puts that chip in its slot. Pages past the last chip change nothing.
    void SetObjectState() override {
        size_t chip = m_PageNo / 4;
        int step = m_PageNo % 4;
        if (chip >= m_KunaiChipObj.size()) return;
        NodeRef card = Borrow(ShikakeObject(fmt::format("ShikakeHanafuda/Hanafuda{0}/r104_hanafuda{0}", chip + 1)));
        if (step == 1) card->SetEuler(Vec3(0));
        if (step == 2) {
            // Going back from step 3 to this step must take the chip out of its slot again.
            m_KunaiChipObj[chip]->Hide();
            card->SetEuler({0, 0, 180});
        }
        if (step == 3)
            Pose{.position = KunaiChipSlotPos(static_cast<int>(chip)), .shown = true}.ApplyTo(m_KunaiChipObj[chip]);
    }

    std::vector<NodeRef> m_KunaiChipObj;
};
DOORS_COMPONENT(R104Answer5, BASE(AnswerBase));

// One more shuriken on each of the first five pages.
class R104Answer12 : public AnswerBase {
    void BackUpGameObjectState() override { RoomObject(kShurikenPath)->Send("DeleteAllShuriken"); }

    // DispShuriken1 to DispShuriken5 are the messages that the shuriken component registers, hence
    // the limit. Each clears the board before it builds its count, so paging backwards also shows
    // the right number.
    void SetObjectState() override {
        if (m_PageNo < 5) RoomObject(kShurikenPath)->Send(fmt::format("DispShuriken{}", m_PageNo + 1));
    }

    // The shuriken are instances made by the other component, so it is asked to rebuild them: five
    // if kShurikenThrown is saved, otherwise none.
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        RoomObject(kShurikenPath)->Send("InitShikakeShuriken");
    }
};
DOORS_COMPONENT(R104Answer12, BASE(AnswerBase));

// One more dial is set on every second page.
class R104Answer29 : public AnswerBase {
    static constexpr std::array<float, 4> kAngles{90, 180, 90, -90};

    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered("ShikakeDial/r104_shikake_dial", kAngles.size());
        SetDials(0);
    }

    // Page 1 sets one dial, page 3 two, page 5 three and page 7 four. Even pages leave the dials
    // as they stand.
    void SetObjectState() override {
        if (m_PageNo % 2 == 1) SetDials(m_PageNo / 2 + 1);
    }

    // Writes all four dials each time, so a smaller count also turns the later ones back to 0. A
    // count above four just sets them all.
    void SetDials(size_t count) {
        for (size_t i = 0; i < kAngles.size(); ++i) m_DialObj[i]->SetEuler({0, 0, i < count ? kAngles[i] : 0});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R104Answer29, BASE(AnswerBase));

class R104Answer42 : public AnswerBase {
    void BackUpGameObjectState() override { RoomObject(kKobanPath)->Send("DispKobanSeikaiForAnswer"); }

    // The base restores first; the coin board then lays itself out again from its loaded data,
    // replacing the answer shown for the page.
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        RoomObject(kKobanPath)->Send("DispKobanFromLoadData");
    }
};
DOORS_COMPONENT(R104Answer42, BASE(AnswerBase));

}  // namespace doors
