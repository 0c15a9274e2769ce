// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r103/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r103;

DOORS_HINT_SELECTOR(GetHintNoR103, ROOM103,
                    .priorities = {{610, {kBedOpen}},
                                   {121, {kPumpkinBoxOpen, kClockSet}},
                                   {310, {kGarlandSeen, kMemoTaken, kMemoOpened, kFridgeUnlocked}},
                                   {680, {kOwlSeen, kDrawerOpen}}});

}  // namespace doors
