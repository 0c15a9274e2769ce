#include "core/room/skip_steps.h"
#include "rooms/r115/names.h"

namespace doors {

using namespace r115;

// Where the skip board takes the room. Label n names what is left to do after the first n steps. The folded memo is
// used up without being given, and nothing sets event 43.
DOORS_SKIP_TABLE(
    ROOM115,
    .steps = {
        {.label = "はじめから\n図形入力"},
        {.label = "絵のパーツ\nを使う",
         .sets = {kShapeClueSeen, kShapeBoxOpen, kPicturePartTaken},
         .gives = {kPicturePart}},
        {.label = "絵のパズル", .sets = {kPicturePartPlaced}, .deletes = {kPicturePart}},
        {.label = "ハサミを\n使う", .sets = {kPictureSolved, kScissorsTaken}, .gives = {kScissors}},
        {.label = "カーテンを\n開ける", .sets = {kRibbonsCut}, .deletes = {kScissors}},
        {.label = "メモを\n開く", .sets = {kCurtainOpen}},
        {.label = "文字入力\nパソコン",
         .sets = {kMemoTaken, kMemoUnfolded},
         .gives = {kMemoUnfoldedItem},
         .deletes = {kMemoFolded}},
        {.label = "数字入力\n反転文字", .sets = {kPasswordSolved}, .deletes = {kMemoUnfoldedItem}},
        {.label = "ダイヤル\n回し", .sets = {kMirrorClueSeen, kMirrorLockOpen, kRedMoonTaken}, .gives = {kMoonRed}},
        {.label = "ふくろうパーツ\nを集める",
         .sets = {kDialClueSeen, kDialSolved, kOwlPart1Taken},
         .gives = {kOwlPart1}},
        {.label = "パーツはめ\nふくろう",
         .sets = {kOwlPart2Taken, kOwlPart3Taken, kOwlPart4Taken},
         .gives = {kOwlPart2, kOwlPart3, kOwlPart4}},
        {.label = "ボタン押し\n雪だるま",
         .sets = {kBookOpened, kOwlSolved, kGreenMoonTaken},
         .gives = {kMoonGreen},
         .deletes = {kOwlPart1, kOwlPart2, kOwlPart3, kOwlPart4}},
        {.label = "チーズ\nを渡す", .sets = {kSnowmanClueSeen, kSnowmanSolved, kCheeseTaken}, .gives = {kCheese}},
        {.label = "青い月を\n受け取る", .sets = {kCheeseGiven}, .deletes = {kCheese}},
        {.label = "月を\n置く", .sets = {kBlueMoonReceived}, .gives = {kMoonBlue}},
        {.label = "色変更\nトランプ",
         .sets = {kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced, kRoomInColour},
         .deletes = {kMoonRed, kMoonGreen, kMoonBlue}},
        {.label = "高さ合わせ", .sets = {kCardClueSeen, kCardsSolved, kBall1Taken}, .gives = {kGlassBall1}},
        {.label = "ローマ数字\n本", .sets = {kHeightClueSeen, kHeightsSolved, kBall2Taken}, .gives = {kGlassBall2}},
        {.label = "望遠鏡\nを使う",
         .sets = {kNumeralClueSeen, kNumeralsSolved, kTelescopeTaken},
         .gives = {kTelescope}},
        {.label = "配置\n星空", .sets = {kSkySeen}},
        {.label = "最後のカギ\nを使う",
         .sets = {kBoardSolved, kLastKeyTaken},
         .gives = {kLastKey},
         .deletes = {kGlassBall1, kGlassBall2, kTelescope}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kDoorUnlocked}, .deletes = {kLastKey}},
    });

}  // namespace doors
