// The globe's answer turns its arrow to each mark of the combination in turn.
#include "ui/hints/pages.h"
#include "core/core.h"

namespace doors {

class R107Answer16 : public AnswerBase {
    // Where the arrow stands after each turn: marks 8, 2, 5, 7 and 3.
    static constexpr std::array<float, 5> kHariAngles{105, 15, -120, 150, -30};

    void SetObjectState() override {
        if (m_PageNo >= static_cast<int>(kHariAngles.size())) return;
        Borrow(FindTagged("Hiraki2")->Find("r107_chikyugi_yajirushi"))->SetEuler({0, kHariAngles.at(m_PageNo), 0});
    }
};
DOORS_COMPONENT(R107Answer16, BASE(AnswerBase));

}  // namespace doors
