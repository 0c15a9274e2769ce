#include "core/room/skip_steps.h"
#include "rooms/r114/names.h"

namespace doors {

using namespace r114;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
DOORS_SKIP_TABLE(
    ROOM114,
    .steps = {
        {.label = "はじめから\n高さ合わせ"},
        {.label = "錠前のカギ\nを使う",
         .sets = {kHeightsClueSeen, kHeightsSolved, kPadlockKeyTaken},
         .gives = {kPadlockKey}},
        {.label = "ボタン押し\n色紙", .sets = {kPadlockOpened}, .deletes = {kPadlockKey}},
        {.label = "マッチを\n使う", .sets = {kOrderClueSeen, kOrderSolved, kMatchTaken}, .gives = {kMatch}},
        {.label = "餅を\n焼く", .sets = {kCharcoalLit}, .deletes = {kMatch}},
        {.label = "ボタン押し\n大中小",
         .sets = {kRiceCakeTaken, kRiceCakeOnGrill, kRiceCakeBaked},
         .deletes = {kRiceCake}},
        {.label = "順番押し\n左右", .sets = {kPuffsSolved, kScopeTaken}, .gives = {kScope}},
        {.label = "数字の３つ\nのヒント", .sets = {kArrowsClueSeen, kWindowOpened}},
        {.label = "お年玉\nの取得", .sets = {kKitesSeen, kMikanLifted, kBannerSeen, kCluesFound}},
        {.label = "お年玉\nを使う", .sets = {kEnvelopeGiven, kEnvelopeTakenOut}, .gives = {kEnvelope}},
        {.label = "箱のカギ\nを使う", .sets = {kEnvelopeOpened}, .gives = {kBanknote, kBoxKey}, .deletes = {kEnvelope}},
        {.label = "数字入力\n4桁", .sets = {kBoxRaised}, .deletes = {kBoxKey}},
        {.label = "ハンマー\nを使う", .sets = {kBoxOpened, kHammerTaken}, .gives = {kHammer}, .deletes = {kBanknote}},
        {.label = "だるま落とし", .sets = {kHammerPlaced}, .deletes = {kHammer}},
        {.label = "最後のカギ\n使う", .sets = {kDarumaSolved, kLastKeyTaken}, .gives = {kLastKey}, .deletes = {kScope}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kFusumaAjar, kFusumaOpened}, .deletes = {kLastKey}},
    });

}  // namespace doors
