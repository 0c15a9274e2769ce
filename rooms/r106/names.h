#pragma once

#include <string_view>

// The cabin kitchen with the fireplace, where the mouse cooks a stew.
namespace doors::r106 {

enum Event {
    kFirstFindSeen = 1,
    kFirstFindSolved = 2,
    kCarrotTaken = 3,
    kHeightsSeen = 4,
    kHeightsSolved = 5,
    kClothTaken = 6,
    kWindowWiped = 7,
    kWallLightsSolved = 8,
    kOnionTaken = 9,
    kFirewoodSolved = 10,
    kFanStarted = 11,
    kJigsaw1Taken = 12,
    kJigsaw1Set = 13,
    kTabletButtonsSolved = 14,
    kPotatoTaken = 15,
    kHatMoved = 16,
    kDecorationSeen = 17,
    kDecorationSolved = 18,
    kBroccoliTaken = 19,
    kCardsSeen = 20,
    kCardsSolved = 21,
    kMeatTaken = 22,
    kCarrotGiven = 23,
    kOnionGiven = 24,
    kPotatoGiven = 25,
    kBroccoliGiven = 26,
    kMeatGiven = 27,
    // Set with the last of the five ingredients.
    kStewCooked = 28,
    kCookingShapesSolved = 29,
    kSpannerTaken = 30,
    kFenceOff = 31,
    kBrick1Taken = 32,
    kBrick2Taken = 33,
    kClockSeen = 34,
    kClockSolved = 35,
    kBucketTaken = 36,
    kBucketUnderTap = 37,
    kFireOut = 38,
    kPokerTaken = 39,
    kLastKeyTaken = 40,
    kLastKeyUsed = 41,
    kBookOpen = 43,
    kTabletStarted = 44,
    kJigsaw2Taken = 45,
    kJigsaw2Set = 46,
    kJigsaw3Taken = 47,
    kJigsaw3Set = 48,
    // Set with the last of the three pieces.
    kJigsawComplete = 49,
    kBrick1Turned = 50,
    kBrick2Turned = 51,
    kFullBucketTaken = 52,
    kTabletTaken = 53,
    kBucketFilled = 54,
};

enum Item {
    kLastKey = 0,
    kCarrot = 1,
    kCloth = 2,
    kOnion = 3,
    kJigsaw1 = 4,
    kPotato = 5,
    kBroccoli = 6,
    kMeat = 7,
    kSpanner = 8,
    kBrick1 = 9,
    kBrick2 = 10,
    kBucket = 11,
    kFullBucket = 12,
    kPoker = 13,
    // Never in the bar: solving the tablet's shapes deletes it.
    kTabletShapes = 15,
    kJigsaw2 = 16,
    kJigsaw3 = 17,
    kTablet = 18,
};

// The screens that the code leads to.
enum Screen {
    kBinLockScreen = 110,
    kOpenBinScreen = 111,
    kToolboxLockScreen = 640,
    kOpenToolboxScreen = 641,
    kJigsaw1DroppedScreen = 117,
    kWindowClueScreen = 150,
    kBoltOffScreen = 222,
    kFenceOffScreen = 230,
    kFireOutScreen = 233,
    kLastKeyOutScreen = 295,
    kDoorOpenScreen = 302,
    kWallLightsSolvedScreen = 531,
    kMouseWantsMoreScreen = 534,
    // Where the player hands the mouse an ingredient.
    kMouseHandScreen = 535,
    kMouseTookScreen = 536,
    kLidOnScreen = 537,
    kDinnerScreen = 540,
    kTapScreen = 670,
    kFillingScreen = 671,
    kBucketFullScreen = 672,
    kJigsawCompleteScreen = 717,
    kPictureScreen = 718,
    kTabletSolvedScreen = 740,
};

// Below the room controller.
constexpr std::string_view kBucketPath = "ShikakeObj/ShikakeBaketsu", kFanPath = "ShikakeObj/ShikakeFan",
                           kFireSoundPath = "ShikakeObj/ShikakeDanroFireSound",
                           kJigsawPath = "ShikakeObj/ShikakeJigsaw", kWallLightPath = "ShikakeObj/ShikakeWallLight",
                           kClockPath = "ShikakeObj/ShikakeTokei", kDialPath = "ShikakeObj/ShikakeDial",
                           kMousePath = "CharaObj/r106_chara_nezumi";

}  // namespace doors::r106
