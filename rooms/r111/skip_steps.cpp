#include "core/room/skip_steps.h"
#include "rooms/r111/names.h"

namespace doors {

using namespace r111;

// Where the skip board takes the room. Label n names what is left to do after the first n steps; the two marked
// "---" do the work of the step after them, which does nothing.
DOORS_SKIP_TABLE(
    ROOM111,
    .steps = {
        {.label = "はじめから"},
        {.label = "---", .sets = {kCardsSeen, kCardBoxOpen, kStorybookTaken, kMouseJumped}, .gives = {kStorybook}},
        {.label = "ボタン押し\nマカロン"},
        {.label = "ボタン押し\nクッキー",
         .sets = {kMacaronMenuSeen, kMacaronBoxOpen, kBookmarkTaken},
         .gives = {kBookmark}},
        {.label = "並び替え\nビン",
         .sets = {kCookieBoxOpen, kBookOpened, kCookieButtonsSolved, kBoxTaken, kBookmarkTurned},
         .gives = {kBookmarkTurnedOver, kBox},
         .deletes = {kBookmark, kBookmarkTurnedOver}},
        {.label = "額縁を\n掛ける",
         .sets = {kPageTurned, kHeartMatTurnedUp, kBottleClueSeen, kBottlesSolved, kFrameTaken},
         .gives = {kFrame}},
        {.label = "順番押し\nネコ", .sets = {kFrameHung, kFrameBig, kCatInFrame}, .deletes = {kFrame}},
        {.label = "---", .sets = {kWinksSeen, kWinkLockSolved, kBoxKeyTaken}, .gives = {kBoxKey}},
        {.label = "箱を\n開ける"},
        {.label = "ラッパを\n置く",
         .sets = {kBoxOpened, kTrumpetTaken, kBoxBig},
         .gives = {kTrumpet},
         .deletes = {kBox, kBoxKey, kOpenedBox}},
        {.label = "文字入力\n旗", .sets = {kTrumpetGiven, kTrumpetSmall}, .deletes = {kTrumpet}},
        {.label = "ポットを\n使う", .sets = {kFlagsSeen, kPageSeen, kFlagLockSolved, kPotTaken}, .gives = {kPot}},
        {.label = "ボタン押し\nトランプ", .sets = {kTeaPoured, kSoldiersCame, kTeaCupClueRead}, .deletes = {kPot}},
        {.label = "最後のカギ\n使う",
         .sets = {kQueenShowedSpades, kSoldiersSolved, kLastKeyTaken},
         .gives = {kLastKey}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kLastKeyUsed, kKeySmall}, .deletes = {kLastKey}},
    });

}  // namespace doors
