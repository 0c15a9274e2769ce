// The hint order is that of content/steps.lua. On these screens, their own steps come first; and the key lock's
// hint waits for the clue of the variant drawn.
#include "rooms/r119/controller.h"
#include "rooms/r119/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r119;

namespace {

int KeyRiddleRule(int hintNo) {
    if (hintNo == kKeyLockSolved && Until(Room119Controller::ClueEvent())) return Room119Controller::ClueEvent();
    return hintNo;
}

}  // namespace

DOORS_HINT_SELECTOR(GetHintNoR119, ROOM119,
                    .priorities = {{260, {kBookClueSeen, kBookOrderSolved}},
                                   {121, {kPot1Lifted, kPot2Lifted, kPot3Lifted, kPot4Lifted, kPotLettersSolved}}},
                    .amend = KeyRiddleRule);

}  // namespace doors
