#pragma once

#include <string_view>

#include "core/state/room_key.h"

// The house with the rooftop: a kitchen below, a loft with a skylight above it, the rooftop with the painter mouse,
// and a second room that is reached down a ladder from the loft.
namespace doors::r119 {

enum Event {
    kPuddingClueSeen = 1,
    kPuddingSolved = 2,
    kCup1Taken = 3,
    kBookClueSeen = 4,
    kBookOrderSolved = 5,
    kCup2Taken = 6,
    kPot1Lifted = 7,
    kPot2Lifted = 8,
    kPot3Lifted = 9,
    kPot4Lifted = 10,
    kPotLettersSolved = 11,
    kCup3Taken = 12,
    kCup4Taken = 13,
    kCupStandSolved = 14,
    kKnifeTaken = 15,
    // Set while the key knife's blade is out; cleared when it is folded again or the rope is cut.
    kKnifeUnfolded = 16,
    kRopeCut = 17,
    kLoftLadderDown = 18,
    kClimbedUp = 19,
    kSkylightOpen = 20,
    kMarbleTaken = 21,
    kMarbleFlicked = 22,
    kRooftopBoxSolved = 23,
    kSpannerTaken = 24,
    kBoltLRemoved = 25,
    kBoltRRemoved = 26,
    kBothBoltsRemoved = 27,
    kLadderTaken = 28,
    kLadderPlaced = 29,
    kClimbedDown = 30,
    kFigureTaken = 31,
    kBooksLUMoved = 32,
    kRomanWheelsSolved = 33,
    kWindUpKeyTaken = 34,
    kFigureCombined = 35,
    kTinMousePlaced = 36,
    kTinMouseWalked = 37,
    kClockButtonsSolved = 38,
    kBrushTaken = 39,
    kBrushGiven = 40,
    kTreasureBoxTaken = 41,
    kTreasureBoxOpened = 42,
    kRainbowPaintTakenOut = 43,
    kRainbowPaintGiven = 44,
    kCandle1Taken = 45,
    kCloudWordSolved = 47,
    kCandle2Taken = 48,
    kCandle3Taken = 49,
    kCandleSlot0Set = 50,
    kCandleSlot2Set = 51,
    kCandleSlot3Set = 52,
    kAllCandlesSet = 53,
    kCandleOrderSolved = 54,
    kTorchTaken = 55,
    kTorchLit = 56,
    kCandlesLit = 57,
    kCandleHeightsSolved = 58,
    kDoorKeyTaken = 59,
    kDoorUnlocked = 60,
    kKeyClue0Seen = 61,
    kKeyClue1Seen = 62,
    kKeyClue2Seen = 63,
    kKeyLockSolved = 64,
    kBalloonPaintTaken = 65,
    kBalloonPaintGiven = 66,
    kBalloonBoarded = 67,
    kBooksLDMoved = 68,
    kBooksRUMoved = 69,
    kBooksRDMoved = 70,
    kCandlesMelted = 71,
    kFlameHeightsSeen = 72,
    kTrainHatchOpen = 73,
    kBoxKeyTaken = 74,
    kRainbowPainted = 75,
};

enum Item {
    kCup1 = 1,
    kCup2 = 2,
    kCup3 = 3,
    kCup4 = 4,
    kKeyKnife = 5,
    kMarble = 6,
    kSpanner = 7,
    kLadder = 8,
    kMouseFigure = 9,
    kWindUpKey = 10,
    kTinMouse = 11,
    kBrush = 12,
    kTreasureBox = 13,
    kRainbowPaint = 14,
    kCandle1 = 15,
    kCandle2 = 16,
    kCandle3 = 17,
    kTorch = 18,
    kLitTorch = 19,
    kDoorKey = 20,
    kBalloonPaint = 21,
    kOpenTreasureBox = 27,
    kBoxKey = 28,
};

// Pictures of the bar that stand for an item in another state: the open knife, and each cup turned about.
enum Sprite {
    kOpenKnifeSprite = 22,
    kTurnedCup1Sprite = 23,
};

enum Screen {
    kStartScreen = 100,
    kWindowScreen = 300,
    kKeyLockSolvedScreen = 131,
    kCupStandSolvedScreen = 182,
    kRopeCutScreen = 332,
    kLoftScreen = 500,
    kSkylightOpenScreen = 512,
    kMarbleFlickedScreen = 532,
    kRainbowPaintedScreen = 550,
    kRainbowDrawScreen = 556,
    kBalloonDrawScreen = 557,
    kBalloonPaintedScreen = 560,
    kBalloonShownScreen = 561,
    kCushionScreen = 612,
    kBoltsRemovedScreen = 625,
    kRooftopBoxSolvedScreen = 642,
    kSecondRoomScreen = 700,
    kTrainHatchOpenScreen = 742,
    kTinMouseWalkScreen = 782,
    kTinMouseWalkedScreen = 783,
    kCandleLightingScreen = 905,
    kDoorOpenScreen = 943,
    kCandlesSetScreen = 952,
    kClearCameraRow = 2000,
};

// The room's own keys. The riddle's variant is drawn once for a player and outlives a new game.
constexpr RoomKey kCupPosKey{"R119CoffeeCupPos", "R119SaveCoffeeCupPos"};
constexpr RoomKey kTurnCupKey{"R119TurnCoffeeCup", "R119SaveTurnCoffeeCup"};
constexpr RoomKey kKeyNazoKey{"R119KeyNazo", "R119SaveKeyNazo"};

constexpr int kCupCount = 4, kVariants = 3;

// Below the room controller.
constexpr std::string_view kCupStandPath = "ShikakeObj/ShikakeCoffeeCup", kCandlePath = "ShikakeObj/ShikakeCandle",
                           kPotPath = "ShikakeObj/ShikakeHachiue", kBookPath = "ShikakeObj/ShikakeHondanaBook",
                           kCanvasPath = "ShikakeObj/ShikakeNezumiCampus", kMarblePath = "ShikakeObj/ShikakeOhajiki",
                           kTinMousePath = "ShikakeObj/ShikakeNezumiBuriki",
                           kTinMouseModelPath = "ShikakeObj/ShikakeNezumiBuriki/r119_chara_nezumi_buriki",
                           kRooftopBoxPath = "ShikakeObj/ShikakeOkujoBox",
                           kPuddingPath = "ShikakeObj/ShikakePurinButton";

}  // namespace doors::r119
