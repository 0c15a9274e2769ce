// Names that hint content may carry, and that no room uses at present.
#include "core/core.h"
#include "ui/hints/hint_number.h"

namespace doors {

struct DispHintItemInfo {
    int itemNo = 0;
    Vec3 itemPos{0}, itemRotate{0}, itemScale{0};
    bool setRotate = false;
};

// A hint order as a component.
struct HintController : Component {
    std::vector<int> m_HintJunbanNo{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 27, 28, 29, 30};
    int m_HintNo = 0;

    int GetHintNo() { return m_HintNo = HintSelector{}.GetHintNo(m_HintJunbanNo); }
};
DOORS_COMPONENT(HintController, FIELDS(m_HintJunbanNo));

struct SampleHintBase : Component {};
DOORS_COMPONENT(SampleHintBase);
struct HintPageAddObj : Component {};
DOORS_COMPONENT(HintPageAddObj);
struct SampleAnswerBase : Component {};
DOORS_COMPONENT(SampleAnswerBase);
struct SampleAnswerDial : Component {};
DOORS_COMPONENT(SampleAnswerDial);

}  // namespace doors
