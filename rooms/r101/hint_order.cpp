#include "rooms/r101/names.h"
#include "ui/hints/hint_number.h"

namespace doors::r101 {

// clang-format off
DOORS_HINT_SELECTOR(GetHintNoR101, ROOM101,
    .order = {
        kBirdsShown, kBirdDrawerOpen, kSliderTaken,
        kBearTurned, kSliderSet, kBearOpened, kButtonTaken,
        kButtonSet, kArrowsShown, kFlapOpen, kBrownTaken,
        kCupboardOpen, kWrenchTaken, kLeftBoltOut, kRightBoltOut,
        kMirrorTilted, kFridgeUnlocked, kCheeseTaken,
        kCheeseSet, kMouseFed, kScrewdriverTaken,
        kRightScrewOut, kLeftScrewOut, kFileDrawerOpen, kMemoTaken,
        kUmbrellaTaken, kUmbrellaUsed, kCogSet, kDeskOpen, kBlueTaken,
        kPlantSeen, kCaseOpen, kBookTurned, kPinkTaken,
        kPinkPlaced, kGreenTaken, kGreenPlaced, kBrownPlaced, kBluePlaced, kBlocksOrdered,
        kYellowLidOpen, kBlueLidOpen, kPinkLidOpen, kBrownLidOpen, kGreenLidOpen,
        kStarsSolved, kKeyTaken, kDoorUnlocked},
    .priorities = {
        {kCupboardLockScreen, {kCupboardOpen}},
        {kFridgeLockScreen, {kMirrorTilted, kFridgeUnlocked}},
        {kCaseLockScreen, {kPlantSeen, kCaseOpen}}});
// clang-format on

}  // namespace doors::r101
