// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r106/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r106;

DOORS_HINT_SELECTOR(GetHintNoR106, ROOM106,
                    .priorities = {
                        {115, {kFirewoodSolved, kFanStarted}},
                        {160, {kHatMoved, kDecorationSeen, kHeightsSeen, kDecorationSolved}},
                        {521, {kHeightsSeen, kHeightsSolved}},
                        {620, {kBrick1Taken, kBrick1Turned, kBrick2Taken, kBrick2Turned, kClockSeen, kClockSolved}},
                        {631, {kCardsSeen, kCardsSolved}},
                    });

}  // namespace doors
