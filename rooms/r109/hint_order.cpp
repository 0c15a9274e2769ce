#include "rooms/r109/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r109;

// At the cake and the dice (and their locks' own views), the compact, the pendulum and the shelf, their own steps come
// first; at the clock, once its three clues are read.
DOORS_HINT_SELECTOR(GetHintNoR109, ROOM109,
                    .priorities = {
                        {kCakeScreen, {kCakeSeen, kCakeSolved}},
                        {kCakeLockScreen, {kCakeSeen, kCakeSolved}},
                        {kDiceScreen, {kDiceTurned, kDiceSolved}},
                        {kDiceLockScreen, {kDiceTurned, kDiceSolved}},
                        {kCompactScreen, {kJewelsSolved}},
                        {kDowsingScreen, {kDowsingSwung, kDowsingSolved}},
                        {kHeightsScreen, {kShelfSeen, kHeightsSolved}},
                        {kClockScreen, {kClockSolved}, {kHeightsSeen, kClockSeen, kBookTaken, kClockFaceSeen}}});

}  // namespace doors
