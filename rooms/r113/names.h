#pragma once

#include <string_view>

// A room of bees and sweets: a beehive, honey pots on a honeycomb shelf, a bee maze that becomes a door, and a
// corridor of door pairs that leads out.
namespace doors::r113 {

enum Event {
    kDialClueSeen = 1,
    kDialSolved = 2,
    kShapeClueSeen = 3,
    kShapeSolved = 4,
    kCookieClueSeen = 5,
    kCookieSolved = 6,
    kPanel1Taken = 7,
    kCandyClueSeen = 8,
    kCandySolved = 9,
    kHourglassTaken = 10,
    kHourglassSet = 11,
    kHourglassClueSeen = 12,
    kHourglassesSolved = 13,
    kPanel2Taken = 14,
    kCakeClueSeen = 15,
    kCakeHeightsSolved = 16,
    kCreamTaken = 17,
    kCreamGiven = 18,
    kWagonSolved = 19,
    kPanel3Taken = 20,
    kPanel1Placed = 21,
    kPanel2Placed = 22,
    kPanel3Placed = 23,
    // Set with the last of the three panels.
    kPanelsPlaced = 24,
    kMazeSolved = 25,
    kTeddySolved = 26,
    kBeeKeyTaken = 27,
    // Set as the bee key turns in the hive: the bees then fly out and settle on the honey pots.
    kBeesOnPots = 28,
    kHoneycombSolved = 29,
    kLastKeyTaken = 30,
    kMazeDoorOpen = 31,
    kCakePicturesSolved = 32,
    kCorridorPassed = 33,
};

enum Item {
    kLastKey = 0,
    kPanel1 = 1,
    kPanel2 = 2,
    kPanel3 = 3,
    kHourglass = 4,
    kCream = 5,
    kBeeKey = 6,
};

// The screens that the code leads to.
enum Screen {
    kBeesLandedScreen = 125,
    kPotOpenScreen = 232,
    kHourglass1Screen = 241,
    kHourglass2Screen = 245,
    kHourglass3Screen = 251,
    kHourglass4Screen = 255,
    kHourglassesSolvedScreen = 261,
    kMazeSolvedScreen = 301,
    kMazeDoorScreen = 350,
    kCorridorScreen = 355,
    kCorridorPassedScreen = 361,
    kSwarmScreen = 517,
    kCakePicturesSolvedScreen = 521,
    kCakePictureShownScreen = 522,
    kMouseTookCreamScreen = 751,
    kMouseShowedCreamScreen = 752,
    kCreamInCupScreen = 755,
    // Where the hint follows the player's screen.
    kCreamScreen = 115,
    kCakeHeightsScreen = 210,
    kTeddyScreen = 230,
    kHourglassStandScreen = 240,
    kCakePicturesScreen = 520,
    kCandyScreen = 610,
    kHoneycombScreen = 620,
    kShapeScreen = 710,
};

// Below the room controller.
constexpr std::string_view kMazePath = "ShikakeObj/ShikakeHachiMeiro", kDoorsPath = "ShikakeObj/ShikakeJunbanDoor",
                           kHourglassPath = "ShikakeObj/ShikakeSunaDokei", kCakePath = "ShikakeObj/ShikakePictureCake",
                           kHoneycombPath = "ShikakeObj/ShikakeOnOffButton", kDialPath = "ShikakeObj/ShikakeDial";

}  // namespace doors::r113
