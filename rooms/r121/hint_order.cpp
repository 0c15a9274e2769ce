// The hint order is that of content/steps.lua. On these screens, their own steps come first. Screen 340 asks for
// the workshop's wiring first and then the clock's, as one list.
#include "rooms/r121/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r121;

DOORS_HINT_SELECTOR(GetHintNoR121, ROOM121,
                    .priorities = {
                        {552, {kBoxLeftClueSeen, kBoxRightClueSeen, kBoxSolved}},
                        {512, {kSlidePlaced, kMicroscopeSeen, kDrawersSolved}, {kSlideTaken}},
                        {340, {kWorkshopWired, kClockWired}},
                        {520, {kClockLettersSolved}, {kClockWired}},
                        {115, {kGaugeDigitsSolved}, {kBodyLowered}},
                        {130, {kCapsule2ClueSeen, kLeftArmFitted}},
                        {140, {kWaterTaken, kTubePoured, kBeakersSolved}, {kClockLettersSolved}},
                        {311, {kRingsClueSeen, kRingsSolved}, {kLabDoorOpen}},
                    });

}  // namespace doors
