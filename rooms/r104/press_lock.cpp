#include "core/core.h"
#include "rooms/r104/names.h"
#include "units/kind.h"
#include "units/press_sequence.h"

namespace doors {

using namespace r104;

// The left and right presses below the scroll. Opening it uses up the clues that the player carries.
class R104ShikakeButtonOshi : public PressSequenceUnit {
    Tween StartMotion(int button) override {
        Animate part(m_ButtonObj[button]);
        float z = m_ButtonObj[button]->Position().z;
        return Sequence().Append(part.MoveTo(Axis::z, z - 0.045f, 0.05f)).Append(part.MoveTo(Axis::z, z, 0.05f));
    }

    void FollowUp() override {
        DeleteItem(kMemo);
        if (IsItemTaken(kBareFan)) DeleteItem(kBareFan);
    }
};
DOORS_UNIT(R104ShikakeButtonOshi, PressSequenceUnit, kind.LeftRight().LeftRightPaths().Answer("m_Ango", 7).HintList(1));

}  // namespace doors
