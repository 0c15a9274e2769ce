/*
 * Plans the skip table of room 105, which SkipTableOf returns as long as the room has registered
 * none of its own. The table is handed over while static variables are set up, so nothing here has
 * to be called.
 */
#include "devtools/skip/skip_table.h"

namespace doors {

// Items 6, 7 and 8 come one by one at steps 12 to 14 and go together at step 15.
static const std::vector<SkipStep> kSteps105 = {
    {.label = "はじめから"},
    {.label = "メモを\n開く", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "黒板\n文字入力", .sets = {4}, .gives = {2}, .deletes = {1}},
    {.label = "厨房の扉\nスイッチ", .sets = {5, 6}, .deletes = {2}},
    {.label = "冷蔵庫\n図形入力", .sets = {8}},
    {.label = "丸ドーナッツ\n順番押し", .sets = {11, 13}, .gives = {3}},
    {.label = "ドーナッツ\n高さ合わせ", .sets = {14, 15}},
    {.label = "タマゴを\n開ける", .sets = {17, 18, 19}, .gives = {4}},
    {.label = "図形足し算\n数字3桁", .sets = {20}, .gives = {9}, .deletes = {4}},
    {.label = "ドーナッツ\nを作る", .sets = {21, 22, 23}, .gives = {5}},
    {.label = "ボタン押し\n大中小", .sets = {24, 25, 26, 27}, .deletes = {3, 9, 5}},
    {.label = "時計\n文字入力", .sets = {28, 29}, .gives = {6}},
    {.label = "ランプ\nボタン押し", .sets = {30, 31, 32}, .gives = {7}},
    {.label = "ネズミくん\nに渡す", .sets = {33, 34, 35, 36, 37}, .gives = {8}},
    {.label = "雪ダルマ\nサイコロ入力", .sets = {38, 39, 40, 41, 46}, .deletes = {6, 7, 8}},
    {.label = "最後のカギ\nを使う", .sets = {42, 43, 44}, .gives = {0}},
    {.label = "全クリア", .sets = {0, 45}, .deletes = {0}},
};
// A second plan for ROOM105 would make PlanSkipTable throw.
DOORS_PLANNED_SKIP_TABLE(ROOM105, .steps = kSteps105);

}  // namespace doors
