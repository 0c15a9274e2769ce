/*
 * Runs the locks whose answer is a sequence of presses, and sets up their kinds. A press counts
 * only when its motion has ended: OnPressEnd then writes the button's number into the input and,
 * where there are dots, redraws them. The base class compares the input with the answer on OK and
 * calls ClearAngo when it refuses. One unit keeps a sliding window of presses instead of slots,
 * and another turns a single handle for both of its buttons.
 */
#include "units/press_sequence.h"

#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(PressSequenceUnit, BASE(UnitShikake), FIELDS(m_GuideColorOn, m_GuideColorOff));

// The answer must have its final length by now, since the dots and the slots are both counted from
// it.
void PressSequenceUnit::SetUp() {
    m_Guide.Find(GetNode(), m_Kaito.size(), m_GuideColorOn, m_GuideColorOff);
    ClearAngo();
}

void PressSequenceUnit::ClearAngo() {
    m_Input.assign(m_Kaito.size(), 0);
    m_Guide.Show(m_Input);
}

void PressSequenceUnit::SetAngo(int number) {
    // An empty answer leaves no slots, and back() must not be called on an empty vector.
    if (m_Input.empty()) return;
    // Slots fill from the front, so a number in the last one means that all are taken. Clearing
    // here also makes sure that the search below finds a 0 to write to. With three slots holding 2
    // 1 3, a press of button 0 leaves 1 0 0.
    if (m_Input.back() != 0) ClearAngo();
    auto slot = std::ranges::find(m_Input, 0);
    *slot = number;
    m_Guide.Show(m_Input);
}

DOORS_UNIT_KIND(UnitShikakeButtonOshi3, PressSequenceUnit,
                kind.Buttons(3).Tag("m_TagName").Paths().Answer("m_Ango", 6).HintList().Push());
DOORS_UNIT_KIND(UnitShikakeButtonOshi3Scale, PressSequenceUnit,
                kind.Buttons(3).Tag("m_TagName").Paths().Answer("m_Ango", 6).HintList().Pulse());
DOORS_UNIT_KIND(UnitShikakeButtonOshi4, PressSequenceUnit,
                kind.Buttons(4).Tag("m_TagName").Paths().Answer("m_Kaito", 6).HintList(1).Push().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeButtonOshi4Scale, PressSequenceUnit,
                kind.Buttons(4).Paths().Answer("m_Kaito").HintList(1).Pulse().Message().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeButtonOshi5, PressSequenceUnit,
                kind.Buttons(5).Paths().Answer("m_Kaito", 6).HintList(1).Push().Message().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeButtonOshi5Scale, PressSequenceUnit,
                kind.Buttons(5).Paths().Answer("m_Kaito", 6).HintList(1).Pulse().Message().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeButtonOshi9, PressSequenceUnit,
                kind.Buttons(9, 0).PathList().Answer("m_Kaito", 6).OneHint().Push());
DOORS_UNIT_KIND(UnitShikakeButtonOshiLR, PressSequenceUnit,
                kind.LeftRight().LeftRightPaths().Answer("m_Ango", 7).HintList(1).LevelPush());
DOORS_UNIT_KIND(UnitShikakeButtonOshiLRScale, PressSequenceUnit,
                kind.LeftRight().LeftRightPaths().Answer("m_Ango", 7).HintList(1).Pulse());
// Both lists run left, right, up, down, so a button and its part share an index. In the answer the
// four are 1 to 4.
DOORS_UNIT_KIND(UnitShikakeButtonOshiLRUD, PressSequenceUnit,
                kind.Taps({"OnLeftButton", "OnRightButton", "OnUpButton", "OnDownButton"}, &Self::ButtonProc),
                kind.Named({"m_LeftButtonPass", "m_RightButtonPass", "m_UpButtonPass", "m_DownButtonPass"},
                           &Self::m_ButtonPass),
                kind.Answer("m_Kaito", 7).OneHint().LevelPush());

// Two buttons of the unit's own interface, whose dots go with them.
class UnitShikakeButtonOshi2UI final : public PressSequenceUnit {
    // Takes the place of the base's follow-ups, so a message or an item to delete added to this
    // kind would need a call to them here.
    void FollowUp() override { Find("GuideObj")->Hide(); }
};
DOORS_UNIT(UnitShikakeButtonOshi2UI, PressSequenceUnit, kind.Buttons(2).Answer("m_Kaito", 6).OneHint());

// Has no dots: it judges the last six presses, whatever came before them.
class UnitShikakeButtonOshi6 final : public UnitShikake {
    static constexpr size_t kWindow = 6;

    void SetUp() override {
        // The resize below would fill a short answer up with 0 at its end, where a press always
        // leaves a number, so no entry could match it. A longer answer is cut to its first six.
        if (m_Kaito.size() < kWindow) throw ContentFault(GetNode().Path() + " needs an answer of six presses");
        m_Kaito.resize(kWindow);
        ClearAngo();
    }
    void OnPressEnd(int button) override {
        // Adding at the back and dropping the front keeps the length at six: 0 0 0 0 0 3 becomes 0
        // 0 0 0 3 1 after button 0.
        m_Input.push_back(button + 1);
        m_Input.erase(m_Input.begin());
    }
    void ClearAngo() override { m_Input.assign(kWindow, 0); }
};
DOORS_UNIT(UnitShikakeButtonOshi6, UnitShikake, kind.Buttons(6).Paths().Answer("m_Ango").OneHint().LevelPush());

// A handle that makes one whole turn to the left or the right for each press.
class UnitShikakeCrankHandle final : public PressSequenceUnit {
public:
    // Below the same tagged node and prefix as the parts of other units. Both buttons turn this
    // one part.
    std::string m_HandlePass;
    // The answer is read backwards.
    bool m_OnHanten = false;
    Axis Type = Axis::x;

private:
    static constexpr float kTurnTime = 0.6f;

    void SetUp() override {
        m_HandleObj = FindInRoom(m_HandlePass);
        // Turned round once, before any judging, so that the usual comparison serves: 1 1 2 has to
        // be entered as 2 1 1.
        if (m_OnHanten) std::ranges::reverse(m_Kaito);
        PressSequenceUnit::SetUp();
    }
    // Of a turn to the right.
    Vec3 SetAngle() const { return Along(Type, 360); }
    // The press is recorded when this tween ends, and taps made meanwhile wait for it. Button 0
    // turns left and is 1 in the answer, button 1 turns right and is 2.
    Tween StartMotion(int button) override {
        Vec3 angles = button == 0 ? -SetAngle() : SetAngle();
        // A turn begun on the last visit may still be running.
        Animate(m_HandleObj).CompleteAll();
        return Animate(m_HandleObj).TurnAnglesTo(angles, kTurnTime).Easing(Ease::Linear);
    }

    NodeRef m_HandleObj;
};
DOORS_UNIT(UnitShikakeCrankHandle, PressSequenceUnit, kind.LeftRight().Answer("m_Kaito", 5).HintList().OwnSound(),
           FIELDS(m_HandlePass, m_OnHanten, Type));

}  // namespace doors
