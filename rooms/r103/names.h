/*
 * Gives names to the numbers that the room's code, its hints and its skip table use for progress
 * and for items, and to the store keys of the two placing puzzles.
 */
#pragma once

#include "core/state/room_key.h"

namespace doors::r103 {

enum Event {
    kWallBoxOpen = 2,
    kHammerTaken = 3,
    kMirrorBroken = 4,
    kBedOpen = 6,
    kPumpkinBoxOpen = 7,
    kClockSet = 8,
    kAllGhostsOut = 9,
    kGarlandSeen = 10,
    kMemoTaken = 11,
    kMemoOpened = 12,
    kFridgeUnlocked = 13,
    kMilkTaken = 14,
    kMilkUncorked = 15,
    kMilkGiven = 16,
    kToasted = 17,
    kPresentOpen = 21,
    kCup1Taken = 22,
    kOwlSeen = 23,
    kDrawerOpen = 24,
    kCatTaken = 25,
    kCatPlaced = 26,
    kCatsTurned = 30,
    kChestKeyTaken = 31,
    kChestOpen = 32,
    kPumpkinsTaken = 33,
    kPumpkinsPlaced = 38,
    kCup2Taken = 39,
    kCupsPlaced = 42,
    kPanelSolved = 43,
    kExitKeyTaken = 44,
    kExitUnlocked = 45,
    kMirrorCracked = 46,
    kPanelKeyTaken = 47,
    kPanelOpen = 48,
    kPanelAnswerSeen = 50,
};

// PlacingPuzzle finds a piece by adding its index to the first item, so the cups and the four
// pumpkins must each stay in an unbroken run. With kPumpkin1 as 8, piece 2 is 10, kPumpkin3.
enum Item {
    kExitKey = 0,
    kHammer,
    kCorkedMilk,
    kOpenMilk,
    kCup1,
    kCup2,
    kCat,
    kChestKey,
    kPumpkin1,
    kPumpkin2,
    kPumpkin3,
    kPumpkin4,
    kFoldedMemo,
    kOpenMemo,
    kPumpkins,
    kPanelKey,
};

constexpr RoomKey kCupKey{"R103CupPos", "SaveR103CupPos"};
constexpr RoomKey kPumpkinKey{"R103PumpkinPos", "SaveR103PumpkinPos"};

}  // namespace doors::r103
