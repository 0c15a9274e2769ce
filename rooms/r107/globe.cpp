// The globe's arrow, turned left and right like a safe's dial. It rests at the first mark, which is not at 0 degrees.
#include "units/kind.h"
#include "units/safe_dial.h"

namespace doors {

class R107ShikakeChikyugi : public SafeDialUnit {
    void ShowStart(bool /*remembered*/) override {
        m_Input.at(0) = 0;
        Show(0);
    }
};
DOORS_UNIT(R107ShikakeChikyugi, SafeDialUnit, kind.LeftRight().PathList().HintList(1).DeleteItem());

}  // namespace doors
