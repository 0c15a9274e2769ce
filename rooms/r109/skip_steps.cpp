#include "core/room/skip_steps.h"
#include "rooms/r109/names.h"

namespace doors {

using namespace r109;

// Where the skip board takes the room. Label n names what is left to do after the first n steps.
DOORS_SKIP_TABLE(
    ROOM109,
    .steps = {
        {.label = "はじめから"},
        {.label = "ネズミくん\n駒の取得", .sets = {kDoorLightSeen, kMouseBoxOpen, kEye1Taken}, .gives = {kEye1}},
        {.label = "数字入力\nケーキ", .sets = {kEye1Set, kKomaTaken}, .gives = {kKoma}, .deletes = {kEye1}},
        {.label = "テーブルの\nカギ使う", .sets = {kCakeSeen, kCakeSolved, kTableKeyTaken}, .gives = {kTableKey}},
        {.label = "迷路", .sets = {kMazeLidOpen}, .deletes = {kTableKey}},
        {.label = "箱を\n開ける",
         .sets = {kKomaSet, kMazeGoal, kLockBoxTaken},
         .gives = {kLockBox},
         .deletes = {kKoma}},
        {.label = "水晶玉\nを置く",
         .sets = {kLockBoxOpen, kSuishoTaken},
         .gives = {kSuisho},
         .deletes = {kLockBox, kOpenBox}},
        {.label = "図形入力\nサイコロ", .sets = {kStairsDown}, .deletes = {kSuisho}},
        {.label = "鳥の置物\nを置く", .sets = {kDiceTurned, kDiceSolved, kBirdTaken}, .gives = {kBird}},
        {.label = "並び替え\n鳥の置物", .sets = {kBirdSet}, .deletes = {kBird}},
        {.label = "色合わせ\nコンパクト", .sets = {kBirdsSeen, kBirdsSolved, kCompactKeyTaken}, .gives = {kCompactKey}},
        {.label = "コンパクト\nカギ使う", .sets = {kCompactSeen, kJewelsSolved}},
        {.label = "メモ①\nの取得", .sets = {kCompactKeyUsed}, .deletes = {kCompactKey}},
        {.label = "図形入力\nダウジング", .sets = {kMemo1Taken}, .gives = {kMemo1}},
        {.label = "写真立てに\nドライバー",
         .sets = {kDowsingSwung, kDowsingSolved, kScrewdriverTaken},
         .gives = {kScrewdriver}},
        {.label = "スタンプ\nを押す",
         .sets = {kScrew1Out, kMemo2Taken, kScrew2Out, kScrew3Out, kScrew4Out, kScrewsOut},
         .gives = {kMemo2},
         .deletes = {kScrewdriver}},
        {.label = "ダイヤル回し\nローマ字",
         .sets = {kMemo1Laid, kMemo2Laid, kMemo1Stamped, kMemo2Stamped},
         .gives = {kStampedMemo1, kStampedMemo2},
         .deletes = {kMemo1, kMemo2}},
        {.label = "ビー玉\nの取得",
         .sets = {kDialSolved, kEye2Taken},
         .gives = {kEye2},
         .deletes = {kStampedMemo1, kStampedMemo2}},
        {.label = "ビー玉\nのセット",
         .sets = {kEye3Taken, kEye4Taken, kEye5Taken, kEye6Taken, kCupsSolved},
         .gives = {kEye3, kEye4, kEye5, kEye6}},
        {.label = "ボタン押し\n回転",
         .sets = {kEye2Set, kEye3Set, kEye4Set, kEye5Set, kEye6Set, kAllEyesSet},
         .deletes = {kEye2, kEye3, kEye4, kEye5, kEye6}},
        {.label = "コンパクト\nからコイン", .sets = {kLampSolved, kChainedKeyTaken}, .gives = {kChainedKey}},
        {.label = "ローマ数字\n時計", .sets = {kCoin1Taken}, .gives = {kCoin1}},
        {.label = "高さ合わせ",
         .sets = {kHeightsSeen, kClockSeen, kBookTaken, kClockFaceSeen, kClockSolved, kCoin2Taken},
         .gives = {kCoin2}},
        {.label = "天秤に\nコイン", .sets = {kShelfSeen, kHeightsSolved, kCoin3Taken}, .gives = {kCoin3}},
        {.label = "歯車を\n使う",
         .sets = {kCoin1Down, kCoin2Down, kCoin3Down, kScalesDown, kGearTaken},
         .gives = {kGear},
         .deletes = {kCoin1, kCoin2, kCoin3}},
        {.label = "最後のカギ\nを使う", .sets = {kLastKeyMade}, .gives = {kLastKey}, .deletes = {kGear, kChainedKey}},
        {.label = "全クリア", .sets = {kRoomClearedEvent, kDoorOpen}, .deletes = {kLastKey}},
    });

}  // namespace doors
