/*
 * Lists what changes in the saved events and the inventory from one stage of the room to the next.
 * Each row after the first holds only the difference from the row before, so a stage is reached by
 * taking the rows in order from the top. An item given in one row therefore stays until a later
 * row deletes it: the milk comes with the fridge row and goes five rows on, when the ingredients
 * are handed over.
 */
#include "core/room/skip_steps.h"
#include "rooms/r105/names.h"

namespace doors {

using namespace r105;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから"},
    {.label = "メモを\n開く", .sets = {kHatchClueSeen, kWallHatchOpen, kMemoTaken}, .gives = {kMemo}},
    {.label = "黒板\n文字入力", .sets = {kMemoOpened}, .gives = {kOpenedMemo}, .deletes = {kMemo}},
    {.label = "厨房の扉\nスイッチ", .sets = {kBlackboardSolved, kPuzzleBoxOpen}, .deletes = {kOpenedMemo}},
    {.label = "冷蔵庫\n図形入力", .sets = {kKitchenDoorOpen}},
    {.label = "丸ドーナッツ\n順番押し", .sets = {kFridgeSolved, kMilkTaken}, .gives = {kMilk}},
    {.label = "ドーナッツ\n高さ合わせ", .sets = {kDonutsPressedSeen, kDonutsPressed}},
    {.label = "タマゴを\n開ける", .sets = {kHeightsSeen, kHeightsSolved, kEggTaken}, .gives = {kEgg}},
    {.label = "図形足し算\n数字3桁", .sets = {kEggOpened}, .gives = {kOpenedEgg}, .deletes = {kEgg}},
    {.label = "ドーナッツ\nを作る", .sets = {kShapeSumSeen, kShapeSumSolved, kDonutMixTaken}, .gives = {kDonutMix}},
    {.label = "ボタン押し\n大中小",
     .sets = {kMilkGiven, kEggGiven, kDonutMixGiven, kIngredientsGiven},
     .deletes = {kMilk, kOpenedEgg, kDonutMix}},
    {.label = "時計\n文字入力", .sets = {kSizesPressed, kHatTaken}, .gives = {kHat}},
    {.label = "ランプ\nボタン押し", .sets = {kClockSeen, kClockSolved, kGlovesTaken}, .gives = {kGloves}},
    {.label = "ネズミくん\nに渡す",
     .sets = {kLampOne, kLampTwo, kLampThree, kPresentBoxOpen, kBootsTaken},
     .gives = {kBoots}},
    {.label = "雪ダルマ\nサイコロ入力",
     .sets = {kHatGiven, kGlovesGiven, kBootsGiven, kMouseDressed, kSnowmanGrown},
     .deletes = {kHat, kGloves, kBoots}},
    {.label = "最後のカギ\nを使う", .sets = {kSnowmanSeen, kSnowmanSolved, kKeyTaken}, .gives = {kLastKey}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kDoorUnlocked}, .deletes = {kLastKey}},
};
// Where an item changes form, the row that gives the new form deletes the old one. That is why the
// ingredients row deletes kOpenedEgg and not kEgg.
DOORS_SKIP_TABLE(ROOM105, .steps = kSkipSteps);

}  // namespace doors
