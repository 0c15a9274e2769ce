/*
 * Lists the room's progress as steps that build on one another, each with the events it saves, the
 * items it hands out and the items it takes away. An item given in one step has to be deleted in
 * the step that uses it up: the wrench comes with kWrenchTaken and goes in the next entry, with
 * both bolts and kSofaMoved, just as TakeOutBolt does in play. The umbrella and the cog are found
 * and used within a single step, so they are deleted without ever being given. A new event or item
 * in the room needs its place here too.
 */
#include "core/room/skip_steps.h"
#include "rooms/r101/names.h"

namespace doors {

using namespace r101;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
static const std::vector<SkipStep> kSkipSteps = {
    {.label = "はじめから"},
    {.label = "ぬいぐるみ\nにファスナー", .sets = {kBirdsShown, kBirdDrawerOpen, kSliderTaken}, .gives = {kSlider}},
    {.label = "ボタン押し\n矢印",
     .sets = {kSliderSet, kBearOpened, kButtonTaken, kBearTurned},
     .gives = {kButton},
     .deletes = {kSlider}},
    {.label = "数字入力\n数字の棚",
     .sets = {kButtonSet, kArrowsShown, kFlapOpen, kBrownTaken},
     .gives = {kBrownBlock},
     .deletes = {kButton}},
    {.label = "ソファを\n動かす", .sets = {kCupboardOpen, kWrenchTaken}, .gives = {kWrench}},
    {.label = "冷蔵庫\nローマ字", .sets = {kLeftBoltOut, kRightBoltOut, kSofaMoved}, .deletes = {kWrench}},
    {.label = "ネズミくん\nチーズ", .sets = {kMirrorTilted, kFridgeUnlocked, kCheeseTaken}, .gives = {kCheese}},
    {.label = "ドライバー\nを使う",
     .sets = {kCheeseSet, kScrewdriverTaken, kMouseFed},
     .gives = {kScrewdriver},
     .deletes = {kCheese}},
    {.label = "時計パーツ",
     .sets = {kRightScrewOut, kFileDrawerOpen, kMemoTaken, kLeftScrewOut, kScrewsOut},
     .gives = {kMemo},
     .deletes = {kScrewdriver}},
    {.label = "数字入力\n4桁",
     .sets = {kUmbrellaTaken, kUmbrellaUsed, kCogTaken, kCogSet},
     .deletes = {kUmbrella, kCog}},
    {.label = "図形入力\n観葉植物", .sets = {kDeskOpen, kBlueTaken}, .gives = {kBlueBlock}, .deletes = {kMemo}},
    {.label = "並び替え\n積み木", .sets = {kPlantSeen, kCaseOpen, kBookTurned}},
    {.label = "高さ合わせ",
     .sets = {kPinkTaken, kPinkPlaced, kGreenTaken, kGreenPlaced, kBrownPlaced, kBluePlaced, kBlocksPlaced,
              kBlocksOrdered},
     .deletes = {kBrownBlock, kBlueBlock, kPinkBlock, kGreenBlock}},
    {.label = "最後のカギ\nを使う",
     .sets = {kBlueLidOpen, kPinkLidOpen, kYellowLidOpen, kBrownLidOpen, kGreenLidOpen, kStarsSolved, kKeyTaken,
              kLidsOpen},
     .gives = {kKey}},
    {.label = "全クリア", .sets = {kRoomClearedEvent, kDoorUnlocked}, .deletes = {kKey}},
};
// Registers the list for this room.
DOORS_SKIP_TABLE(ROOM101, .steps = kSkipSteps);

}  // namespace doors
