// The cafe's own locks: the counter box, the cake tin and the poster.
#include "rooms/r102/names.h"
#include "units/dials.h"
#include "units/kind.h"
#include "units/picture_wheels.h"
#include "units/press_order.h"

namespace doors {

using namespace r102;

// Its order is split between the two memos, so it needs both, and uses them up.
class R102ShikakeJunbanOshi final : public PressOrderUnit {
public:
    static constexpr int kButtons = 9;

    R102ShikakeJunbanOshi() {
        m_SlotCount = kButtons;
        m_ObjKyotsuPass = "r102_counter_box/r102_counter_box_button_futa/CounterBoxButton/";
        m_ButtonPass = Kind<PressOrderUnit>::Names("r102_counter_box_button{}", kButtons);
        m_OnHint = m_OnDeleteItem = m_OnMoveScreenAfterUnlock = true;
        m_HintNo = {kMemo1Taken, kMemo2Opened};
        m_DeleteItemNo = {kMemo1, kMemo2};
        m_EventNo = kInnerLidOpen;
        m_MoveScreenNo = 236;
    }
};
// It may send a message as it opens, so that the lid starts to move while the player still looks at it.
DOORS_UNIT(R102ShikakeJunbanOshi, PressOrderUnit, kind.Buttons(Self::kButtons).Answer("m_Kaito").Message());

DOORS_UNIT_KIND(ShikakeCanZukei, RotationUnit,
                kind.Buttons(4).Set(&Self::m_OwnPartPass, "Zukei{0}").Answer("m_Ango").HintList(),
                kind.KeyField("CONST_PASS_KEY", "CanZukei").Set(&Self::Type, Axis::z),
                kind.Set(&Self::m_KaitenKakudo, EvenAngles(4, -90)));

DOORS_UNIT_KIND(ShikakePosterZukei, PictureWheelUnit,
                kind.Buttons(4).Display("GrpZukei", "Image{0}").Answer("m_Ango").HintList().Key("ZukeiPoster"),
                kind.Numbered("m_ZukeiSprite{}", &Self::m_ZukeiSprite, Self::PictureSet(5)));

}  // namespace doors
