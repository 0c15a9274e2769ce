#pragma once

#include <string_view>

// The New Year room: a tatami room with sliding doors, a charcoal grill, a daruma otoshi, kites beyond the window, a
// tiger and a rabbit pounding rice cakes and a grandfather mouse asleep over his New Year envelope.
namespace doors::r114 {

enum Event {
    kHeightsClueSeen = 1,
    kHeightsSolved = 2,
    kPadlockKeyTaken = 3,
    // The front padlock opened: the lower shoji slide open.
    kPadlockOpened = 4,
    kOrderClueSeen = 5,
    kOrderSolved = 6,
    kMatchTaken = 7,
    kCharcoalLit = 8,
    kPuffsSolved = 9,
    kScopeTaken = 10,
    kArrowsClueSeen = 11,
    // The window shoji open, and the kites bob beyond.
    kWindowOpened = 12,
    // The three clues that wake the grandfather: the kites through the scope, the mikan looked under, and the kite
    // mouse's banner through the scope.
    kKitesSeen = 13,
    kMikanLifted = 14,
    kBannerSeen = 15,
    kCluesFound = 16,
    kEnvelopeGiven = 17,
    kEnvelopeOpened = 18,
    kBoxRaised = 19,
    kBoxOpened = 20,
    kHammerTaken = 21,
    kHammerPlaced = 22,
    kDarumaSolved = 23,
    kLastKeyTaken = 24,
    kFusumaAjar = 25,
    kFusumaOpened = 26,
    kRiceCakeTaken = 27,
    kRiceCakeOnGrill = 28,
    kRiceCakeBaked = 29,
    kEnvelopeTakenOut = 30,
};

enum Item {
    kLastKey = 0,
    kPadlockKey = 1,
    kMatch = 2,
    kScope = 3,
    kEnvelope = 4,
    kBanknote = 5,
    kBoxKey = 6,
    kHammer = 7,
    kRiceCake = 8,
    // Only the zoom view shows it: the box key as it comes out of the envelope.
    kBoxKeyFound = 9,
};

// The screens that the code leads to, or where it behaves otherwise.
enum Screen {
    kFusumaOpenScreen = 117,
    kOrderScreen = 210,
    kBoxRaisedScreen = 235,
    kBoxOpenScreen = 238,
    kGrandfatherScreen = 310,
    kBakingScreen = 611,
    kRiceCakeScreen = 612,
    kWindowScreen = 710,
    kKitesScopeScreen = 755,
    kBannerScopeScreen = 756,
    kDarumaSolvedScreen = 811,
    kDarumaBoxScreen = 812,
    kClearScreen = 900,
};

// Below the room controller.
constexpr std::string_view kDarumaPath = "ShikakeObj/ShikakeDaruma", kMochiPath = "ShikakeObj/ShikakeMochi",
                           kMikanPath = "ShikakeObj/ShikakeMikan", kTakoPath = "ShikakeObj/ShikakeTako",
                           kJunbanButtonPath = "ShikakeObj/ShikakeJunbanButton";

}  // namespace doors::r114
