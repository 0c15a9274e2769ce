#pragma once

#include <string_view>

// The house of Japanese sweets: a shop with a kitchen below, and a loft with a bird house above.
namespace doors::r118 {

enum Event {
    kLanternClueSeen = 1,
    kLanternButtonsSolved = 2,
    kCrankHandleTaken = 3,
    kCrankHandleSet = 4,
    kCrankTurned = 5,
    kCastellaClueSeen = 6,
    kCastellaButtonsSolved = 7,
    kPiece1Taken = 8,
    kDiceDropped = 9,
    kThreeDigitsSolved = 10,
    kMalletTaken = 11,
    kMonaka1Open = 12,
    kMonaka2Open = 13,
    kMonaka3Open = 14,
    kMonaka4Open = 15,
    // Set with the fifth lid.
    kAllMonakaOpen = 16,
    kDrawerDialsSolved = 17,
    kPiece2Taken = 18,
    kFiveDigitsSolved = 19,
    kMemoLeftTaken = 20,
    kMemoRightTaken = 21,
    kMemoHung = 22,
    kBookshelfSolved = 23,
    kPiece3Taken = 24,
    kCounterClueSeen = 25,
    kCounterPanelSolved = 26,
    kPiece4Taken = 27,
    kRackDoorClueSeen = 28,
    kRackDoorSolved = 29,
    kBirdKeyTaken = 30,
    kBirdKeyUsed = 31,
    kBirdsArrived = 32,
    kBirdBoxSolved = 34,
    kPentagonPartsTaken = 35,
    kPentagonPartsSet = 36,
    kStairsClueSeen = 37,
    kStairsPanelSolved = 38,
    kBookmarkTaken = 39,
    kBookmarkTurned = 40,
    kPentagonSolved = 41,
    kJigsawKeyTaken = 42,
    kPiece1Set = 43,
    kPiece2Set = 44,
    kPiece3Set = 45,
    kPiece4Set = 46,
    // Set with the last of the four pieces.
    kJigsawComplete = 47,
    kJigsawKeyPlaced = 48,
    kHourglassTurned = 49,
    kJigsawOpened = 50,
    kHintStarShown = 51,
    kStarClueSeen = 52,
    kShapeDialsSolved = 53,
    kLastKeyTaken = 54,
    kLastKeyUsed = 55,
    // The loft has been seen: from then on the bookshelf's and the rack door's own hints come first there.
    kLoftSeen = 56,
    kMonaka5Open = 57,
    kMemoOpened = 58,
    kMemoJoined = 59,
    kHeartKeyTaken = 60,
    kHeartKeyUsed = 61,
};

enum Item {
    kLastKey = 0,
    kCrankHandle = 1,
    kPiece1 = 2,
    kPiece2 = 3,
    kPiece3 = 4,
    kPiece4 = 5,
    kMallet = 6,
    kMemoLeft = 7,
    kMemoRight = 8,
    kBirdKey = 9,
    kPentagonParts = 10,
    kBookmark = 11,
    kJigsawKey = 12,
    kMemoRightOpen = 13,
    kMemoWhole = 14,
    kBookmarkTurnedOver = 15,
    kHeartKey = 16,
};

// The screens that the code leads to.
enum Screen {
    kFanDoneScreen = 106,
    kBoxRaisedScreen = 167,
    kBoxOpenScreen = 168,
    kCounterSolvedScreen = 181,
    kStairsScreen = 350,
    kStairsPanelSolvedScreen = 381,
    kRackTurningScreen = 408,
    kJigsawCompleteScreen = 511,
    kCylinderShownScreen = 516,
    kJigsawOpenScreen = 525,
    kPentagonScreen = 555,
    kPentagonOpenScreen = 557,
    kDoorOpenScreen = 566,
    kLoftScreen = 800,
    kBirdPerchedScreen = 815,
    kBirdBoxSolvedScreen = 822,
};

// Below the room controller.
constexpr std::string_view kBirdPath = "ShikakeObj/ShikakeBird", kJigsawPath = "ShikakeObj/ShikakeJigsaw",
                           kCylinderPath = "ShikakeObj/ShikakeJigsaw/r118_jigsaw_puzzle/r118_jigsaw_key_cylinder",
                           kHourglassPath = "ShikakeObj/ShikakeSunaDokei",
                           kStairsPanelPath = "ShikakeObj/ShikakeKaidanPanel",
                           kCounterPanelPath = "ShikakeObj/ShikakeZukeiPanel",
                           kBirdBoxPath = "ShikakeObj/ShikakeSubako", kShapeDialsPath = "ShikakeObj/ShikakeZukeiDial6",
                           kMonakaPath = "ShikakeObj/ShikakeWagashiHusen";

}  // namespace doors::r118
