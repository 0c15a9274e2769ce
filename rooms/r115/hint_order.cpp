// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r115/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r115;

DOORS_HINT_SELECTOR(
    GetHintNoR115, ROOM115,
    .priorities = {
        {351, {kMemoTaken, kMemoUnfolded, kPasswordSolved}},
        {170, {kMirrorClueSeen, kMirrorLockOpen}, {kPictureSolved}},
        {440, {kDialClueSeen, kDialSolved}},
        {120, {kOwlPart2Taken, kOwlPart3Taken, kOwlPart4Taken, kBookOpened, kOwlSolved}, {kOwlPart1Taken}},
        {420, {kSnowmanClueSeen, kSnowmanSolved}},
        {380, {kHeightClueSeen, kHeightsSolved}, {kRoomInColour}},
        {340, {kNumeralClueSeen, kNumeralsSolved}, {kRoomInColour}},
    });

}  // namespace doors
