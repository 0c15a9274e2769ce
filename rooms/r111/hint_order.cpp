// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r111/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r111;

DOORS_HINT_SELECTOR(
    GetHintNoR111, ROOM111,
    .priorities = {
        {kMacaronScreen, {kMacaronMenuSeen, kMacaronBoxOpen}},
        {kBottleScreen, {kPageTurned, kHeartMatTurnedUp, kBottleClueSeen, kBottlesSolved}, {kStorybookTaken}},
        {kWinkLockScreen, {kWinkLockSolved}, {kWinksSeen}},
        {kFlagLockScreen, {kFlagsSeen, kPageSeen, kFlagLockSolved}, {kStorybookTaken}},
        {kFrameScreen, {kFrameBig, kCatInFrame}, {kFrameTaken}},
    });

}  // namespace doors
