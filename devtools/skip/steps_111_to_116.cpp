/*
 * Plans the skip tables of rooms 111 to 116 from lists of steps alone, without toggles. Each list
 * is registered under its room's stage number at start-up, and SkipPanel later shows its labels
 * and replays it up to the button pressed. Some first labels carry a second line that names the
 * opening puzzle, since the player meets it at once on a fresh start. A change to one step carries
 * over into the steps after it, so an item given in one place needs a look at where it is next
 * deleted or put.
 */
#include "devtools/skip/skip_table.h"

namespace doors {

// Steps 3 and 9 have a label and no changes, so button 3 gives the same state as button 2, and
// button 9 the same as button 8. Step 5 names item 3 under both gives and deletes: it is added,
// then deleted, and only 4 stays, until step 10. Item 1 is given at step 2 and no step takes it
// away.
static const std::vector<SkipStep> kSteps111 = {
    {.label = "はじめから"},
    {.label = "---", .sets = {1, 2, 3, 35}, .gives = {1}},
    {.label = "ボタン押し\nマカロン"},
    {.label = "ボタン押し\nクッキー", .sets = {5, 6, 7}, .gives = {2}},
    {.label = "並び替え\nビン", .sets = {8, 9, 10, 11, 37}, .gives = {3, 4}, .deletes = {2, 3}},
    {.label = "額縁を\n掛ける", .sets = {12, 13, 14, 15, 16}, .gives = {5}},
    {.label = "順番押し\nネコ", .sets = {17, 43, 49}, .deletes = {5}},
    {.label = "---", .sets = {18, 19, 20}, .gives = {6}},
    {.label = "箱を\n開ける"},
    {.label = "ラッパを\n置く", .sets = {22, 23, 41}, .gives = {8}, .deletes = {4, 6, 10}},
    {.label = "文字入力\n旗", .sets = {24, 46}, .deletes = {8}},
    {.label = "ポットを\n使う", .sets = {25, 26, 27, 28}, .gives = {9}},
    {.label = "ボタン押し\nトランプ", .sets = {29, 30, 39}, .deletes = {9}},
    {.label = "最後のカギ\n使う", .sets = {31, 32, 33}, .gives = {0}},
    {.label = "全クリア", .sets = {0, 34, 48}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM111, .steps = kSteps111);

// Steps 2 to 5 set events 12 to 21, and only then do steps 6 to 9 set 1 to 11, so a low event
// number does not mean an early one. Items 6 to 11 are gathered over steps 10 to 13 and deleted
// together at step 14. Items 12 to 15 then come in one go at step 15 and leave at step 16.
static const std::vector<SkipStep> kSteps112 = {
    {.label = "はじめから\n図形入力"},
    {.label = "木札を使う", .sets = {12, 13, 14, 15, 16, 17}, .gives = {4}},
    {.label = "並び替え\n寿司", .sets = {18}, .deletes = {4}},
    {.label = "カウンター\nカギ使う", .sets = {19, 20}, .gives = {5}},
    {.label = "ボタン押し\n招き猫", .sets = {21}, .deletes = {5}},
    {.label = "ダイヤル\nのれん", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "寿司パーツ\nを使う", .sets = {4, 5, 6}, .gives = {2}},
    {.label = "障子パーツ\nを使う", .sets = {7, 8}, .gives = {3}, .deletes = {2}},
    {.label = "高さ合わせ", .sets = {9, 10, 11}, .deletes = {1, 3}},
    {.label = "数字入力\n値段", .sets = {22, 23}, .gives = {6}},
    {.label = "ローマ字入力", .sets = {24, 25, 26, 27, 57}, .gives = {7}, .deletes = {16}},
    {.label = "寿司パネル\nを集める", .sets = {29, 30}, .gives = {8}},
    {.label = "寿司パネル\nを使う", .sets = {31, 32, 33}, .gives = {9, 10, 11}},
    {.label = "テイクアウト\n寿司作り", .sets = {34, 35, 36, 37, 38, 39, 40}, .deletes = {6, 7, 8, 9, 10, 11}},
    {.label = "コイン投入", .sets = {41, 42, 43, 44, 45, 46, 47, 48, 49}, .gives = {12, 13, 14, 15}},
    {.label = "最後のカギ\n使う", .sets = {50, 51, 52, 53, 54, 55}, .gives = {0}, .deletes = {12, 13, 14, 15}},
    {.label = "全クリア", .sets = {0, 56}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM112, .steps = kSteps112);

// Items 1, 2 and 3 are given far apart, at steps 4, 7 and 11, and are used up together at step 12.
// Items 4 and 5 come and go in between, each deleted by the step after the one that gives it. Item
// 0 is deleted at step 16 with two steps still to come, so the final step only sets events.
static const std::vector<SkipStep> kSteps113 = {
    {.label = "はじめから\nダイヤル回し"},
    {.label = "図形入力\nクロスケ", .sets = {1, 2}},
    {.label = "数字入力\nクッキー", .sets = {3, 4}},
    {.label = "ボタン押し\n綿あめ", .sets = {5, 6, 7}, .gives = {1}},
    {.label = "砂時計\n置く", .sets = {8, 9, 10}, .gives = {4}},
    {.label = "回転入力\n砂時計", .sets = {11}, .deletes = {4}},
    {.label = "高さ合わせ\nケーキ", .sets = {12, 13, 14}, .gives = {2}},
    {.label = "生クリーム\nネズミくん", .sets = {15, 16, 17}, .gives = {5}},
    {.label = "文字入力\nワゴン", .sets = {18}, .deletes = {5}},
    {.label = "ハニカム\nパーツ③取得", .sets = {19}},
    {.label = "ミツバチ迷路", .sets = {20}, .gives = {3}},
    {.label = "ボタン押し\nくまちゃん", .sets = {21, 22, 23, 24, 25}, .deletes = {1, 2, 3}},
    {.label = "ハチのカギ\nを使う", .sets = {26, 27}, .gives = {6}},
    {.label = "ボタン押し\nON/OFF", .sets = {28}, .deletes = {6}},
    {.label = "最後のカギ\n使う", .sets = {29, 30}, .gives = {0}},
    {.label = "ケーキ\n絵合わせ", .sets = {31}, .deletes = {0}},
    {.label = "順番押し\nドア", .sets = {32}},
    {.label = "全クリア", .sets = {0, 33}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM113, .steps = kSteps113);

// Step 6 sets events 27 to 29 ahead of 9 and 10 at step 7, and deletes item 8, which no step
// gives. Item 3 is held from step 7 until step 15, across the whole run in which 4 becomes 5 and
// 6, 6 is deleted, and 5 is swapped for 7.
static const std::vector<SkipStep> kSteps114 = {
    {.label = "はじめから\n高さ合わせ"},
    {.label = "錠前のカギ\nを使う", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "ボタン押し\n色紙", .sets = {4}, .deletes = {1}},
    {.label = "マッチを\n使う", .sets = {5, 6, 7}, .gives = {2}},
    {.label = "餅を\n焼く", .sets = {8}, .deletes = {2}},
    {.label = "ボタン押し\n大中小", .sets = {27, 28, 29}, .deletes = {8}},
    {.label = "順番押し\n左右", .sets = {9, 10}, .gives = {3}},
    {.label = "数字の３つ\nのヒント", .sets = {11, 12}},
    {.label = "お年玉\nの取得", .sets = {13, 14, 15, 16}},
    {.label = "お年玉\nを使う", .sets = {17, 30}, .gives = {4}},
    {.label = "箱のカギ\nを使う", .sets = {18}, .gives = {5, 6}, .deletes = {4}},
    {.label = "数字入力\n4桁", .sets = {19}, .deletes = {6}},
    {.label = "ハンマー\nを使う", .sets = {20, 21}, .gives = {7}, .deletes = {5}},
    {.label = "だるま落とし", .sets = {22}, .deletes = {7}},
    {.label = "最後のカギ\n使う", .sets = {23, 24}, .gives = {0}, .deletes = {3}},
    {.label = "全クリア", .sets = {0, 25, 26}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM114, .steps = kSteps114);

// Two sets of three are gathered one after the other. Items 4, 5 and 6 come at steps 9, 12 and 15
// and are deleted at step 16; items 12, 13 and 14 come at steps 17 to 19, are still held at step
// 20, and are deleted at step 21. Within the first set, item 7 is joined by 8, 9 and 10 at step
// 11, and step 12 trades the four for item 5.
static const std::vector<SkipStep> kSteps115 = {
    {.label = "はじめから\n図形入力"},
    {.label = "絵のパーツ\nを使う", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "絵のパズル", .sets = {4}, .deletes = {1}},
    {.label = "ハサミを\n使う", .sets = {5, 6}, .gives = {2}},
    {.label = "カーテンを\n開ける", .sets = {7}, .deletes = {2}},
    {.label = "メモを\n開く", .sets = {8}},
    {.label = "文字入力\nパソコン", .sets = {9, 10}, .gives = {15}, .deletes = {3}},
    {.label = "数字入力\n反転文字", .sets = {11}, .deletes = {15}},
    {.label = "ダイヤル\n回し", .sets = {12, 13, 14}, .gives = {4}},
    {.label = "ふくろうパーツ\nを集める", .sets = {15, 16, 17}, .gives = {7}},
    {.label = "パーツはめ\nふくろう", .sets = {18, 19, 20}, .gives = {8, 9, 10}},
    {.label = "ボタン押し\n雪だるま", .sets = {21, 22, 23}, .gives = {5}, .deletes = {7, 8, 9, 10}},
    {.label = "チーズ\nを渡す", .sets = {24, 25, 26}, .gives = {11}},
    {.label = "青い月を\n受け取る", .sets = {27}, .deletes = {11}},
    {.label = "月を\n置く", .sets = {28}, .gives = {6}},
    {.label = "色変更\nトランプ", .sets = {29, 30, 31, 32}, .deletes = {4, 5, 6}},
    {.label = "高さ合わせ", .sets = {33, 34, 35}, .gives = {12}},
    {.label = "ローマ数字\n本", .sets = {36, 37, 38}, .gives = {13}},
    {.label = "望遠鏡\nを使う", .sets = {39, 40, 41}, .gives = {14}},
    {.label = "配置\n星空", .sets = {42}},
    {.label = "最後のカギ\nを使う", .sets = {44, 45}, .gives = {0}, .deletes = {12, 13, 14}},
    {.label = "全クリア", .sets = {0, 46}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM115, .steps = kSteps115);

// With 28 steps this is the longest list here, and still short of button 31, where a toggle would
// begin. Step 12 sets events 54 to 60 before steps 13 to 18 set those from 33 to 53. After button
// 20 the items held are 9, 10, 11, 12 and 21, and step 21 trades the five for item 17. From step
// 24 on one item replaces another: 17 by 18, 18 by 19, 19 by 20, and 20 by item 0.
static const std::vector<SkipStep> kSteps116 = {
    {.label = "はじめから\n図形入力・薪"},
    {.label = "マッチ\nを使う", .sets = {1, 2, 3, 4, 5, 6, 7}, .gives = {1}},
    {.label = "図形入力\nドーナッツ", .sets = {8}},
    {.label = "順番押し\n雪だ・晴", .sets = {9, 10}},
    {.label = "左右押し\n雪だ・スコップ", .sets = {11, 12, 13}, .gives = {2}},
    {.label = "順番押し\n雪だ・マフラー", .sets = {14, 15, 16}, .gives = {3}},
    {.label = "ボタン押し\n棚", .sets = {17, 18, 19, 20}, .gives = {4}},
    {.label = "雪だるま\nパネルセット", .sets = {21, 22, 23}, .gives = {5}},
    {.label = "スノードーム\nに入る", .sets = {24, 25, 26, 27, 28}, .deletes = {2, 3, 4, 5}},
    {.label = "ヤカン\nを使う", .sets = {29}},
    {.label = "図形入力\n鉢植え", .sets = {30, 31, 32, 87}, .deletes = {1, 6}},
    {.label = "並び替え\nミニケーキ", .sets = {54, 55, 56, 57, 58, 59, 60}, .gives = {9}},
    {.label = "数字入力\nフィギュア", .sets = {42, 43}, .gives = {10}},
    {.label = "図形入力\n冷蔵庫", .sets = {44, 45, 46, 47, 48}, .gives = {11}},
    {.label = "順番押し\n壁飾り", .sets = {49, 50, 51, 52, 53}, .gives = {13, 14}},
    {.label = "ココア\nを作る", .sets = {33, 34, 35}, .gives = {7}},
    {.label = "ココア\nを渡す", .sets = {36, 38}, .gives = {8}, .deletes = {7}},
    {.label = "ホットケーキ\nを作る", .sets = {39, 40}, .gives = {15}, .deletes = {8}},
    {.label = "図形入力\nフィギュア", .sets = {61, 62, 63, 64, 67}, .gives = {12}, .deletes = {13, 14, 15}},
    {.label = "ドアのカギ\nを使う", .sets = {88, 89, 90}, .gives = {21}},
    {.label = "数字入力\nトランプ",
     .sets = {68, 69, 70, 71, 72, 73, 91},
     .gives = {17},
     .deletes = {9, 10, 11, 12, 21}},
    {.label = "部屋に\n戻る", .sets = {74, 75, 76}},
    {.label = "コインを\n渡す", .sets = {77}},
    {.label = "オレンジジュース\nを開ける", .sets = {78, 79}, .gives = {18}, .deletes = {17}},
    {.label = "高さ合わせ", .sets = {80}, .gives = {19}, .deletes = {18}},
    {.label = "順番押し\nくまケーキ", .sets = {81, 82}, .gives = {20}, .deletes = {19}},
    {.label = "最後のカギ\nを使う", .sets = {83, 84, 85}, .gives = {0}, .deletes = {20}},
    {.label = "全クリア", .sets = {0, 86}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM116, .steps = kSteps116);

}  // namespace doors
