// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r102/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r102;

DOORS_HINT_SELECTOR(GetHintNoR102, ROOM102,
                    .priorities = {{610, {kPricesSeen, kLeftDoorOpen}},
                                   {125, {kDoorPosterSeen, kSecondFlapOpen}},
                                   {601, {kPawPrintsSeen, kRightDoorOpen}},
                                   {625, {kSlicesSeen, kTinLiftUp}},
                                   {531, {kPuddingsUncovered, kSideDrawerOpen}, {kCakeCaseOpen}}});

}  // namespace doors
