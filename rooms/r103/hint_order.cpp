#include "rooms/r103/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r103;

DOORS_HINT_SELECTOR(GetHintNoR103, ROOM103,
                    .order = {kWallBoxOpen,    kHammerTaken,   kMirrorCracked, kMirrorBroken,  kBedOpen,
                              kPumpkinBoxOpen, kClockSet,      kGarlandSeen,   kMemoTaken,     kMemoOpened,
                              kFridgeUnlocked, kMilkTaken,     kMilkUncorked,  kMilkGiven,     kPresentOpen,
                              kCup1Taken,      kOwlSeen,       kDrawerOpen,    kCatTaken,      kCatPlaced,
                              kCatsTurned,     kChestKeyTaken, kChestOpen,     kPumpkinsTaken, kPumpkinsPlaced,
                              kCup2Taken,      kCupsPlaced,    kPanelKeyTaken, kPanelOpen,     kPanelSolved,
                              kExitKeyTaken,   kExitUnlocked},
                    .priorities = {{610, {kBedOpen}},
                                   {121, {kPumpkinBoxOpen, kClockSet}},
                                   {310, {kGarlandSeen, kMemoTaken, kMemoOpened, kFridgeUnlocked}},
                                   {680, {kOwlSeen, kDrawerOpen}}});

}  // namespace doors
