/*
 * Lists the points in room 118 from which play can be taken up, with the events and items that
 * belong to each. The rows run in the order of play and build on one another: a row holds what has
 * changed since the row before, so the state at a point is the sum of the rows down to it. An item
 * such as kCrankHandle is given in the row where the player comes to hold it and deleted in a
 * later one, after its use.
 */
#include "core/room/skip_steps.h"
#include "rooms/r118/names.h"

namespace doors {

using namespace r118;

// A label names what the player has to do next, and the row's events are what was done before
// that. The row for the five digits sets kDrawerDialsSolved, while kFiveDigitsSolved comes in the
// row after it. Deletes may name items that no row gives, such as kMemoLeft, or kHeartKey, which
// is both taken and used within one row.
DOORS_SKIP_TABLE(
    ROOM118,
    .steps = {
        {.label = "はじめから\nボタン押し"},
        {.label = "クランク\n回す",
         .sets = {kLanternClueSeen, kLanternButtonsSolved, kCrankHandleTaken},
         .gives = {kCrankHandle}},
        {.label = "ボタン押し\nカステラ", .sets = {kCrankHandleSet, kCrankTurned}, .deletes = {kCrankHandle}},
        {.label = "数字入力\n3桁",
         .sets = {kCastellaClueSeen, kCastellaButtonsSolved, kPiece1Taken},
         .gives = {kPiece1}},
        {.label = "もなかを\n割る", .sets = {kDiceDropped, kThreeDigitsSolved, kMalletTaken}, .gives = {kMallet}},
        {.label = "ダイヤル回し\nもなか",
         .sets = {kMonaka1Open, kMonaka2Open, kMonaka3Open, kMonaka4Open, kAllMonakaOpen, kMonaka5Open},
         .deletes = {kMallet}},
        {.label = "数字入力\n5桁", .sets = {kDrawerDialsSolved, kPiece2Taken}, .gives = {kPiece2}},
        {.label = "文字入力\n本棚",
         .sets = {kFiveDigitsSolved, kMemoLeftTaken, kMemoRightTaken, kMemoOpened, kMemoJoined},
         .gives = {kMemoWhole},
         .deletes = {kMemoLeft, kMemoRight, kMemoRightOpen}},
        {.label = "図形入力\n時計",
         .sets = {kMemoHung, kBookshelfSolved, kPiece3Taken},
         .gives = {kPiece3},
         .deletes = {kMemoWhole}},
        {.label = "ボタン押し\n鳥の扉",
         .sets = {kCounterClueSeen, kCounterPanelSolved, kPiece4Taken},
         .gives = {kPiece4}},
        {.label = "鳥のカギ\nを使う", .sets = {kRackDoorClueSeen, kRackDoorSolved, kBirdKeyTaken}, .gives = {kBirdKey}},
        {.label = "ボタン押し\n鳥さん", .sets = {kBirdKeyUsed}, .deletes = {kBirdKey}},
        {.label = "五角パーツ\nを使う",
         .sets = {kBirdsArrived, kBirdBoxSolved, kPentagonPartsTaken},
         .gives = {kPentagonParts}},
        {.label = "ボタン押し\nプランター", .sets = {kPentagonPartsSet}, .deletes = {kPentagonParts}},
        {.label = "順番押し\n五角",
         .sets = {kStairsClueSeen, kStairsPanelSolved, kBookmarkTaken},
         .gives = {kBookmark}},
        {.label = "ジグソー\nのセット",
         .sets = {kBookmarkTurned, kPentagonSolved, kJigsawKeyTaken},
         .gives = {kJigsawKey},
         .deletes = {kBookmark, kBookmarkTurnedOver}},
        {.label = "ダイヤル回し\n砂時計",
         .sets = {kPiece1Set, kPiece2Set, kPiece3Set, kPiece4Set, kJigsawComplete, kJigsawKeyPlaced},
         .deletes = {kPiece1, kPiece2, kPiece3, kPiece4, kJigsawKey}},
        {.label = "壁のヒント", .sets = {kHourglassTurned, kJigsawOpened}},
        {.label = "ハートのカギ\nを使う", .sets = {kHintStarShown, kStarClueSeen}},
        {.label = "図形入力\nダイヤル", .sets = {kHeartKeyTaken, kHeartKeyUsed}, .deletes = {kHeartKey}},
        {.label = "最後のカギ\nを使う", .sets = {kShapeDialsSolved, kLastKeyTaken}, .gives = {kLastKey}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kLastKeyUsed}, .deletes = {kLastKey}},
    });

}  // namespace doors
