// The rooftop's box of 25 buttons, the kitchen drawer's eight puddings, and the four Roman-numeral wheels.
#include "core/core.h"
#include "rooms/r119/names.h"
#include "units/colours.h"
#include "units/kind.h"
#include "units/picture_wheels.h"
#include "units/pieces/button_set.h"

namespace doors {

using namespace r119;

// A box and a drawer whose buttons are one piece in the room, and single buttons while their screens are open.
class R119ShikakeOkujoBox : public ButtonSet {};
class R119ShikakePurinButton : public ButtonSet {};
DOORS_COMPONENT(R119ShikakeOkujoBox, BASE(ButtonSet));
DOORS_COMPONENT(R119ShikakePurinButton, BASE(ButtonSet));

// While its screen is open, the set in the room comes apart into the buttons that the unit paints.
template <class Family>
class R119SplitSetUnit : public Family {
protected:
    virtual std::string_view SetPath() const = 0;
    void OnCreate() override {
        RoomObject(SetPath())->Send("UnDispButtonGrp");
        Family::OnCreate();
    }
    void OnDestroy() override {
        Family::OnDestroy();
        if (NodeRef room = TryFindTagged(tag::kRoomController))
            if (NodeRef set = room->TryFind(SetPath())) set->Send("DispButtonGrp");
    }
};

// 25 buttons, each on or off. A refused OK turns them all off, but what was entered stays remembered.
class R119ShikakeOkujoBoxScreen final : public R119SplitSetUnit<StepperUnit> {
public:
    Color m_OnColor = Color::Bytes(59, 185, 75), m_OffColor = kWhite;

private:
    std::string_view SetPath() const override { return kRooftopBoxPath; }
    int ValueCount() const override { return 2; }
    void Show(int button) override { Paint(button, m_Input[button] ? m_OnColor : m_OffColor); }
    void ClearAngo() override {
        m_Input.assign(m_Input.size(), 0);
        ShowAll();
    }
};
DOORS_UNIT(R119ShikakeOkujoBoxScreen, StepperUnit, kind.Buttons(25).PathList().Answer("m_Kaito").Key("BoxButton"),
           kind.Set(&Self::m_ObjKyotsuPass, std::string(kRooftopBoxPath) + "/r119_okujo_box_button/")
               .Set(&Self::m_OnHint, true)
               .Set(&Self::m_HintNo, {kMarbleFlicked})
               .Set(&Self::m_Kaito, {0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0})
               .Set(&Self::m_EventNo, kRooftopBoxSolved)
               .Set(&Self::m_OnMoveScreenAfterUnlock, true)
               .Set(&Self::m_MoveScreenNo, kRooftopBoxSolvedScreen),
           FIELDS(m_OnColor, m_OffColor));

// Eight puddings that each step through the colours of the table.
class R119ShikakePrinButtonScreen final : public R119SplitSetUnit<ColourUnit> {
    std::string_view SetPath() const override { return kPuddingPath; }
};
DOORS_UNIT(R119ShikakePrinButtonScreen, ColourUnit,
           kind.Buttons(8).PathList().Answer("m_Kaito").HintList(1).Key("Iro8"),
           kind.Set(&Self::m_EventNo, kPuddingSolved), FIELDS(m_Color));

// Four wheels of Roman numerals, whose answer is written as the numerals, from 1.
class R119ShikakeRomanSuji4Screen final : public PictureWheelUnit {
    void SetUp() override {
        for (int& numeral : m_Kaito) --numeral;
        PictureWheelUnit::SetUp();
    }
};
DOORS_UNIT(R119ShikakeRomanSuji4Screen, PictureWheelUnit,
           kind.Buttons(4).Display("GrpRomanSuji", "Image{0}").Answer("m_Kaito").HintList().Key("RomaSuji4", 2),
           kind.Named({"m_RomanSujiSprite"}, &Self::m_ZukeiSprite, PictureWheelUnit::PictureSet(10)));

}  // namespace doors
