// The hint order is that of content/steps.lua. On these screens, their own steps come first.
#include "rooms/r104/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r104;

DOORS_HINT_SELECTOR(
    GetHintNoR104, ROOM104,
    .priorities = {
        {360, {kSweetsSeen, kHeightsSolved}},
        {240, {kShurikenThrown, kLettersSolved}, {kShurikenTaken, kShojiOpen}},
        {760, {kShurikenCaseOpen, kDiceSolved}},
        {690, {kRedLeafTurned, kYellowLeafSeen, kDigitsSolved}, {kWindowOpen}},
        {725, {kRedDarumaSolved}},
        {230, {kSweetsSeen, kDialsSolved}},
        {345, {kGreenDarumaSolved}},
        {350, {kGourdOpened, kMemoPulledOut, kMemoUnfolded, kScrollSeen, kPressesSolved}, {kGourdTaken, kFanTaken}},
    });

}  // namespace doors
