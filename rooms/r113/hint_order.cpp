// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r113/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r113;

DOORS_HINT_SELECTOR(
    GetHintNoR113, ROOM113,
    .priorities = {
        {kShapeScreen, {kShapeClueSeen, kShapeSolved}},
        {kCandyScreen, {kCandyClueSeen, kCandySolved}},
        {kHourglassStandScreen, {kHourglassSet, kHourglassClueSeen, kHourglassesSolved}, {kHourglassTaken}},
        {kCakeHeightsScreen, {kCakeClueSeen, kCakeHeightsSolved}},
        {kCreamScreen, {kCreamGiven, kWagonSolved}, {kCreamTaken}},
        {kTeddyScreen, {kTeddySolved}, {kWagonSolved}},
        {kHoneycombScreen, {kBeesOnPots, kHoneycombSolved}, {kBeeKeyTaken}},
        {kCakePicturesScreen, {kCakePicturesSolved}},
    });

}  // namespace doors
