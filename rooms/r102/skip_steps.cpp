/*
 * Lists, for each point at which the room can be entered, what the step just done leaves behind:
 * events set, items given, items used up and items laid down. A row's label names the next step,
 * so its effects belong to the label of the row before it. The key shows this: the row labelled
 * with opening the cake case gives `kCaseKey`, and the next row sets `kCakeCaseOpen` and deletes
 * the key. Each row holds only the change since the last one, so row n makes sense only on top of
 * all rows before it.
 */
#include "core/room/skip_steps.h"
#include "rooms/r102/names.h"

namespace doors {

using namespace r102;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから"},
    {.label = "ケーキケース\nを開ける", .sets = {kPawPrintsSeen, kRightDoorOpen, kCaseKeyTaken}, .gives = {kCaseKey}},
    {.label = "高さ合わせ\nプリン", .sets = {kCakeCaseOpen, kCoin1Taken}, .gives = {kCoin1}, .deletes = {kCaseKey}},
    {.label = "図形入力\nメニュー", .sets = {kPuddingsUncovered, kSideDrawerOpen, kCoin2Taken}, .gives = {kCoin2}},
    {.label = "ダイヤル\nポット", .sets = {kSlicesSeen, kTinLiftUp, kCoin3Taken, kTinLidOff}, .gives = {kCoin3}},
    {.label = "ゼンマイ\n使用", .sets = {kPotsSeen, kPlanterUp, kWinderTaken}, .gives = {kWinder}},
    {.label = "数字入力\nメニュー", .sets = {kRobotWound}, .deletes = {kWinder}},
    {.label = "図形入力\nドア", .sets = {kLeftDoorOpen, kMemo1Taken, kLastPricesSeen, kPricesSeen}, .gives = {kMemo1}},
    {.label = "メモを\n開く",
     .sets = {kDoorPosterSeen, kSecondFlapOpen, kMemo2Taken, kFirstFlapOpen},
     .gives = {kFoldedMemo}},
    {.label = "順番押し", .sets = {kMemo2Opened}, .gives = {kMemo2}, .deletes = {kFoldedMemo}},
    {.label = "コーヒー豆\nを渡す",
     .sets = {kInnerLidOpen, kBeansTaken, kBoxLidOpen},
     .gives = {kBeans},
     .deletes = {kMemo2, kMemo1}},
    {.label = "順番置き\nコーヒー",
     .sets = {kBeansGiven, kCup1Taken, kCup2Taken, kCup3Taken},
     .gives = {kCup1, kCup2, kCup3},
     .deletes = {kBeans}},
    {.label = "回転入力\nランプ",
     .sets = {kCoffeeServed, kScratchCardTaken},
     .gives = {kScratchCard},
     .puts = {kCup1, kCup2, kCup3}},
    {.label = "カードキー\nを使う",
     .sets = {kCardScratched, kLampsSet, kCardKeyTaken},
     .gives = {kCardKey},
     .deletes = {kScratchCard, kScratchedCard}},
    {.label = "コイン集め", .sets = {kCardKeyUsed}, .deletes = {kCardKey}},
    {.label = "コイン置き", .sets = {kCoin4Taken, kCoin5Taken}, .gives = {kCoin4, kCoin5}},
    {.label = "最後のカギ\nを使う",
     .sets = {kCoinsLaid, kTableLiftUp, kLastKeyTaken},
     .gives = {kLastKey},
     .puts = {kCoin1, kCoin2, kCoin3, kCoin4, kCoin5}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kDoorUnlocked}, .deletes = {kLastKey}},
};
// The rows count from 0, the untouched room, to 17, the cleared one. A row put in or moved shifts
// the labels after it, and an item must be given before a later row deletes or puts it.
DOORS_SKIP_TABLE(ROOM102, .steps = kSkipSteps);

}  // namespace doors
