#include "rooms/r104/names.h"
#include "ui/hints/hint_number.h"

namespace doors {

using namespace r104;

DOORS_HINT_SELECTOR(
    GetHintNoR104, ROOM104,
    .order = {kShojiOpen,     kBlueDarumaOpen, kBlueDarumaSolved, kChip1Taken,    kChip2Taken,        kChip3Taken,
              kCard1Turned,   kCard2Turned,    kCard3Turned,      kChipsSolved,   kCoins1Taken,       kSweetsSeen,
              kHeightsSolved, kShurikenTaken,  kShurikenThrown,   kLettersSolved, kCoins2Taken,       kShurikenCaseOpen,
              kDiceSolved,    kWindowKeyTaken, kWindowOpen,       kRedLeafTurned, kYellowLeafSeen,    kDigitsSolved,
              kCoins3Taken,   kRedDarumaOpen,  kRedDarumaSolved,  kGourdTaken,    kGourdOpened,       kMemoPulledOut,
              kMemoUnfolded,  kDialsSolved,    kTPieceTaken,      kTPiecePlaced,  kGreenDarumaSolved, kFanTaken,
              kScrollSeen,    kPressesSolved,  kHookTaken,        kCordTaken,     kCordTied,          kHookThrown,
              kLadderTaken,   kLadderPlaced,   kTeaPoured,        kCoinBoxOpen,   kPilesSolved,       kLastKeyTaken,
              kFusumaAjar,    kLastKeyUsed},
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
