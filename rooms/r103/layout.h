#pragma once

#include <fmt/format.h>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"

// What the room's own code and its hint pages both know of the scene.
namespace doors::r103 {

// The puzzles, below the room controller.
inline constexpr std::string_view kClockPath = "ShikakeTokei", kCatPath = "ShikakeCat", kPumpkinPath = "ShikakePumpkin",
                                  kCupPath = "ShikakeCup", kPanelPath = "ShikakeWallZukeiPanel";

inline constexpr int kCupSlotCount = 2, kPumpkinSlotCount = 4;
// Where each slot holds its piece, as the content gives it to the puzzle.
const std::vector<Vec3>& CupSlots();
const std::vector<Vec3>& PumpkinSlots();

// The cushion and the fridge's door, as the content gives them to the room controller.
const Slide& Cushion();
const Hinge& FridgeDoor();

inline constexpr float kOpenTime = 0.8f;

inline constexpr int kRibbonButtons = 4;
inline constexpr Color kRibbonGrey = Color::Bytes(43, 43, 43);

// Buttons count from 0.
inline NodeRef RibbonButton(NodeRef ribbon, int button) {
    return ribbon->Find(fmt::format("r103_ribbon_button{}", button + 1));
}

}  // namespace doors::r103
