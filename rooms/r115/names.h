/*
 * Gives the grey study's code one set of numbers and strings for its events, items, screens, saved
 * rows and objects. Puzzle code records progress by saving an event and chooses what to show by
 * asking which events are set, so these flags are the state that the room's separate components
 * share. The enums are unscoped: their names become plain constants of r115, which a using
 * directive brings in, and no name may occur in two of them.
 */
#pragma once

#include <string_view>

#include "core/state/room_key.h"

// The grey study: grey until the three moons shine in the dark, then in colour.
namespace doors::r115 {

enum Event {
    kShapeClueSeen = 1,
    kShapeBoxOpen = 2,
    kPicturePartTaken = 3,
    kPicturePartPlaced = 4,
    kPictureSolved = 5,
    kScissorsTaken = 6,
    kRibbonsCut = 7,
    kCurtainOpen = 8,
    kMemoTaken = 9,
    kMemoUnfolded = 10,
    kPasswordSolved = 11,
    kMirrorClueSeen = 12,
    kMirrorLockOpen = 13,
    kRedMoonTaken = 14,
    kDialClueSeen = 15,
    kDialSolved = 16,
    kOwlPart1Taken = 17,
    kOwlPart2Taken = 18,
    kOwlPart3Taken = 19,
    kOwlPart4Taken = 20,
    kBookOpened = 21,
    kOwlSolved = 22,
    kGreenMoonTaken = 23,
    kSnowmanClueSeen = 24,
    kSnowmanSolved = 25,
    kCheeseTaken = 26,
    kCheeseGiven = 27,
    kBlueMoonReceived = 28,
    kRedMoonPlaced = 29,
    kGreenMoonPlaced = 30,
    kBlueMoonPlaced = 31,
    kRoomInColour = 32,
    kCardClueSeen = 33,
    kCardsSolved = 34,
    kBall1Taken = 35,
    kHeightClueSeen = 36,
    kHeightsSolved = 37,
    kBall2Taken = 38,
    kNumeralClueSeen = 39,
    kNumeralsSolved = 40,
    kTelescopeTaken = 41,
    kSkySeen = 42,
    // The numbering steps from 42 to 44, so a value can't be worked out from its place in the
    // list.
    kBoardSolved = 44,
    kLastKeyTaken = 45,
    kDoorUnlocked = 46,
};

enum Item {
    kLastKey = 0,
    kPicturePart = 1,
    kScissors = 2,
    kMemoFolded = 3,
    kMoonRed = 4,
    kMoonGreen = 5,
    kMoonBlue = 6,
    // The four owl parts must stay consecutive and in this order, because the owl adds a part
    // index to kOwlPart1: part 3 is item 7 + 3 = 10.
    kOwlPart1 = 7,
    kOwlPart2 = 8,
    kOwlPart3 = 9,
    kOwlPart4 = 10,
    kCheese = 11,
    kGlassBall1 = 12,
    kGlassBall2 = 13,
    kTelescope = 14,
    // The suffix keeps this name apart from the event kMemoUnfolded in the same namespace.
    kMemoUnfoldedItem = 15,
};

// The screens that the code leads to.
enum Screen {
    kStartScreen = 100,
    kLitSwitchScreen = 110,
    kDoorOpenScreen = 113,
    kOwlSolvedScreen = 121,
    kOwlOpenScreen = 122,
    kPictureSolvedScreen = 161,
    kPictureRaisedScreen = 162,
    kCurtainCutScreen = 211,
    kWallShelfOpenScreen = 342,
    kCardsSolvedScreen = 371,
    kBoardSolvedScreen = 411,
    kBoardOpenScreen = 412,
    kDarkSwitchScreen = 510,
    kShineScreen = 631,
    kColourScreen = 632,
    kClearScreen = 900,
};

// Which owl part is in each socket; which hole holds each glass ball.
constexpr RoomKey kFukuroPartsPosKey{"R115FukuroPartsPos", "R115SaveFukuroPartsPos"};
constexpr RoomKey kGlassBallPosKey{"R115GlassBallPos", "R115SaveGlassBallPos"};

// The owl's screen passes this to ShikakeObject to reach the component that holds the sockets.
inline constexpr std::string_view kFukuroPartsPath = "ShikakeFukuroParts";
inline constexpr std::string_view kSeizabanPath = "ShikakeSeizaban";
inline constexpr std::string_view kDentoSwitchPath = "ShikakeDentoSwitch";
inline constexpr std::string_view kSetMoonPath = "ShikakeSetMoon";
inline constexpr std::string_view kPicturePath = "ShikakePicture";
inline constexpr std::string_view kHintBookPath = "ShikakeHintBook";
inline constexpr std::string_view kScopeSkyPath = "ShikakeScopeSky";

}  // namespace doors::r115
