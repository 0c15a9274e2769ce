// The hints and answers that pose the room for their pages. Each borrows what it moves, so that closing the board
// puts it back as the player had it.
#include "ui/hints/pages.h"

#include "rooms/r105/controller.h"
#include "rooms/r105/names.h"

namespace doors::r105 {

namespace {

using Room = Room105Controller;

Room& Controller() { return *FindTagged(tag::kRoomController)->Get<Room>(); }

// A door or drawer that stands shut on the pages before `openFrom`, and open from that page on.
template <class Base, class Part, Part Room::*part, int openFrom>
class OpeningPages : public Base {
    void BackUpGameObjectState() override { Pose(0); }
    void SetObjectState() override { Pose(this->m_PageNo); }
    void Pose(int pageNo) {
        const Part& row = Controller().*part;
        this->Borrow(row.node);
        row.SetOpen(pageNo >= openFrom);
    }
};

// The machine's displays of the sizes: the first three on page `first`, the last three on the page after.
template <class Base, int first>
class DonutDisplayPages : public Base {
    void SetObjectState() override {
        if (this->m_PageNo == first) RoomObject(kMachinePath)->Send("DispHintDonuts1");
        if (this->m_PageNo == first + 1) RoomObject(kMachinePath)->Send("DispHintDonuts2");
    }
    void RestoreGameObject() override {
        Base::RestoreGameObject();
        RoomObject(kMachinePath)->Send("UnDispHintDonuts");
    }
};

// Lamp n lit on page `first` + `every` * (n - 1).
template <class Base, int first, int every>
class LampPages : public Base {
    void SetObjectState() override {
        int lamp = (this->m_PageNo - first) / every + 1;
        if (this->m_PageNo >= first && (this->m_PageNo - first) % every == 0 && lamp <= 3)
            SendToShikake("ShikakeLamp", fmt::format("SetLamp{}ForHit", lamp));
    }
    void RestoreGameObject() override {
        Base::RestoreGameObject();
        SendToShikake("ShikakeLamp", "ModosuLampForHit");
    }
};

// The kitchen door's switches, tilted as the answer has them: down, down, up, up, down.
class R105Answer8 : public AnswerBase {
public:
    // Their paths below the controller.
    std::vector<std::string> m_SwitchPath;

private:
    static constexpr std::array<float, 5> kTilts = {35, 35, -35, -35, 35};

    void BackUpGameObjectState() override {
        for (size_t i = 0; i < m_SwitchPath.size() && i < kTilts.size(); ++i)
            Borrow(m_SwitchPath[i])->SetEuler({kTilts[i], 0, 0});
    }
};

}  // namespace

DOORS_COMPONENT(R105Answer8, BASE(AnswerBase), FIELDS(m_SwitchPath));
using R105Hint13 = OpeningPages<HintBase, Hinge, &Room::m_ReizokoTobiraObj, 1>;
using R105Hint19 = OpeningPages<HintBase, Hinge, &Room::m_ChuboRackHirakiObj, 1>;
using R105Hint22 = OpeningPages<HintBase, Slide, &Room::m_RackHikidashiShitaObj, 0>;
using R105Answer22 = OpeningPages<AnswerBase, Slide, &Room::m_RackHikidashiShitaObj, 0>;
using R105Hint32 = OpeningPages<HintBase, Slide, &Room::m_MadoCounterHikidashiObj, 2>;
using R105Hint44 = OpeningPages<HintBase, Slide, &Room::m_RackHikidashiUeObj, 2>;
using R105Hint28 = DonutDisplayPages<HintBase, 2>;
using R105Answer28 = DonutDisplayPages<AnswerBase, 0>;
using R105Hint36 = LampPages<HintBase, 3, 1>;
using R105Answer36 = LampPages<AnswerBase, 0, 2>;
DOORS_COMPONENT(R105Hint13, BASE(HintBase));
DOORS_COMPONENT(R105Hint19, BASE(HintBase));
DOORS_COMPONENT(R105Hint22, BASE(HintBase));
DOORS_COMPONENT(R105Answer22, BASE(AnswerBase));
DOORS_COMPONENT(R105Hint32, BASE(HintBase));
DOORS_COMPONENT(R105Hint44, BASE(HintBase));
DOORS_COMPONENT(R105Hint28, BASE(HintBase));
DOORS_COMPONENT(R105Answer28, BASE(AnswerBase));
DOORS_COMPONENT(R105Hint36, BASE(HintBase));
DOORS_COMPONENT(R105Answer36, BASE(AnswerBase));

}  // namespace doors::r105
