// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r110/hint_order.h"
#include "rooms/r110/names.h"

namespace doors {

using namespace r110;

DOORS_HINT_SELECTOR(GetHintNoR110, ROOM110,
                    .priorities = {
                        {kFrogScreen, {kFrogsJumped, kFrogHeightsSolved}},
                        {kBookBoxScreen, {kBookBoxClueSeen, kBookBoxSolved}},
                        {kWoodenBoxScreen, {kBookmarkOut, kBookmarkTurned, kWoodenBoxOpen}, {kBookTaken}},
                        {kClockChessScreen, {kClockChessClueSeen, kClockChessSolved}},
                        {kChairScreen, {kChairClueSeen, kChairsSolved}},
                        {kFoxScreen, {kFanTaken, kFanTurned, kFoxSolved}},
                    });

const HintSelector& r110::HintRules() { return GetHintNoR110; }

}  // namespace doors
