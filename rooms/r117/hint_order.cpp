// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r117/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r117;

DOORS_HINT_SELECTOR(
    GetHintNoR117, ROOM117,
    .priorities = {
        {721, {kHatchWClueSeen, kHatchBClueSeen, kHatchGClueSeen, kHiddenScrollSeen, kDialBoxOpen}},
        {230, {kDangoSeen, kDangoShapesSolved}},
        {530, {kTargetSeen, kShurikenButtonsSolved}, {kButtonBoxSeen}},
        {541, {kKokeshiSolved}},
        {550, {kCrow1Turned, kCrow2Turned, kCrow3Turned, kCrowPaintingSeen, kRomanSolved}, {kCrow2Taken, kCrow3Taken}},
        {210, {kAlcoveSolved}},
        {921, {kKonpeitoSeen, kKonpeitoSolved}},
    });

}  // namespace doors
