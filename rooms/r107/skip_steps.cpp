#include "core/room/skip_steps.h"
#include "rooms/r107/names.h"

namespace doors {

using namespace r107;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
DOORS_SKIP_TABLE(
    ROOM107,
    .steps = {
        {.label = "はじめから"},
        {.label = "ドーナッツ\nを渡す",
         .sets = {kBox1Given, kBox1Open, kDonutTaken},
         .gives = {kDonut},
         .deletes = {kBox1}},
        {.label = "謎ボックス②", .sets = {kDonutGiven}, .deletes = {kDonut}},
        {.label = "チーズを\n渡す",
         .sets = {kBox2Given, kHeartTaken, kHeartSet, kCheeseTaken},
         .gives = {kCheese},
         .deletes = {kBox2, kHeart}},
        {.label = "ミニクランクを\n使う", .sets = {kCheeseGiven}, .deletes = {kCheese}},
        {.label = "高さ合わせ\nサボテン", .sets = {kMiniCrankGiven, kGateRaised}, .deletes = {kMiniCrank}},
        {.label = "ダイヤル回し\n地球儀", .sets = {kCurtainOpen, kCactusSolved, kMemoTaken}, .gives = {kMemo}},
        {.label = "順番押し\n地図", .sets = {kMemoOpened, kGlobeSolved}, .deletes = {kMemo, kOpenMemo}},
        {.label = "クランクを\n使う", .sets = {kMapSolved, kCrankTaken}, .gives = {kCrank}},
        {.label = "本の\n並び替え", .sets = {kStairsDown}, .deletes = {kCrank}},
        {.label = "本で\n隠し部屋",
         .sets = {kNotebookRead, kBooksSolved, kGear1Taken, kPageTaken, kPageSet},
         .gives = {kGear1},
         .deletes = {kLoosePage}},
        {.label = "数字入力\n歯車", .sets = {kBookTaken, kBookKeyOpen, kShelfOpen}, .deletes = {kBook, kKeyBook}},
        {.label = "電球を\n取得", .sets = {kGearDialSolved, kGear2Taken}, .gives = {kGear2}},
        {.label = "ライト点灯",
         .sets = {kBulbTaken, kChestSolved, kHandleTaken, kHandleSet},
         .gives = {kBulb},
         .deletes = {kHandle}},
        {.label = "ダイヤル回し\n歯車の動力", .sets = {kBulbSet, kPictureSolved}, .deletes = {kBulb}},
        {.label = "歯車を\nセット", .sets = {kPowerOn}},
        {.label = "ボタン押し\n上下", .sets = {kGear1Set, kGear2Set, kTrainTurned}, .deletes = {kGear1, kGear2}},
        {.label = "最後のカギ\nを使う", .sets = {kArrowsSolved, kLastKeyTaken}, .gives = {kLastKey}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kBigKeyShown, kLastKeyUsed}, .deletes = {kLastKey}},
    });

}  // namespace doors
