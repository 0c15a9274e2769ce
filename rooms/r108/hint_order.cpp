#include <algorithm>
#include <array>

#include "core/core.h"
#include "rooms/r108/hint_order.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

namespace {

// In the rocket, the hints follow the flight alone.
constexpr std::array kFlightSteps{kBombOut, kBombDefused};

// On these screens, once the room's first step is done, their own lock's hint comes first.
struct ScreenRule {
    int screenNo, needs, hintNo;
    // The rule stops once this is set, if it is given.
    int unless = -1;
};
constexpr std::array kScreenRules{
    ScreenRule{311, kMonitorsOn, kMoonLightsSolved}, ScreenRule{121, kMonitorsOn, kStandLightSolved},
    ScreenRule{320, kMonitorsOn, kRomanSolved}, ScreenRule{610, kCatTaken, kCatPlaced, kCatPlaced}};

int AmendR108(int hintNo) {
    const bool inFlight = App::nowScreenNo >= kFlight;
    const bool isFlightStep = hintNo == kCockpitSeen || std::ranges::find(kFlightSteps, hintNo) != kFlightSteps.end();
    if (inFlight) {
        auto open = std::ranges::find_if_not(kFlightSteps, IsEventSet);
        return open == kFlightSteps.end() ? 0 : *open;
    }
    if (isFlightStep) hintNo = 0;
    // A dummy chip brought home is taken off the machine before the next launch.
    if (hintNo == kChipCaught && Once(kChipAboard)) return kChipTaken;
    for (const ScreenRule& rule : kScreenRules)
        if (App::nowScreenNo == rule.screenNo && Once(rule.needs) && (rule.unless < 0 || Until(rule.unless)))
            return rule.hintNo;
    return hintNo;
}

}  // namespace

DOORS_HINT_SELECTOR(GetHintNoR108, ROOM108, .amend = AmendR108);

const HintSelector& r108::HintRules() { return GetHintNoR108; }

}  // namespace doors
