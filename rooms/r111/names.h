/*
 * Gives the room's scripts one shared set of numbers and node paths. Progress lives in events,
 * which one script saves and others test to rebuild their part of the room, while screen numbers
 * pass control from one puzzle to the next. Events, items and screens are counted separately, so
 * the same number can mean an event and an item.
 */
#pragma once

#include <string_view>

// The storybook wonderland.
namespace doors::r111 {

enum Event {
    kCardsSeen = 1,
    kCardBoxOpen = 2,
    kStorybookTaken = 3,
    kMacaronMenuSeen = 5,
    kMacaronBoxOpen = 6,
    kBookmarkTaken = 7,
    kCookieBoxOpen = 8,
    kBookOpened = 9,
    kCookieButtonsSolved = 10,
    kBoxTaken = 11,
    kPageTurned = 12,
    kHeartMatTurnedUp = 13,
    kBottleClueSeen = 14,
    kBottlesSolved = 15,
    kFrameTaken = 16,
    kFrameHung = 17,
    kWinksSeen = 18,
    kWinkLockSolved = 19,
    kBoxKeyTaken = 20,
    kBoxOpened = 22,
    kTrumpetTaken = 23,
    // Until this is saved, CheckKaito rejects even the right order, 1, 2, 10, 12, 7.
    kTrumpetGiven = 24,
    // From here on the queen stays hidden and her throne leads to kLastKeyScreen.
    kFlagsSeen = 25,
    kPageSeen = 26,
    kFlagLockSolved = 27,
    kPotTaken = 28,
    kTeaPoured = 29,
    kSoldiersCame = 30,
    kQueenShowedSpades = 31,
    kSoldiersSolved = 32,
    kLastKeyTaken = 33,
    kLastKeyUsed = 34,
    kMouseJumped = 35,
    kBookmarkTurned = 37,
    kBookmarkBig = 38,
    kTeaCupClueRead = 39,
    kBookmarkSmall = 40,
    kBoxBig = 41,
    kBoxSmall = 42,
    kFrameBig = 43,
    kFrameSmall = 44,
    kTrumpetBig = 45,
    // The rabbit takes the trumpet only with this set; otherwise kTrumpetBig merely picks the pose
    // of the refusal.
    kTrumpetSmall = 46,
    kKeyBig = 47,
    kKeySmall = 48,
    kCatInFrame = 49,
    kBookmarkAttached = 50,
};

enum Item {
    // Zero is a real item, so it cannot stand for no item.
    kLastKey = 0,
    kStorybook = 1,
    kBookmark = 2,
    // Shares its two size events with kBookmark, so both sides have one size.
    kBookmarkTurnedOver = 3,
    kBox = 4,
    kFrame = 5,
    kBoxKey = 6,
    kTrumpet = 8,
    kPot = 9,
    kOpenedBox = 10,
};

// The screens that the code leads to, or whose hint it rules.
enum Screen {
    kCookieBoxOpenScreen = 160,
    kTeaPouredScreen = 170,
    kMacaronScreen = 220,
    kBottleScreen = 230,
    kBottlesSolvedScreen = 231,
    kMushroomScreen = 240,
    kFlagLockScreen = 520,
    kQueenScreen = 540,
    kSoldiersSolvedScreen = 541,
    // Reached when the queen has vanished, and again by tapping her empty throne.
    kLastKeyScreen = 545,
    kFrameScreen = 550,
    kCatComesScreen = 551,
    kCatInFrameScreen = 552,
    kCookieButtonsSolvedScreen = 611,
    kWinkLockScreen = 620,
    kRabbitPlaysScreen = 710,
    kClockOpensScreen = 717,
    kShutWatchScreen = 718,
    kClockLockScreen = 720,
    kEscapeScreen = 800,
    kClearedScreen = 801,
    // A camera row only: the clear picture.
    kClearView = 900,
};

// Below the room controller.
constexpr std::string_view kMousePath = "r111_chara_nezumi", kKinokoPath = "ShikakeObj/ShikakeKinoko",
                           kBottlePath = "ShikakeObj/ShikakeBottle", kMatCluePath = "MatClue",
                           kMatCluePeekPath = "MatCluePeek", kCookieButtonPath = "ShikakeObj/ShikakeCookieButton",
                           kNekoPath = "ShikakeObj/ShikakeNeko", kTrumpPath = "ShikakeObj/ShikakeTrump",
                           kUsagiPath = "ShikakeObj/ShikakeUsagi";

}  // namespace doors::r111
