#include "core/room/skip_steps.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

// Where the skip board takes the room. Label n names what is left to do after the first n steps. The two last
// buttons switch the bomb's short countdown on and off.
DOORS_SKIP_TABLE(
    ROOM108,
    .steps =
        {
            {.label = "はじめから"},
            {.label = "トランプ\n数字5桁", .sets = {kStationSeen, kMonitorsOn}},
            {.label = "ランプ\n色変更", .sets = {kCardsSeen, kCardCodeSolved, kBall1Taken}, .gives = {kBall1}},
            {.label = "スタンドライト\nボタン押し",
             .sets = {kMoonLightsSeen, kMoonLightsSolved, kBall2Taken},
             .gives = {kBall2}},
            {.label = "惑星の玉\nを置く", .sets = {kStandLightSeen, kStandLightSolved, kBall3Taken}, .gives = {kBall3}},
            {.label = "惑星の玉\n並び替え",
             .sets = {kBall1Set, kBall2Set, kBall3Set, kBallsSet},
             .deletes = {kBall1, kBall2, kBall3}},
            {.label = "カードキー\nを使う",
             .sets = {kPlanetOrderSeen, kPlanetsOrdered, kCardKeyTaken},
             .gives = {kCardKey}},
            {.label = "回転入力", .sets = {kElevatorStarted}},
            {.label = "ロケット\n高さ合わせ",
             .sets = {kKeyBoxSeen, kKeyBoxSolved, kSwitchKeyTaken},
             .gives = {kSwitchKey}},
            {.label = "クッキー\n図形入力",
             .sets = {kSwitchKeyUsed, kRocketsRaised, kDoorDialSolved},
             .deletes = {kSwitchKey}},
            {.label = "ボタン押し\n上下左右",
             .sets = {kCookiesSeen, kRocketTopOpen, kMachinePartTaken},
             .gives = {kMachinePart}},
            {.label = "ローマ数字",
             .sets = {kMachinePartSet, kMachineCodeSeen, kMachineCodeSolved},
             .deletes = {kMachinePart}},
            {.label = "ネコの置物\nを置く", .sets = {kRomanSeen, kRomanSolved, kCatTaken}, .gives = {kCat}},
            {.label = "ドーナッツ\nを渡す", .sets = {kCatPlaced, kDonutTaken}, .gives = {kDonut}, .deletes = {kCat}},
            {.label = "電子部品の\n回収",
             .sets = {kDonutGiven, kMachineInSpace, kMouseAboard},
             .clears = {kChipAboard, kRepeatLaunch},
             .deletes = {kDonut}},
            {.label = "電子部品\nを使う",
             .sets = {kChipCaught, kChipTaken},
             .clears = {kMachineInSpace, kChipAboard, kRepeatLaunch, kMouseAboard},
             .gives = {kChip, kDummyChip1, kDummyChip2, kDummyChip3}},
            {.label = "メダル\nを渡す", .sets = {kChipSet}, .deletes = {kChip, kDummyChip1, kDummyChip2, kDummyChip3}},
            {.label = "数字入力\n4桁",
             .sets = {kMedalTaken, kMedalGiven},
             .gives = {kBareCardKey},
             .deletes = {kCardKey, kMedal}},
            {.label = "全クリア",
             .sets = {kRoomClearedEvent, kBombOut, kCockpitSeen, kBombDefused},
             .deletes = {kBareCardKey}},
        },
    .toggle = SkipToggle{.eventNo = kShortCountdown, .setLabel = "スキップ\nON", .clearLabel = "スキップ\nOFF"});

}  // namespace doors
