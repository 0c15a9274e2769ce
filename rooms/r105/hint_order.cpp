// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r105/hint_order.h"

#include "rooms/r105/names.h"

namespace doors::r105 {

DOORS_HINT_SELECTOR(GetHintNoR105, ROOM105,
                    .priorities = {
                        {kPressOrderScreen, {kDonutsPressedSeen, kDonutsPressed}},
                        {kHeightsScreen, {kHeightsSeen, kHeightsSolved}},
                        {kClockScreen, {kClockSeen, kClockSolved}},
                        {kLampScreen, {kLampOne, kLampTwo, kLampThree, kPresentBoxOpen}, {kKitchenDoorOpen}}});

const HintSelector& HintRules() { return GetHintNoR105; }

}  // namespace doors::r105
