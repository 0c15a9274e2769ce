#include "core/room/skip_steps.h"
#include "rooms/r113/names.h"

namespace doors {

using namespace r113;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
DOORS_SKIP_TABLE(
    ROOM113,
    .steps = {
        {.label = "はじめから\nダイヤル回し"},
        {.label = "図形入力\nクロスケ", .sets = {kDialClueSeen, kDialSolved}},
        {.label = "数字入力\nクッキー", .sets = {kShapeClueSeen, kShapeSolved}},
        {.label = "ボタン押し\n綿あめ", .sets = {kCookieClueSeen, kCookieSolved, kPanel1Taken}, .gives = {kPanel1}},
        {.label = "砂時計\n置く", .sets = {kCandyClueSeen, kCandySolved, kHourglassTaken}, .gives = {kHourglass}},
        {.label = "回転入力\n砂時計", .sets = {kHourglassSet}, .deletes = {kHourglass}},
        {.label = "高さ合わせ\nケーキ",
         .sets = {kHourglassClueSeen, kHourglassesSolved, kPanel2Taken},
         .gives = {kPanel2}},
        {.label = "生クリーム\nネズミくん",
         .sets = {kCakeClueSeen, kCakeHeightsSolved, kCreamTaken},
         .gives = {kCream}},
        {.label = "文字入力\nワゴン", .sets = {kCreamGiven}, .deletes = {kCream}},
        {.label = "ハニカム\nパーツ③取得", .sets = {kWagonSolved}},
        {.label = "ミツバチ迷路", .sets = {kPanel3Taken}, .gives = {kPanel3}},
        {.label = "ボタン押し\nくまちゃん",
         .sets = {kPanel1Placed, kPanel2Placed, kPanel3Placed, kPanelsPlaced, kMazeSolved},
         .deletes = {kPanel1, kPanel2, kPanel3}},
        {.label = "ハチのカギ\nを使う", .sets = {kTeddySolved, kBeeKeyTaken}, .gives = {kBeeKey}},
        {.label = "ボタン押し\nON/OFF", .sets = {kBeesOnPots}, .deletes = {kBeeKey}},
        {.label = "最後のカギ\n使う", .sets = {kHoneycombSolved, kLastKeyTaken}, .gives = {kLastKey}},
        {.label = "ケーキ\n絵合わせ", .sets = {kMazeDoorOpen}, .deletes = {kLastKey}},
        {.label = "順番押し\nドア", .sets = {kCakePicturesSolved}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kCorridorPassed}},
    });

}  // namespace doors
