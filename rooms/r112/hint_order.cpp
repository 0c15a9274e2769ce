// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "core/core.h"
#include "rooms/r112/names.h"
#include "ui/hints/hint_number.h"
#include "ui/hints/pages.h"

namespace doors {

using namespace r112;

DOORS_HINT_SELECTOR(GetHintNoR112, ROOM112,
                    .priorities = {
                        {kLuckyCatScreen, {kCatFiguresSeen, kLuckyCatSolved}},
                        {kDialScreen, {kNorenSeen, kDialsSolved}},
                        {kTankScreen, {kHeightsSolved}, {kTankDoorOpen}},
                        {kRegisterScreen, {kReceiptTaken, kPriceChartSeen, kPlatesSeen, kPriceEntered}},
                        {kLetterLockScreen, {kLettersSolved}},
                    });

// The dials of the cat stand's third drawer, turned one by one to the answer on every other page. A page that is
// not listed leaves them as the page before did.
class R112Answer5 : public AnswerBase {
    struct Turning {
        int page;
        std::array<float, 4> z;
    };
    static constexpr std::array<Turning, 4> kTurnings{
        {{1, {60, 0, 0, 0}}, {3, {60, -60, 0, 0}}, {5, {60, -60, -180, 0}}, {7, {60, -60, -180, 120}}}};

    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered(kDialPathPrefix, 4);
        for (const NodeRef& dial : m_DialObj) dial->SetEuler(Vec3(0));
    }
    void SetObjectState() override {
        auto turning = std::ranges::find(kTurnings, m_PageNo, &Turning::page);
        if (turning == kTurnings.end()) return;
        for (size_t i = 0; i < m_DialObj.size(); ++i) m_DialObj[i]->SetEuler({0, 0, turning->z[i]});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R112Answer5, BASE(AnswerBase));

}  // namespace doors
