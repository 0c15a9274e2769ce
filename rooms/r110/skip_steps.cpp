#include "core/room/skip_steps.h"
#include "rooms/r110/names.h"

namespace doors {

using namespace r110;

// Where the skip board takes the room. Label n names what is left to do after the first n steps. The memo is used
// up with the dice cookie, though no step gives it.
DOORS_SKIP_TABLE(
    ROOM110,
    .steps = {
        {.label = "はじめから"},
        {.label = "---"},
        {.label = "高さ合わせ\nカエル", .sets = {kMouseTapped, kOvenLampsLit}},
        {.label = "ミトン\n渡す", .sets = {kFrogsJumped, kFrogHeightsSolved, kMittenTaken}, .gives = {kMitten}},
        {.label = "色合わせ\nスタークッキー", .sets = {kMittenGiven}, .deletes = {kMitten}},
        {.label = "ボタン押し\nBOOKBOX", .sets = {kStarCookieSolved, kPiece1Taken}, .gives = {kPiece1}},
        {.label = "本から\nメモ", .sets = {kBookBoxClueSeen, kBookBoxSolved, kBookTaken}, .gives = {kBook}},
        {.label = "数字入力\n木箱",
         .sets = {kBookmarkOut},
         .gives = {kBookWithoutBookmark, kBookmark},
         .deletes = {kBook}},
        {.label = "双眼鏡\n使う",
         .sets = {kWoodenBoxOpen, kBinocularsTaken, kBookmarkTurned},
         .gives = {kBinoculars},
         .deletes = {kBookmark}},
        {.label = "ボタン押し\n気球", .sets = {kBinocularsUsed}},
        {.label = "ベランダ\nカギ使う",
         .sets = {kBalloonSolved, kVerandaKeyTaken},
         .gives = {kVerandaKey},
         .deletes = {kBinoculars}},
        {.label = "図形入力\n時計チェス", .sets = {kWoodDeckDoorOpen}, .deletes = {kVerandaKey}},
        {.label = "ダイヤル回し\n椅子",
         .sets = {kClockChessClueSeen, kClockChessSolved, kPiece2Taken},
         .gives = {kPiece2}},
        {.label = "ボタン押し\nキツネさん", .sets = {kChairClueSeen, kChairsSolved, kPiece3Taken}, .gives = {kPiece3}},
        {.label = "ジグソー\nパズル",
         .sets = {kFanTurned, kFoxSolved, kPiece4Taken, kFanTaken},
         .gives = {kPiece4},
         .deletes = {kFan, kFanTurnedOver}},
        {.label = "図形入力\nサイコロクッキー",
         .sets = {kPiece1Set, kPiece2Set, kPiece3Set, kPiece4Set, kJigsawDone},
         .deletes = {kPiece1, kPiece2, kPiece3, kPiece4}},
        {.label = "ケーキ\n置く",
         .sets = {kDiceCookieSolved, kCakeTaken, kMemoTaken, kMemoOpened},
         .gives = {kCake},
         .deletes = {kMemo, kMemoOpen}},
        {.label = "ダイヤル回し\nケーキ", .sets = {kCakePlaced}, .deletes = {kCake}},
        {.label = "クラッカー\n渡す", .sets = {kPresentBoxOpen, kPopperTaken}, .gives = {kPopper}},
        {.label = "最後のカギ\n取得", .sets = {kPopperGiven}, .deletes = {kPopper}},
        {.label = "最後のカギ\n使う", .sets = {kLastKeyTaken}, .gives = {kLastKey}},
        {.label = "本\n使う", .sets = {kDoorCoverOpen}, .deletes = {kLastKey}},
        {.label = "ローマ字入力\nドア", .sets = {kBookSet}, .deletes = {kBookWithoutBookmark}},
        {.label = "縄ばしご\n使う", .sets = {kLadderWordSolved, kLadderTaken}, .gives = {kRopeLadder}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kLadderFixed, kClimbedDown}, .deletes = {kRopeLadder}},
    });

}  // namespace doors
