// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r120/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r120;

DOORS_HINT_SELECTOR(
    GetHintNoR120, ROOM120,
    .priorities = {
        {360, {kMenuClueSeen, kMenuClue2Seen, kMenuSolved}},
        {161, {kTeaClueSeen, kTeaSolved}, {kChairsSolved}},
        {860, {kCakeClue1Seen, kCakeClue2Seen, kCakeClue3Seen, kCakeClue4Seen, kCakeSolved}},
        {140, {kMemoHalf2Taken, kSafeClueSeen, kCupLifted, kSafeClue2Seen, kCardLifted, kSafeOpened}, {kMemoHalfTaken}},
        {220, {kDrawbridgeDown, kPosterSolved}, {kChairsSolved}},
    });

}  // namespace doors
