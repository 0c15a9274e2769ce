// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r118/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r118;

// Each row starts with a screen number, followed by that screen's own events in order: for 325,
// kCastellaClueSeen stands before kCastellaButtonsSolved. kDiceDropped heads both 855 and 150, so
// a change to that step has to be made in two rows.
DOORS_HINT_SELECTOR(GetHintNoR118, ROOM118,
                    .priorities = {
                        {325, {kCastellaClueSeen, kCastellaButtonsSolved}},
                        {855, {kDiceDropped, kThreeDigitsSolved}},
                        {150, {kDiceDropped, kFiveDigitsSolved}},
                        {240, {kMemoHung, kBookshelfSolved}, {kLoftSeen}},
                        {180, {kCounterClueSeen, kCounterPanelSolved}},
                        {321, {kRackDoorClueSeen, kRackDoorSolved}, {kLoftSeen}},
                        {821, {kBirdBoxSolved}, {kBirdsArrived}},
                        {380, {kStairsClueSeen, kStairsPanelSolved}},
                        {555, {kBookmarkTurned, kPentagonSolved}, {kBookmarkTaken}},
                    });

}  // namespace doors
