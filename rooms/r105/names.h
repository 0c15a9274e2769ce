/*
 * Gives names to the event, item and screen numbers and to the node paths that the kitchen's code
 * shares, so that givings, hints, lamp and mice mean the same thing by them.
 */
#pragma once

#include <string_view>

// The donut kitchen's numbers. Events and items are stored in saved games, so they never change.
namespace doors::r105 {

// Events start at 1, which leaves 0 free to mean none, as the lamp's table does. The numbers have
// gaps, such as 7 and 16.
enum Event {
    kHatchClueSeen = 1,
    kWallHatchOpen = 2,
    kMemoTaken = 3,
    kMemoOpened = 4,
    kBlackboardSolved = 5,
    kPuzzleBoxOpen = 6,
    kKitchenDoorOpen = 8,
    kFridgeSolved = 11,
    kMilkTaken = 13,
    kDonutsPressedSeen = 14,
    kDonutsPressed = 15,
    kHeightsSeen = 17,
    kHeightsSolved = 18,
    kEggTaken = 19,
    kEggOpened = 20,
    kShapeSumSeen = 21,
    kShapeSumSolved = 22,
    kDonutMixTaken = 23,
    kMilkGiven = 24,
    kEggGiven = 25,
    kDonutMixGiven = 26,
    // Stands for the three givings above together; the cook's giving checks it to know that
    // nothing more is wanted.
    kIngredientsGiven = 27,
    kSizesPressed = 28,
    kHatTaken = 29,
    kClockSeen = 30,
    kClockSolved = 31,
    kGlovesTaken = 32,
    kLampOne = 33,
    kLampTwo = 34,
    kLampThree = 35,
    kPresentBoxOpen = 36,
    kBootsTaken = 37,
    kHatGiven = 38,
    kGlovesGiven = 39,
    kBootsGiven = 40,
    kMouseDressed = 41,
    kSnowmanSeen = 42,
    kSnowmanSolved = 43,
    kKeyTaken = 44,
    kDoorUnlocked = 45,
    // The highest number, but not the last in play: the mouse's start can save it as soon as
    // kMouseDressed is set.
    kSnowmanGrown = 46,
};

enum Item {
    // Zero is a real item here, so an item number can't be tested as true or false.
    kLastKey = 0,
    kMemo = 1,
    kOpenedMemo = 2,
    kMilk = 3,
    kEgg = 4,
    kDonutMix = 5,
    kHat = 6,
    kGloves = 7,
    kBoots = 8,
    kOpenedEgg = 9,
};

// The screens that the code leads to.
enum Screen {
    kThrowScreen = 341,
    kMachineScreen = 342,
    kDonutsMadeScreen = 343,
    kHeightsScreen = 330,
    kExitScreen = 513,
    kPressOrderScreen = 630,
    kLampScreen = 651,
    kPresentOpenScreen = 653,
    kClockScreen = 730,
    kSnowballScreen = 752,
    kDressedScreen = 753,
    kSnowmanScreen = 755,
};

// Where the code finds what it moves, below the controller.
inline constexpr std::string_view kMousePath = "CharaObj/r105_chara_nezumi";
inline constexpr std::string_view kCookPath = "CharaObj/r105_chara_nezumi_cook";
inline constexpr std::string_view kMachinePath = "ShikakeObj/ShikakeDonutMachine";
inline constexpr std::string_view kMouseDoorPath = "r105_door/r105_nezumi_door";

}  // namespace doors::r105
