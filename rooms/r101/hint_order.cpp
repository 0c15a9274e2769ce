// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r101/names.h"
#include "ui/hints/hint_number.h"

namespace doors::r101 {

DOORS_HINT_SELECTOR(GetHintNoR101, ROOM101,
                    .priorities = {{kCupboardLockScreen, {kCupboardOpen}},
                                   {kFridgeLockScreen, {kMirrorTilted, kFridgeUnlocked}},
                                   {kCaseLockScreen, {kPlantSeen, kCaseOpen}}});

}  // namespace doors::r101
