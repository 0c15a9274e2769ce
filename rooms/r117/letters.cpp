// The big daruma's four letters. They wait for the hairpin in its mount beside them: tried while the mount stands
// empty, the lock refuses, and the mount rattles with it, so that the refusal points at what is missing.
#include "core/core.h"
#include "rooms/r117/names.h"
#include "units/kind.h"
#include "units/text_wheels.h"

namespace doors {

using namespace r117;

class R117ShikakeMoji4 final : public LetterWheelUnit {
    bool CheckHint() const override {
        if (LetterWheelUnit::CheckHint()) return true;
        if (NodeRef mount = RoomObject(kPinMountPath)) mount->Send("OnRattle");
        return false;
    }
};
DOORS_UNIT(R117ShikakeMoji4, LetterWheelUnit,
           kind.Display("GrpTextObj", "Text{0}")
               .Taps(kind.Names("OnUpButton{}", 4), &Self::DropDownText)
               .Taps(kind.Names("OnDownButton{}", 4), &Self::DropUpText)
               .AnswerText("m_Ango")
               .HintList()
               .Key("Moji4", 2)
               .DeleteItemList(),
           FIELDS(m_OnKomoji));

}  // namespace doors
