#include "core/room/skip_steps.h"
#include "rooms/r117/names.h"

namespace doors {

using namespace r117;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
DOORS_SKIP_TABLE(
    ROOM117,
    .steps = {
        {.label = "はじめから\n図形入力"},
        {.label = "ボタン押し\nライト", .sets = {kFloorHatchSolved}},
        {.label = "打ち出の小槌", .sets = {kWickerLightsSolved}},
        {.label = "ダルマの\nヒント",
         .sets = {kMalletSwung, kBundleTaken},
         .gives = {kDaruma, kCrow1, kKokeshi, kShuriken3, kHairpin}},
        {.label = "ダイヤル回し\n和菓子",
         .sets = {kDarumaHatchOpened, kHatchWOpen, kHatchBOpen, kHatchGOpen},
         .gives = {kOpenDaruma},
         .deletes = {kDaruma}},
        {.label = "ひょうたん\nメモ",
         .sets = {kHatchWClueSeen, kHiddenScrollSeen, kDialBoxOpen, kGourdTaken, kHatchBClueSeen, kHatchGClueSeen},
         .gives = {kGourd}},
        {.label = "かんざし\nを使う",
         .sets = {kPaperTakenOut, kMemoUnfolded, kGourdOpened},
         .gives = {kMemo},
         .deletes = {kGourd, kFoldedPaper, kOpenGourd}},
        {.label = "ローマ字\nだるま", .sets = {kHairpinSet}, .deletes = {kHairpin}},
        {.label = "図形入力\n団子",
         .sets = {kLettersSolved, kHalfATaken},
         .gives = {kHalfA},
         .deletes = {kOpenDaruma, kMemo}},
        {.label = "時計のカギ\nを使う", .sets = {kDangoSeen, kDangoShapesSolved, kClockKeyTaken}, .gives = {kClockKey}},
        {.label = "ボタン押し\n手裏剣",
         .sets = {kClockOpen, kShuriken1Taken},
         .gives = {kShuriken1},
         .deletes = {kClockKey}},
        {.label = "並び替え\nこけし",
         .sets = {kTargetSeen, kButtonBoxSeen, kShurikenButtonsSolved, kCrow2Taken},
         .gives = {kCrow2}},
        {.label = "順番押し\n八咫烏",
         .sets = {kKokeshiPlaced, kKokeshiSolved, kCrow3Taken},
         .gives = {kCrow3},
         .deletes = {kKokeshi}},
        {.label = "図形合わせ\nスライド",
         .sets = {kCrow1Turned, kCrow2Turned, kCrow3Turned, kCrowPaintingSeen, kRomanSolved, kHalfBTaken},
         .gives = {kHalfB},
         .deletes = {kCrow1, kCrow2, kCrow3}},
        {.label = "高さ合わせ\nかんざし",
         .sets = {kLampSlideOpen, kHalvesCombined, kLampLit},
         .deletes = {kHalfA, kHalfB, kPanel}},
        {.label = "順番押し\n金平糖", .sets = {kAlcoveSolved, kShuriken2Taken}, .gives = {kShuriken2}},
        {.label = "手裏剣の\nセット", .sets = {kKonpeitoSeen, kKonpeitoSolved, kShuriken4Taken}, .gives = {kShuriken4}},
        {.label = "最後のカギ\nを使う",
         .sets = {kShurikenSlot1, kShurikenSlot2, kShurikenSlot3, kShurikenSlot4, kShurikenAllSet, kLastKeyTaken},
         .gives = {kLastKey},
         .deletes = {kShuriken1, kShuriken2, kShuriken3, kShuriken4}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kLastKeyUsed}, .deletes = {kLastKey}},
    });

}  // namespace doors
