#include "rooms/r102/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r102;

// The robot's chain comes first, then the cake case's. Neither needs the other until the coins are laid.
DOORS_HINT_SELECTOR(GetHintNoR102, ROOM102,
                    .order = {kPotsSeen,          kPlanterUp,      kWinderTaken,    kRobotWound,    kPricesSeen,
                              kLeftDoorOpen,      kMemo1Taken,     kDoorPosterSeen, kFirstFlapOpen, kSecondFlapOpen,
                              kMemo2Taken,        kMemo2Opened,    kBoxLidOpen,     kInnerLidOpen,  kBeansTaken,
                              kBeansGiven,        kCup1Taken,      kCup2Taken,      kCup3Taken,     kCoffeeServed,
                              kScratchCardTaken,  kCoin4Taken,     kCardScratched,  kLampsSet,      kCardKeyTaken,
                              kCardKeyUsed,       kPawPrintsSeen,  kRightDoorOpen,  kCaseKeyTaken,  kCakeCaseOpen,
                              kPuddingsUncovered, kSideDrawerOpen, kCoin2Taken,     kSlicesSeen,    kTinLidOff,
                              kTinLiftUp,         kCoin3Taken,     kCoin1Taken,     kCoin5Taken,    kCoinsLaid,
                              kTableLiftUp,       kLastKeyTaken,   kDoorUnlocked},
                    .priorities = {{610, {kPricesSeen, kLeftDoorOpen}},
                                   {125, {kDoorPosterSeen, kSecondFlapOpen}},
                                   {601, {kPawPrintsSeen, kRightDoorOpen}},
                                   {625, {kSlicesSeen, kTinLiftUp}},
                                   {531, {kPuddingsUncovered, kSideDrawerOpen}, {kCakeCaseOpen}}});

}  // namespace doors
