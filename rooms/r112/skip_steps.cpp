#include "core/room/skip_steps.h"
#include "rooms/r112/names.h"

namespace doors {

using namespace r112;

// Where the skip board takes the room. Label n names what is left to do after the first n steps. The receipt is
// used up at the register, though no step gives it.
DOORS_SKIP_TABLE(
    ROOM112,
    .steps = {
        {.label = "はじめから\n図形入力"},
        {.label = "木札を使う",
         .sets = {kCupsSeen, kTeaChestOpen, kTagTaken, kBlindRaised, kTagBoardSeen, kMouseSeen},
         .gives = {kWoodenTag}},
        {.label = "並び替え\n寿司", .sets = {kTagUsed}, .deletes = {kWoodenTag}},
        {.label = "カウンター\nカギ使う", .sets = {kSushiRowSolved, kCounterKeyTaken}, .gives = {kCounterKey}},
        {.label = "ボタン押し\n招き猫", .sets = {kCounterKeyUsed}, .deletes = {kCounterKey}},
        {.label = "ダイヤル\nのれん", .sets = {kCatFiguresSeen, kLuckyCatSolved, kUniPartTaken}, .gives = {kUniPart}},
        {.label = "寿司パーツ\nを使う", .sets = {kNorenSeen, kDialsSolved, kSushiPartsTaken}, .gives = {kSushiParts}},
        {.label = "障子パーツ\nを使う",
         .sets = {kSushiPartsUsed, kTakoPartTaken},
         .gives = {kTakoPart},
         .deletes = {kSushiParts}},
        {.label = "高さ合わせ", .sets = {kUniPartSet, kTakoPartSet, kTankDoorOpen}, .deletes = {kUniPart, kTakoPart}},
        {.label = "数字入力\n値段", .sets = {kHeightsSolved, kPanel1Taken}, .gives = {kPanel1}},
        {.label = "ローマ字入力",
         .sets = {kReceiptTaken, kPriceChartSeen, kPriceEntered, kPanel2Taken, kPlatesSeen},
         .gives = {kPanel2},
         .deletes = {kReceipt}},
        {.label = "寿司パネル\nを集める", .sets = {kLettersSolved, kPanel3Taken}, .gives = {kPanel3}},
        {.label = "寿司パネル\nを使う",
         .sets = {kPanel4Taken, kPanel5Taken, kPanel6Taken},
         .gives = {kPanel4, kPanel5, kPanel6}},
        {.label = "テイクアウト\n寿司作り",
         .sets = {kPanel1Set, kPanel2Set, kPanel3Set, kPanel4Set, kPanel5Set, kPanel6Set, kPanelsAllSet},
         .deletes = {kPanel1, kPanel2, kPanel3, kPanel4, kPanel5, kPanel6}},
        {.label = "コイン投入",
         .sets = {kBox1Handed, kCoin1Taken, kBox2Handed, kCoin2Taken, kBox3Handed, kCoin3Taken, kBox4Handed,
                  kCoin4Taken, kAllServed},
         .gives = {kCoin1, kCoin2, kCoin3, kCoin4}},
        {.label = "最後のカギ\n使う",
         .sets = {kCoin1Inserted, kCoin2Inserted, kCoin3Inserted, kCoin4Inserted, kCoinsAllInserted, kLastKeyTaken},
         .gives = {kLastKey},
         .deletes = {kCoin1, kCoin2, kCoin3, kCoin4}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kExitOpened}, .deletes = {kLastKey}},
    });

}  // namespace doors
