#pragma once

#include <string_view>

#include "core/state/room_key.h"

// The seaside cafe: a counter with chairs, a tea can and a safe; a loft up a ladder; and a harbour across a drawbridge,
// where a ship model is set on its stand and the real ship is boarded.
namespace doors::r120 {

enum Event {
    kLightClueSeen = 1,
    kLightsSolved = 2,
    kCushionClueSeen = 3,
    kCushionSolved = 4,
    kKeyTaken = 5,
    kChairsSolved = 7,
    kChocolatesSolved = 9,
    kHullTaken = 10,
    kMenuClueSeen = 11,
    kMenuClue2Seen = 12,
    kMenuSolved = 13,
    kFigurine0Taken = 14,
    kFigurine1Fetched = 15,
    kFigurine2Fetched = 16,
    kFigurine3Fetched = 17,
    kCoasterLifted = 18,
    kBirdBoardSolved = 19,
    kShipTopTaken = 20,
    kTeaClueSeen = 21,
    kTeaSolved = 22,
    kWipesTaken = 23,
    kDirtWiped = 24,
    kCakeClue1Seen = 25,
    kCakeSolved = 26,
    kMemoHalfTaken = 27,
    kMemoHalf2Taken = 28,
    kMemoJoined = 29,
    kSafeClueSeen = 30,
    kCupLifted = 31,
    kSafeClue2Seen = 32,
    kSafeOpened = 33,
    kPaddleTaken = 34,
    kDrawbridgeDown = 35,
    kPosterSolved = 36,
    kRudderTaken = 37,
    kTopAttached = 39,
    kPaddleAttached = 40,
    kRudderAttached = 41,
    // Set with the last of the three parts.
    kShipComplete = 42,
    kKeyUsed = 43,
    kShipOnStand = 44,
    kTicketTaken = 45,
    kGateOpened = 46,
    kBoarded = 48,
    kLadderUp = 49,
    kReacherTaken = 50,
    kCakeClue2Seen = 51,
    kCakeClue3Seen = 52,
    kCakeClue4Seen = 53,
    kCardLifted = 54,
};

enum Item {
    kKey = 1,
    kHull = 2,
    kShipTop = 3,
    kPaddle = 4,
    kRudder = 5,
    // Figurine i is item kFigurine0 + i; its picture with the beak turned is entry kTurnedFigurine0 + i.
    kFigurine0 = 6,
    kFigurine1 = 7,
    kFigurine2 = 8,
    kFigurine3 = 9,
    kWipes = 10,
    kMemoHalf = 11,
    kMemoHalf2 = 12,
    kMemo = 13,
    kShipModel = 14,
    kTicket = 15,
    kTurnedFigurine0 = 16,
    kTurnedFigurine1 = 17,
    kTurnedFigurine2 = 18,
    kTurnedFigurine3 = 19,
    kReacher = 20,
};

// The screens that the code leads to or poses the camera from.
enum Screen {
    kCafeScreen = 100,
    kCupsOpenScreen = 113,
    kBirdBoardOpeningScreen = 131,
    kBirdBoardOpenScreen = 132,
    kLoftScreen = 200,
    kShelfDoor1OpenScreen = 212,
    kShelfDoor2OpenScreen = 222,
    kShipArrivedScreen = 350,
    kTicketRisingScreen = 357,
    kTicketScreen = 358,
    kHarbourScreen = 600,
    kGateOpenScreen = 617,
    kTeaLidOpenScreen = 163,
    kPotLiftUpScreen = 822,
    kClearScreen = 2000,
};

constexpr int kFigurines = 4;
// An empty place of the figurine board.
constexpr int CONST_TORI_NASHI = 9;

constexpr RoomKey kToriPosKey{"R120ToriPos", "R120SaveToriPos"};
constexpr RoomKey kToriKuchibashiKey{"R120ToriKuchibashi", "R120SaveToriKuchibashi"};

// Below the room controller.
constexpr std::string_view kBirdPath = "ShikakeObj/ShikakeBird", kShopCupPath = "ShikakeObj/ShikakeShopCup",
                           kCoasterPath = "ShikakeObj/ShikakeShopCup/r120_shop_cup_table_coaster_hint",
                           kCoffeePath = "ShikakeObj/ShikakeHintCoffee",
                           kCoffeeCupPath = "ShikakeObj/ShikakeHintCoffee/r120_pole_table_coffee",
                           kTrumpPath = "ShikakeObj/ShikakeBenchTrump",
                           kTrumpCardPath = "ShikakeObj/ShikakeBenchTrump/r120_trump_card2",
                           kCounterIsuPath = "ShikakeObj/ShikakeCounterIsu", kTeaCanPath = "ShikakeObj/ShikakeTeaCan",
                           kShipOkiDaiPath = "ShikakeObj/ShikakeShipOkiDai";

}  // namespace doors::r120
