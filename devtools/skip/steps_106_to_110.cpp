/*
 * Plans the skip tables of rooms 106 to 110, one list of steps to a room, with a toggle besides
 * for room 108. The lists follow the order of play and not the order of the event numbers, so they
 * should not be sorted. The first step of each list changes nothing, which makes button 1 a plain
 * fresh start, and the last one sets event 0. Each list is copied into the shared map of planned
 * tables at start-up, under its room's stage number.
 */
#include "devtools/skip/skip_table.h"

namespace doors {

// Items build up here before they are spent. After button 10 the items held from this table are 1,
// 3, 5, 6 and 7, since 2, 4 and 18 have come and gone, and step 11 deletes those five together.
// Step 6 also deletes 16 and 17, which no step gives, so that their state is right even though
// they were never in a slot.
static const std::vector<SkipStep> kSteps106 = {
    {.label = "はじめから"},
    {.label = "高さ合わせ", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "壁ランプ\n回転入力", .sets = {4, 5, 6}, .gives = {2}},
    {.label = "薪のダイヤル\n回し", .sets = {7, 8, 9}, .gives = {3}, .deletes = {2}},
    {.label = "ジグソーパズ\nルのセット", .sets = {10, 11, 12}, .gives = {4}},
    {.label = "タブレット\nギリシャ文字", .sets = {13, 45, 46, 47, 48, 49, 53}, .gives = {18}, .deletes = {4, 16, 17}},
    {.label = "タブレット\nボタン押し", .sets = {43, 44}},
    {.label = "吊るし飾り\n図形入力", .sets = {14, 15}, .gives = {5}, .deletes = {18}},
    {.label = "トランプ\n数字6桁", .sets = {16, 17, 18, 19}, .gives = {6}},
    {.label = "ネズミくん\nに渡す", .sets = {20, 21, 22}, .gives = {7}},
    {.label = "料理\n図形入力", .sets = {23, 24, 25, 26, 27, 28}, .deletes = {1, 3, 5, 6, 7}},
    {.label = "スパナ\nを使う", .sets = {29, 30}, .gives = {8}},
    {.label = "時計\nローマ字", .sets = {31}, .deletes = {8}},
    {.label = "バケツで\n水を汲む", .sets = {32, 33, 34, 35, 36, 50, 51}, .gives = {11}, .deletes = {9, 10}},
    {.label = "バケツの\n水を使う", .sets = {37, 52, 54}, .gives = {12}, .deletes = {11}},
    {.label = "最後のカギ\nを取る", .sets = {38}, .deletes = {12}},
    {.label = "最後のカギ\nを使う", .sets = {39, 40}, .gives = {0}, .deletes = {13}},
    {.label = "全クリア", .sets = {0, 41}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM106, .steps = kSteps106);

// Step 16 sets event 21 alone, well after step 11 has set 22 to 24, so event numbers say nothing
// about how far the player is. Items 10 and 13 are given at steps 11 and 13 and both stay until
// step 17, while 14 comes at step 14 and is gone at step 15.
static const std::vector<SkipStep> kSteps107 = {
    {.label = "はじめから"},
    {.label = "ドーナッツ\nを渡す", .sets = {1, 2, 3}, .gives = {2}, .deletes = {1}},
    {.label = "謎ボックス②", .sets = {4}, .deletes = {2}},
    {.label = "チーズを\n渡す", .sets = {5, 6, 7, 8}, .gives = {5}, .deletes = {3, 4}},
    {.label = "ミニクランクを\n使う", .sets = {9}, .deletes = {5}},
    {.label = "高さ合わせ\nサボテン", .sets = {10, 11}, .deletes = {6}},
    {.label = "ダイヤル回し\n地球儀", .sets = {12, 13, 14}, .gives = {7}},
    {.label = "順番押し\n地図", .sets = {15, 16}, .deletes = {7, 8}},
    {.label = "クランクを\n使う", .sets = {17, 18}, .gives = {9}},
    {.label = "本の\n並び替え", .sets = {19}, .deletes = {9}},
    {.label = "本で\n隠し部屋", .sets = {22, 23, 24, 42, 43}, .gives = {10}, .deletes = {18}},
    {.label = "数字入力\n歯車", .sets = {25, 26, 27}, .deletes = {11, 12}},
    {.label = "電球を\n取得", .sets = {28, 29}, .gives = {13}},
    {.label = "ライト点灯", .sets = {30, 39, 40, 41}, .gives = {14}, .deletes = {17}},
    {.label = "ダイヤル回し\n歯車の動力", .sets = {31, 32}, .deletes = {14}},
    {.label = "歯車を\nセット", .sets = {21}},
    {.label = "ボタン押し\n上下", .sets = {33, 34, 35}, .deletes = {10, 13}},
    {.label = "最後のカギ\nを使う", .sets = {36, 37}, .gives = {0}},
    {.label = "全クリア", .sets = {0, 38, 44}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM107, .steps = kSteps107);

// This list also clears events, because some hold only for a while. Step 15 sets 47 and 56, and
// step 16 clears them again, so button 15 leaves both set and button 16 leaves neither. Clearing
// 54 and 55 as well keeps them off whatever was set before. The final step deletes item 14, as
// item 0 is not used in this list.
static const std::vector<SkipStep> kSteps108 = {
    {.label = "はじめから"},
    {.label = "トランプ\n数字5桁", .sets = {1, 2}},
    {.label = "ランプ\n色変更", .sets = {3, 4, 5}, .gives = {1}},
    {.label = "スタンドライト\nボタン押し", .sets = {6, 7, 8}, .gives = {2}},
    {.label = "惑星の玉\nを置く", .sets = {9, 10, 11}, .gives = {3}},
    {.label = "惑星の玉\n並び替え", .sets = {12, 13, 14, 15}, .deletes = {1, 2, 3}},
    {.label = "カードキー\nを使う", .sets = {16, 17, 18}, .gives = {4}},
    {.label = "回転入力", .sets = {19}},
    {.label = "ロケット\n高さ合わせ", .sets = {20, 21, 22}, .gives = {5}},
    {.label = "クッキー\n図形入力", .sets = {23, 24, 25}, .deletes = {5}},
    {.label = "ボタン押し\n上下左右", .sets = {26, 27, 28}, .gives = {6}},
    {.label = "ローマ数字", .sets = {29, 30, 31}, .deletes = {6}},
    {.label = "ネコの置物\nを置く", .sets = {32, 33, 34}, .gives = {7}},
    {.label = "ドーナッツ\nを渡す", .sets = {35, 36}, .gives = {8}, .deletes = {7}},
    {.label = "電子部品の\n回収", .sets = {37, 47, 56}, .clears = {54, 55}, .deletes = {8}},
    {.label = "電子部品\nを使う", .sets = {38, 39}, .clears = {47, 54, 55, 56}, .gives = {9, 11, 12, 13}},
    {.label = "メダル\nを渡す", .sets = {40}, .deletes = {9, 11, 12, 13}},
    {.label = "数字入力\n4桁", .sets = {41, 42}, .gives = {14}, .deletes = {4, 10}},
    {.label = "全クリア", .sets = {0, 43, 44, 45}, .deletes = {14}},
};
// While event 46 is set, the bomb's countdown is 15 seconds in place of 180.
static const SkipToggle kShortCountdown{46, "スキップ\nON", "スキップ\nOFF"};
// The 19 steps take buttons 1 to 19, the toggle takes 31 and 32, and those between have no label
// and do nothing. No step names event 46, so the steps leave it to the toggle.
DOORS_PLANNED_SKIP_TABLE(ROOM108, .steps = kSteps108, .toggle = kShortCountdown);

// The list has 27 steps, so buttons 28 to 32 stay blank. Button 19 shows how a set is gathered:
// step 18 gives item 14, step 19 adds 15 to 18, and the earlier items have been deleted by then,
// so exactly those five are held. Step 20 deletes them. Item 23 is held longest near the end, from
// step 21 to step 26, past the swap of 19, 20 and 21 for 22.
static const std::vector<SkipStep> kSteps109 = {
    {.label = "はじめから"},
    {.label = "ネズミくん\n駒の取得", .sets = {1, 2, 3}, .gives = {1}},
    {.label = "数字入力\nケーキ", .sets = {4, 5}, .gives = {2}, .deletes = {1}},
    {.label = "テーブルの\nカギ使う", .sets = {6, 7, 8}, .gives = {3}},
    {.label = "迷路", .sets = {9}, .deletes = {3}},
    {.label = "箱を\n開ける", .sets = {10, 11, 12}, .gives = {4}, .deletes = {2}},
    {.label = "水晶玉\nを置く", .sets = {13, 14}, .gives = {6}, .deletes = {4, 5}},
    {.label = "図形入力\nサイコロ", .sets = {15}, .deletes = {6}},
    {.label = "鳥の置物\nを置く", .sets = {16, 17, 18}, .gives = {7}},
    {.label = "並び替え\n鳥の置物", .sets = {19}, .deletes = {7}},
    {.label = "色合わせ\nコンパクト", .sets = {20, 21, 22}, .gives = {8}},
    {.label = "コンパクト\nカギ使う", .sets = {23, 24}},
    {.label = "メモ①\nの取得", .sets = {25}, .deletes = {8}},
    {.label = "図形入力\nダウジング", .sets = {26}, .gives = {9}},
    {.label = "写真立てに\nドライバー", .sets = {27, 28, 29}, .gives = {10}},
    {.label = "スタンプ\nを押す", .sets = {30, 31, 66, 67, 68, 69}, .gives = {11}, .deletes = {10}},
    {.label = "ダイヤル回し\nローマ字", .sets = {32, 33, 70, 71}, .gives = {12, 13}, .deletes = {9, 11}},
    {.label = "ビー玉\nの取得", .sets = {34, 35}, .gives = {14}, .deletes = {12, 13}},
    {.label = "ビー玉\nのセット", .sets = {36, 37, 38, 39, 65}, .gives = {15, 16, 17, 18}},
    {.label = "ボタン押し\n回転", .sets = {40, 41, 42, 43, 44, 45}, .deletes = {14, 15, 16, 17, 18}},
    {.label = "コンパクト\nからコイン", .sets = {46, 47}, .gives = {23}},
    {.label = "ローマ数字\n時計", .sets = {48}, .gives = {19}},
    {.label = "高さ合わせ", .sets = {49, 50, 51, 52, 53, 54}, .gives = {20}},
    {.label = "天秤に\nコイン", .sets = {55, 56, 57}, .gives = {21}},
    {.label = "歯車を\n使う", .sets = {58, 59, 60, 61, 62}, .gives = {22}, .deletes = {19, 20, 21}},
    {.label = "最後のカギ\nを使う", .sets = {63}, .gives = {0}, .deletes = {22, 23}},
    {.label = "全クリア", .sets = {0, 64}, .deletes = {0}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM109, .steps = kSteps109);

// The label "---" is still a label, so button 2 works and replays two steps that change nothing,
// with the same result as button 1. It must stay in the list, or the later steps would move up by
// one button. The last key, item 0, is given at step 21 and deleted at step 22, before the end, so
// the final step deletes item 16 instead. Item 7 is carried from step 8 to step 23.
static const std::vector<SkipStep> kSteps110 = {
    {.label = "はじめから"},
    {.label = "---"},
    {.label = "高さ合わせ\nカエル", .sets = {10, 11}},
    {.label = "ミトン\n渡す", .sets = {12, 13, 14}, .gives = {5}},
    {.label = "色合わせ\nスタークッキー", .sets = {15}, .deletes = {5}},
    {.label = "ボタン押し\nBOOKBOX", .sets = {28, 29}, .gives = {10}},
    {.label = "本から\nメモ", .sets = {17, 18, 19}, .gives = {6}},
    {.label = "数字入力\n木箱", .sets = {20}, .gives = {7, 8}, .deletes = {6}},
    {.label = "双眼鏡\n使う", .sets = {21, 22, 61}, .gives = {17}, .deletes = {8}},
    {.label = "ボタン押し\n気球", .sets = {23}},
    {.label = "ベランダ\nカギ使う", .sets = {24, 25}, .gives = {9}, .deletes = {17}},
    {.label = "図形入力\n時計チェス", .sets = {26}, .deletes = {9}},
    {.label = "ダイヤル回し\n椅子", .sets = {30, 31, 32}, .gives = {11}},
    {.label = "ボタン押し\nキツネさん", .sets = {33, 34, 35}, .gives = {12}},
    {.label = "ジグソー\nパズル", .sets = {36, 37, 38, 60}, .gives = {13}, .deletes = {18, 19}},
    {.label = "図形入力\nサイコロクッキー", .sets = {39, 40, 41, 42, 43}, .deletes = {10, 11, 12, 13}},
    {.label = "ケーキ\n置く", .sets = {45, 46, 62, 63}, .gives = {14}, .deletes = {1, 2}},
    {.label = "ダイヤル回し\nケーキ", .sets = {47}, .deletes = {14}},
    {.label = "クラッカー\n渡す", .sets = {48, 49}, .gives = {15}},
    {.label = "最後のカギ\n取得", .sets = {50}, .deletes = {15}},
    {.label = "最後のカギ\n使う", .sets = {51}, .gives = {0}},
    {.label = "本\n使う", .sets = {52}, .deletes = {0}},
    {.label = "ローマ字入力\nドア", .sets = {53}, .deletes = {7}},
    {.label = "縄ばしご\n使う", .sets = {54, 55}, .gives = {16}},
    {.label = "全クリア", .sets = {0, 56, 57}, .deletes = {16}},
};
DOORS_PLANNED_SKIP_TABLE(ROOM110, .steps = kSteps110);

}  // namespace doors
