/*
 * Describes the room's progress as a list of steps, each entry holding only what its own step
 * changes: events set, and items given, deleted or put in place. An entry's label names the next
 * task, so the one for the bed sets the mirror's events, and kBedOpen comes with the entry after
 * it. Order matters, since later entries undo earlier ones: the corked milk is given in one and
 * deleted in the next. Some deleted items, such as kHammer and kOpenMilk, are given by no entry.
 */
#include "core/room/skip_steps.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから"},
    {.label = "高さ合わせ\nベッド",
     .sets = {kWallBoxOpen, kHammerTaken, kMirrorBroken, kMirrorCracked},
     .deletes = {kHammer}},
    {.label = "数字入力\n時計", .sets = {kBedOpen}},
    {.label = "文字入力\n冷蔵庫", .sets = {kPumpkinBoxOpen, kClockSet, kAllGhostsOut}},
    {.label = "ジュース\nを渡す",
     .sets = {kGarlandSeen, kMemoTaken, kMemoOpened, kFridgeUnlocked, kMilkTaken},
     .gives = {kCorkedMilk},
     .deletes = {kFoldedMemo, kOpenMemo}},
    {.label = "色合わせ", .sets = {kMilkUncorked, kMilkGiven, kToasted}, .deletes = {kCorkedMilk, kOpenMilk}},
    {.label = "ボタン押し\n左右", .sets = {kPresentOpen, kCup1Taken}, .gives = {kCup1}},
    {.label = "回転入力\n黒猫", .sets = {kOwlSeen, kDrawerOpen, kCatTaken}, .gives = {kCat}},
    {.label = "並び替え\nかぼちゃ",
     .sets = {kCatPlaced, kCatsTurned, kChestKeyTaken},
     .gives = {kChestKey},
     .deletes = {kCat}},
    {.label = "カップ置き",
     .sets = {kChestOpen, kPumpkinsTaken, kPumpkinsPlaced, kCup2Taken},
     .gives = {kCup2},
     .deletes = {kChestKey},
     .puts = {kPumpkin1, kPumpkin2, kPumpkin3, kPumpkin4}},
    {.label = "図形合わせ\n高難度",
     .sets = {kCupsPlaced, kPanelKeyTaken},
     .gives = {kPanelKey},
     .puts = {kCup1, kCup2}},
    {.label = "最後のカギ\nを使う",
     .sets = {kPanelSolved, kExitKeyTaken, kPanelOpen},
     .gives = {kExitKey},
     .deletes = {kPanelKey}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kExitUnlocked}, .deletes = {kExitKey}},
};
DOORS_SKIP_TABLE(ROOM103, .steps = kSkipSteps);

}  // namespace doors
