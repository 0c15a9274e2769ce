// The hint and answer pages that pose the room's things: the key box's dials, the hangar door's dials, and the card
// key as it now is.
#include <array>

#include "core/core.h"
#include "rooms/r108/names.h"
#include "ui/hints/pages.h"

namespace doors {

using namespace r108;

// On the lower floor the first two pages, which show the upper floor's part of the way, are passed over.
class R108Hint21 : public HintBase {
    void BackUpGameObjectState() override {
        if (App::nowScreenNo < kLowerFloor) return;
        m_PageNo = 2;
        m_StartPageNo = 2;
    }
};
DOORS_COMPONENT(R108Hint21, BASE(HintBase));

// The launch button's page is shown only while the machine waits at home to be sent out again.
class R108Hint38 : public HintBase {
    void BackUpGameObjectState() override {
        if (Once(kRepeatLaunch)) return;
        m_PageNo = 1;
        m_StartPageNo = 1;
    }
};
DOORS_COMPONENT(R108Hint38, BASE(HintBase));

// The key box's six dials, about their own y axes.
class R108Answer21 : public AnswerBase {
    static constexpr std::array<float, 6> kAngles{180, 135, -135, -45, 45, 0};

    void BackUpGameObjectState() override {
        std::vector<NodeRef> dials = BorrowNumbered("HirakiObj/r108_key_box_futa/r108_key_box_dial", 6);
        for (size_t i = 0; i < dials.size(); ++i) dials[i]->SetEuler({0, kAngles.at(i), 0});
    }
};
DOORS_COMPONENT(R108Answer21, BASE(AnswerBase));

// The hangar door's five dials at places 4, 2, 1, 3 and 5.
class R108Answer25 : public AnswerBase {
    static constexpr std::array<float, 5> kAngles{-120, -60, -30, -90, -150};

    void BackUpGameObjectState() override {
        std::vector<NodeRef> dials = BorrowNumbered("HirakiObj/r108_door_kakunoko/r108_door_kakunoko_dial", 5);
        for (size_t i = 0; i < dials.size(); ++i) dials[i]->SetEuler({kAngles.at(i), 0, 0});
    }
};
DOORS_COMPONENT(R108Answer25, BASE(AnswerBase));

// A page that shows the card key as the player holds it: with the medal, or bare once it is taken off.
class R108CardKeyPage : public Component {
public:
    NodeRef m_ItemImage4Obj, m_ItemImage14Obj;

private:
    void OnEnable() override {
        m_ItemImage14Obj->SetActive(Once(kMedalTaken));
        m_ItemImage4Obj->SetActive(Until(kMedalTaken));
    }
};
DOORS_COMPONENT(R108CardKeyPage, FIELDS(m_ItemImage4Obj, m_ItemImage14Obj));
class R108Answer19Page1 : public R108CardKeyPage {};
DOORS_COMPONENT(R108Answer19Page1, BASE(R108CardKeyPage));
class R108Hint43Page2 : public R108CardKeyPage {};
DOORS_COMPONENT(R108Hint43Page2, BASE(R108CardKeyPage));

}  // namespace doors
