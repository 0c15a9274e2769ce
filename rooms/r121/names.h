#pragma once

#include <array>
#include <string_view>

#include "core/state/room_key.h"

// The laboratory: valves and gauges, a wiring panel, a clock, a blue mouse behind its door, and a robot mouse that
// the machines build while the player solves the room.
namespace doors::r121 {

enum Event {
    kFlaskClueSeen = 1,
    kSwitchesSolved = 2,
    kLabKeyTaken = 3,
    kLabDoorOpen = 4,
    kShapesSolved = 6,
    kSpannerTaken = 7,
    kBookPageOpened = 8,
    kBoltsRemoved = 9,
    kValve1Closed = 10,
    kBoxLeftClueSeen = 11,
    kBoxRightClueSeen = 12,
    kBoxSolved = 13,
    kSlideTaken = 14,
    kSlidePlaced = 15,
    kMicroscopeSeen = 16,
    kDrawersSolved = 17,
    kHandle2Taken = 18,
    kHandle2Fitted = 19,
    kValve2Closed = 20,
    kHandle3Taken = 21,
    kHandle3Fitted = 22,
    kValve3Closed = 23,
    kScrewdriverTaken = 24,
    kPanelRemoved = 25,
    kWorkshopWired = 26,
    kValve4Closed = 27,
    // Two valves closed: the crane has swung over the robot.
    kCraneMoved = 28,
    // All four closed: the body stands on the legs.
    kBodyLowered = 29,
    kClockWired = 30,
    kClockLettersSolved = 31,
    kGaugeDigitsSolved = 32,
    kRightArmFitted = 33,
    kCapsule2ClueSeen = 34,
    kLeftArmFitted = 35,
    kWaterTaken = 36,
    kTubePoured = 37,
    kBeakersSolved = 38,
    kCapsule1ClueSeen = 39,
    kCheeseTaken = 40,
    kCheeseGiven = 41,
    kChip1Received = 42,
    kRingsClueSeen = 43,
    kRingsSolved = 44,
    kChip2Taken = 45,
    kChip3Taken = 46,
    kChip4Taken = 47,
    kChipsPlaced = 48,
    // Both arms and the turned head: the robot walks to the last door.
    kFinaleBegun = 49,
    kMouseDoorKnocked = 50,
};

enum Item {
    kLabKey = 1,
    kSpanner = 2,
    kValve2Handle = 3,
    kValve3Handle = 4,
    kScrewdriver = 5,
    kWaterFlask = 6,
    kCheese = 7,
    kChip1 = 8,
    kChip2 = 9,
    kChip3 = 10,
    kChip4 = 11,
    kSlide = 12,
};

// The screens that the code leads to.
enum Screen {
    kHatchesOpenScreen = 110,
    kRightStandbyScreen = 114,
    kLeftStandbyScreen = 116,
    kRightArmDoneScreen = 122,
    kLeftArmDoneScreen = 132,
    kHeadDoneScreen = 142,
    kChipHatchOpenScreen = 143,
    kCraneScreen = 170,
    kLowerCoverGoneScreen = 310,
    kUpperCoverGoneScreen = 313,
    kHatchRisingScreen = 321,
    kLowerCoverScreen = 322,
    kPanelGoneScreen = 336,
    kWiringScreen = 340,
    kWorkshopDoorScreen = 341,
    kWorkshopOpenScreen = 342,
    kClockPoweringScreen = 345,
    kClockLettersScreen = 346,
    kValve3ReturnScreen = 370,
    kValve3NoHandleScreen = 371,
    kValve3OpenScreen = 372,
    kValve3ClosedScreen = 373,
    kMouseDoorScreen = 380,
    kMouseDoorOpenScreen = 381,
    kMouseWakeScreen = 383,
    kMouseRoomScreen = 385,
    kDrawersSolvedScreen = 513,
    kBoxSolvedScreen = 553,
    kBoxOpenScreen = 554,
    kValve2ReturnScreen = 710,
    kValve2NoHandleScreen = 711,
    kValve2OpenScreen = 712,
    kValve2ClosedScreen = 713,
    kBoltsGoneScreen = 731,
    kValve1ReturnScreen = 732,
    kValve1ClosedScreen = 733,
    kValve4ReturnScreen = 910,
    kValve4ClosedScreen = 911,
    kChipsSolvedScreen = 922,
    kHeadTurnedScreen = 923,
    kLastDoorScreen = 932,
    kLastDoorOpenScreen = 933,
    kFinaleScreen = 950,
    kFinaleWalkScreen = 951,
    kFinaleDoorScreen = 952,
    kFinaleOpenScreen = 953,
    kClearScreen = 2000,
};

constexpr int kChipNashi = 9;
// Slot to chip 0 to 3, or 9 for an empty slot: "0123" when slot i holds chip i.
constexpr RoomKey kChipPosKey{"R121ChipPos", "R121SaveChipPos"};

// The closed events of valves 1 to 4.
constexpr std::array<int, 4> kValveClosed{kValve1Closed, kValve2Closed, kValve3Closed, kValve4Closed};

// Below the room controller.
constexpr std::string_view kChipPath = "ShikakeObj/ShikakeChip", kHaisenPath = "ShikakeObj/ShikakeHaisen",
                           kHakoPath = "ShikakeObj/ShikakeHako", kSwitchPath = "ShikakeObj/ShikakeSwitch",
                           kBarubuPath = "ShikakeObj/ShikakeBarubu", kBoltPath = "ShikakeObj/ShikakeBolt",
                           kRoboPath = "ShikakeObj/ShikakeRoboNezumi", kBookPath = "r121_item_book",
                           kUchiFutaPath = "ShikakeObj/ShikakeHako/r121_shikake_hako_uchi_futa",
                           kPlanterPath = "r121_planter", kDrawerButtonsPath = "r121_kusuri_tana_hikidashi_button";

}  // namespace doors::r121
