// Answer pages that turn the room's own dials to the solution.
#include "ui/hints/pages.h"
#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

// The wooden box at 6, 2, 3, 9 and 5, for the whole answer.
class R110Answer21 : public AnswerBase {
    static constexpr std::array<float, 5> kDialAngles{144, -72, -108, 36, -180};

    void BackUpGameObjectState() override {
        std::vector<NodeRef> dials = BorrowNumbered(kWoodenBoxDialPath, static_cast<int>(kDialAngles.size()));
        for (size_t i = 0; i < dials.size(); ++i) dials[i]->SetEuler({kDialAngles[i], 0, 0});
    }
};
DOORS_COMPONENT(R110Answer21, BASE(AnswerBase));

// The fox turned step by step through its combination. A page that is not listed leaves it as the page before did.
class R110Answer37 : public AnswerBase {
    struct Facing {
        int page;
        float yaw;
    };
    // Start, three left, one right, three left, three right, three left, one right: cards lie between the runs.
    static constexpr std::array<Facing, 21> kFacings{
        {{0, 0},     {3, 0},     {4, -90}, {5, -180}, {6, 90},   {8, 90},   {9, -180},
         {11, -180}, {12, 90},   {13, 0},  {14, -90}, {16, -90}, {17, 0},   {18, 90},
         {19, -180}, {21, -180}, {22, 90}, {23, 0},   {24, -90}, {26, -90}, {27, 0}}};

    void BackUpGameObjectState() override { Borrow(kFoxPath); }
    void SetObjectState() override {
        auto facing = std::ranges::find(kFacings, m_PageNo, &Facing::page);
        if (facing != kFacings.end()) Borrow(kFoxPath)->SetEuler({0, facing->yaw, 0});
    }
};
DOORS_COMPONENT(R110Answer37, BASE(AnswerBase));

}  // namespace doors::r110
