/*
 * Holds the skip steps of rooms 101 to 105 as plain data, one table to a room, and hands each to
 * DOORS_SKIP_PANEL with its class name. A label names the task the player faces once the step is
 * applied, not what the step does: "use the last key" gives item 0, and the step after it deletes
 * that item. A step lists only what changes since the one before, so the order of the steps
 * matters and a state is the sum of those up to it. Event and item numbers have a meaning only
 * within their own room.
 */
#include "devtools/skip/skip_panel.h"

namespace doors {

// Replaying four steps gives item 1, swaps it for 2 and then 2 for 9, so of these only 9 is left.
// Step 10 deletes items 3 and 4, which no step gives: they have no slot to empty, and just their
// state changes.
static const SkipTable kSteps101 = {
    {.label = "はじめから"},
    {.label = "ぬいぐるみ\nにファスナー", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "ボタン押し\n矢印", .sets = {4, 5, 6, 52}, .gives = {2}, .deletes = {1}},
    {.label = "数字入力\n数字の棚", .sets = {7, 8, 9, 10}, .gives = {9}, .deletes = {2}},
    {.label = "ソファを\n動かす", .sets = {16, 17}, .gives = {5}},
    {.label = "冷蔵庫\nローマ字", .sets = {18, 19, 20}, .deletes = {5}},
    {.label = "ネズミくん\nチーズ", .sets = {22, 24, 25}, .gives = {6}},
    {.label = "ドライバー\nを使う", .sets = {26, 27, 56}, .gives = {7}, .deletes = {6}},
    {.label = "時計パーツ", .sets = {28, 29, 30, 53, 54}, .gives = {8}, .deletes = {7}},
    {.label = "数字入力\n4桁", .sets = {11, 12, 13, 14}, .deletes = {3, 4}},
    {.label = "図形入力\n観葉植物", .sets = {31, 32}, .gives = {10}, .deletes = {8}},
    {.label = "並び替え\n積み木", .sets = {33, 34, 35}},
    {.label = "高さ合わせ", .sets = {36, 37, 38, 39, 40, 41, 42, 43}, .deletes = {9, 10, 11, 12}},
    {.label = "最後のカギ\nを使う", .sets = {44, 45, 46, 47, 48, 49, 50, 55}, .gives = {0}},
    {.label = "全クリア", .sets = {0, 51}, .deletes = {0}},
};
DOORS_SKIP_PANEL(TestSkipR101, kSteps101);

// Items 2, 3 and 4 come from steps 3 to 5 and are carried until 5 and 6 join them at step 16. Step
// 17 then puts all five. Put items leave their slots just as deleted ones do, but their state
// becomes PUT_ITEM, so the two kinds must not be swapped.
static const SkipTable kSteps102 = {
    {.label = "はじめから"},
    {.label = "ケーキケース\nを開ける", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "高さ合わせ\nプリン", .sets = {4, 5}, .gives = {2}, .deletes = {1}},
    {.label = "図形入力\nメニュー", .sets = {6, 8, 9}, .gives = {3}},
    {.label = "ダイヤル\nポット", .sets = {10, 11, 12, 38}, .gives = {4}},
    {.label = "ゼンマイ\n使用", .sets = {13, 14, 15}, .gives = {7}},
    {.label = "数字入力\nメニュー", .sets = {16}, .deletes = {7}},
    {.label = "図形入力\nドア", .sets = {17, 18, 43, 44}, .gives = {8}},
    {.label = "メモを\n開く", .sets = {19, 20, 21, 39}, .gives = {9}},
    {.label = "順番押し", .sets = {40}, .gives = {16}, .deletes = {9}},
    {.label = "コーヒー豆\nを渡す", .sets = {22, 23, 41}, .gives = {10}, .deletes = {16, 8}},
    {.label = "順番置き\nコーヒー", .sets = {24, 25, 26, 45}, .gives = {11, 12, 13}, .deletes = {10}},
    {.label = "回転入力\nランプ", .sets = {27, 28}, .gives = {14}, .puts = {11, 12, 13}},
    {.label = "カードキー\nを使う", .sets = {29, 30, 42}, .gives = {15}, .deletes = {14, 17}},
    {.label = "コイン集め", .sets = {31}, .deletes = {15}},
    {.label = "コイン置き", .sets = {32, 33}, .gives = {5, 6}},
    {.label = "最後のカギ\nを使う", .sets = {34, 35, 36}, .gives = {0}, .puts = {2, 3, 4, 5, 6}},
    {.label = "全クリア", .sets = {0, 37}, .deletes = {0}},
};
DOORS_SKIP_PANEL(TestSkipR102, kSteps102);

// Step 10 puts items 8 to 11 without any step having given them, so they go straight to PUT_ITEM
// and never take a slot. Items 4 and 5 do take slots, at steps 7 and 10, and are put together at
// step 11.
static const SkipTable kSteps103 = {
    {.label = "はじめから"},
    {.label = "高さ合わせ\nベッド", .sets = {2, 3, 4, 46}, .deletes = {1}},
    {.label = "数字入力\n時計", .sets = {6}},
    {.label = "文字入力\n冷蔵庫", .sets = {7, 8, 9}},
    {.label = "ジュース\nを渡す", .sets = {10, 11, 12, 13, 14}, .gives = {2}, .deletes = {12, 13}},
    {.label = "色合わせ", .sets = {15, 16, 17}, .deletes = {2, 3}},
    {.label = "ボタン押し\n左右", .sets = {21, 22}, .gives = {4}},
    {.label = "回転入力\n黒猫", .sets = {23, 24, 25}, .gives = {6}},
    {.label = "並び替え\nかぼちゃ", .sets = {26, 30, 31}, .gives = {7}, .deletes = {6}},
    {.label = "カップ置き", .sets = {32, 33, 38, 39}, .gives = {5}, .deletes = {7}, .puts = {8, 9, 10, 11}},
    {.label = "図形合わせ\n高難度", .sets = {42, 47}, .gives = {15}, .puts = {4, 5}},
    {.label = "最後のカギ\nを使う", .sets = {43, 44, 48}, .gives = {0}, .deletes = {15}},
    {.label = "全クリア", .sets = {0, 45}, .deletes = {0}},
};
DOORS_SKIP_PANEL(TestSkipR103, kSteps103);

// Steps 2, 3 and 4 give items 1, 2 and 3 one at a time, and step 5 deletes the three and gives 20.
// No later step removes 20, so it is still held after the last one.
static const SkipTable kSteps104 = {
    {.label = "はじめから", .coins = 0},
    {.label = "クナイ\nチップ②", .sets = {1, 2, 10, 45}, .gives = {1}},
    {.label = "クナイ\nチップ③", .sets = {3}, .gives = {2}},
    {.label = "並び替え\nクナイチップ", .sets = {4}, .gives = {3}},
    {.label = "高さ合わせ\n和菓子", .sets = {5, 6, 47, 48, 49}, .gives = {20}, .deletes = {1, 2, 3}, .coins = 4},
    {.label = "文字入力\n手裏剣", .sets = {7, 8, 9}, .gives = {7}},
    {.label = "図形入力\nサイコロ", .sets = {11, 12, 13}, .deletes = {7}, .coins = 7},
    {.label = "障子のカギ\nを使う", .sets = {14, 15, 16}, .gives = {8}},
    {.label = "数字入力\nもみじ", .sets = {17}, .deletes = {8}},
    {.label = "ボタン押し\n(U)", .sets = {18, 19, 20, 21}, .coins = 8},
    {.label = "ひょうたん\nからメモ", .sets = {22, 23, 46}, .gives = {9}},
    {.label = "メモを\n開く", .sets = {24, 25}, .gives = {11}, .deletes = {9, 10}},
    {.label = "ダイヤル回し\n和菓子", .sets = {27}, .gives = {12}, .deletes = {11}},
    {.label = "ボタン押し\n(T)", .sets = {29, 30}, .gives = {13}},
    {.label = "ボタン押し\n掛け軸", .sets = {31, 32, 33}, .gives = {14}, .deletes = {13}},
    {.label = "ヒモと\nフック", .sets = {34, 35, 36}, .gives = {15}, .deletes = {12}},
    {.label = "天井に\nヒモフック", .sets = {37, 38}, .gives = {17}, .deletes = {14, 15, 16}},
    {.label = "ハシゴを\nかける", .sets = {39}, .deletes = {17}},
    {.label = "お茶を\n入れる", .sets = {50, 51}, .deletes = {19}},
    {.label = "並び替え\n小判", .sets = {40}},
    {.label = "最後のカギ\nを使う", .sets = {41, 42, 43, 52}, .gives = {0}, .deletes = {4, 5, 6}},
    {.label = "全クリア", .sets = {0, 44, 53}, .deletes = {0}},
};
DOORS_SKIP_PANEL(TestSkipR104, kSteps104);

// Item 3, given at step 6, stays through steps 7 to 10 while 4 is swapped for 9 and 5 is added.
// Step 11 then deletes 3, 9 and 5 at once, so button 10 leaves three items and button 11 none of
// them.
static const SkipTable kSteps105 = {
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
DOORS_SKIP_PANEL(TestSkipR105, kSteps105);

}  // namespace doors
