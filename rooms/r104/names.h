#pragma once

#include "core/state/room_key.h"

// The ninja house.
namespace doors::r104 {

enum Event {
    kBlueDarumaSolved = 1,
    kChip1Taken = 2,
    kChip2Taken = 3,
    kChip3Taken = 4,
    kChipsSolved = 5,
    kCoins1Taken = 6,
    kSweetsSeen = 7,
    kHeightsSolved = 8,
    kShurikenTaken = 9,
    kShojiOpen = 10,
    kShurikenThrown = 11,
    kLettersSolved = 12,
    kCoins2Taken = 13,
    kShurikenCaseOpen = 14,
    kDiceSolved = 15,
    kWindowKeyTaken = 16,
    kWindowOpen = 17,
    kRedLeafTurned = 18,
    kYellowLeafSeen = 19,
    kDigitsSolved = 20,
    kCoins3Taken = 21,
    kRedDarumaSolved = 22,
    kGourdTaken = 23,
    kGourdOpened = 24,
    kMemoPulledOut = 25,
    kMemoUnfolded = 27,
    kDialsSolved = 29,
    kTPieceTaken = 30,
    kTPiecePlaced = 31,
    kGreenDarumaSolved = 32,
    kFanTaken = 33,
    kScrollSeen = 34,
    kPressesSolved = 35,
    kHookTaken = 36,
    kCordTaken = 37,
    kCordTied = 38,
    kHookThrown = 39,
    kTeaPoured = 40,
    // Nothing in the house reads it, but the skip board sets it with the last key.
    kSpareEvent = 41,
    kPilesSolved = 42,
    kLastKeyTaken = 43,
    kLastKeyUsed = 44,
    kBlueDarumaOpen = 45,
    kRedDarumaOpen = 46,
    kCard1Turned = 47,
    kCard2Turned = 48,
    kCard3Turned = 49,
    kLadderTaken = 50,
    kLadderPlaced = 51,
    kCoinBoxOpen = 52,
    kFusumaAjar = 53,
};

enum Item {
    kLastKey = 0,
    kChip1 = 1,
    kChip2 = 2,
    kChip3 = 3,
    kCoins1 = 4,
    kCoins2 = 5,
    kCoins3 = 6,
    kShuriken = 7,
    kWindowKey = 8,
    kGourd = 9,
    kOpenGourd = 10,
    kRolledMemo = 11,
    kMemo = 12,
    kTPiece = 13,
    kFan = 14,
    kHook = 15,
    kCord = 16,
    kHookAndCord = 17,
    kBareFan = 18,
    kLadder = 19,
    kCoinStack = 20,
};

// The gold coins that the house hides: three finds, and their sum.
struct CoinFind {
    int itemNo, eventNo, worth;
};
constexpr CoinFind kCoinFinds[] = {{kCoins1, kCoins1Taken, 4}, {kCoins2, kCoins2Taken, 3}, {kCoins3, kCoins3Taken, 1}};
constexpr int kCoinTotal = 8;

constexpr RoomKey kKobanCountKey{"R104KobanCount", "SaveR104KobanCount"};
constexpr RoomKey kSenryobakoKobanKey{"R104SenryobakoKoban", "SaveR104SenryobakoKoban"};
constexpr RoomKey kKunaiChipPosKey{"R104KunaiChipPos", "SaveR104KunaiChipPos"};

// For after a load: whatever the key holds other than what was loaded is damage.
inline void LogIfDamaged(const RoomKey& key, const std::vector<int>& loaded) {
    if (key.Exists() && Store().GetString(key.key) != ToDigits(loaded)) LogDamagedValue(key.key);
}

// Below the room controller.
constexpr std::string_view kDarumaPath = "ShikakeDaruma", kKunaiChipPath = "ShikakeKunaiChip",
                           kShurikenPath = "ShikakeShuriken", kMomijiPath = "Momiji",
                           kKobanPath = "ShikakeObj/ShikakeKoban";

// How long a door, a hatch or a lid takes to open.
constexpr float kOpenTime = 0.8f;

}  // namespace doors::r104
