/*
 * Names the room's saved events, items, screens, node paths and shared opening time, so that
 * mechanisms, lock screens, answer pages and the skip table agree on them. A solved step is saved
 * as an Event number; the InitProc methods read that number back to pose the room, and the skip
 * table sets the same numbers without the step being played. An event must therefore describe a
 * lasting state, not just a moment.
 */
#pragma once

#include <string_view>

// The ninja house with a basement below and a loft above.
namespace doors::r117 {

enum Event {
    kFloorHatchSolved = 1,
    kWickerLightsSolved = 3,
    kMalletSwung = 4,
    kBundleTaken = 5,
    kDarumaHatchOpened = 6,
    kHatchWOpen = 7,
    kHatchBOpen = 8,
    kHatchGOpen = 9,
    kHatchWClueSeen = 10,
    kHiddenScrollSeen = 11,
    kDialBoxOpen = 12,
    kGourdTaken = 13,
    kPaperTakenOut = 14,
    kMemoUnfolded = 15,
    kLettersSolved = 16,
    kHalfATaken = 17,
    kHatchBClueSeen = 18,
    kDangoSeen = 20,
    kDangoShapesSolved = 21,
    kClockKeyTaken = 22,
    kClockOpen = 23,
    kShuriken1Taken = 24,
    kTargetSeen = 25,
    kButtonBoxSeen = 26,
    kShurikenButtonsSolved = 27,
    kCrow2Taken = 28,
    kHatchGClueSeen = 29,
    kLampSlideOpen = 30,
    kKokeshiPlaced = 31,
    kKokeshiSolved = 33,
    kCrow3Taken = 34,
    kCrow1Turned = 35,
    kCrow2Turned = 36,
    kCrow3Turned = 37,
    kCrowPaintingSeen = 38,
    kRomanSolved = 39,
    kHalfBTaken = 40,
    kHalvesCombined = 41,
    // Stands for the whole lit state on load: lamp glowing, ceiling hatch open, cord hidden and
    // ladder down.
    kLampLit = 42,
    kGourdOpened = 43,
    kHairpinSet = 45,
    kAlcoveSolved = 46,
    kShuriken2Taken = 47,
    kKonpeitoSeen = 50,
    kKonpeitoSolved = 51,
    kShuriken4Taken = 52,
    // The board fills these in order whichever shuriken is used, so they tell how many are placed,
    // not which.
    kShurikenSlot1 = 53,
    kShurikenSlot2 = 54,
    kShurikenSlot3 = 55,
    kShurikenSlot4 = 56,
    kShurikenAllSet = 57,
    kLastKeyTaken = 58,
    kLastKeyUsed = 59,
};

enum Item {
    // Zero is a real item here, so it cannot stand for "no item".
    kLastKey = 0,
    kDaruma = 1,
    kGourd = 2,
    kFoldedPaper = 3,
    kMemo = 4,
    kHalfA = 5,
    kHalfB = 6,
    kCrow1 = 7,
    kCrow2 = 8,
    kCrow3 = 9,
    kKokeshi = 10,
    kClockKey = 11,
    // The four shuriken must stay consecutive: the board names a look by number minus kShuriken1
    // plus 1, so kShuriken3, 14, gives Kind3.
    kShuriken1 = 12,
    kShuriken2 = 13,
    kShuriken3 = 14,
    kShuriken4 = 15,
    kHairpin = 16,
    kOpenGourd = 17,
    kPanel = 18,
    kBundle = 19,
    kOpenDaruma = 20,
};

// The screens that the room's code leads to.
enum Screen {
    kClearDoorsScreen = 131,
    kHatchWScreen = 242,
    kLampOpenScreen = 422,
    kLampLitScreen = 427,
    kLadderDownScreen = 428,
    kHatchBScreen = 507,
    kKokeshiSolvedScreen = 542,
    kCrow3Screen = 543,
    kScrollRoomScreen = 700,
    kDialBoxOpenScreen = 723,
    kHatchGScreen = 727,
    kHiddenScrollScreen = 731,
    kBasementScreen = 800,
    kWickerSolvedScreen = 812,
    kMalletScreen = 813,
    kBundleScreen = 815,
    kLoftScreen = 900,
    kShurikenSetScreen = 911,
    kSlideOpenScreen = 912,
};

// Below the room controller.
constexpr std::string_view kFusumaPath = "ShikakeObj/ShikakeFusuma", kTsuduraPath = "ShikakeObj/ShikakeTsudura",
                           kKokeshiPath = "ShikakeObj/ShikakeKokeshi", kRomaSujiPath = "ShikakeObj/ShikakeRomaSuji",
                           kShurikenPath = "ShikakeObj/ShikakeShuriken", kPinMountPath = "ShikakeObj/r117_pin_mount",
                           kWagashiDialPath = "ShikakeObj/ShikakeWagashiDial", kKakejikuPath = "r117_kakejiku";

// How long a hatch or a lid takes to open.
constexpr float kOpenTime = 0.8f;

}  // namespace doors::r117
