#pragma once

#include <fmt/format.h>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"

// What the room's own code and its hint pages both know of the scene.
namespace doors::r103 {

// The puzzles, below the room controller.
inline constexpr std::string_view kClockPath = "ShikakeTokei", kCatPath = "ShikakeCat", kPumpkinPath = "ShikakePumpkin",
                                  kCupPath = "ShikakeCup", kPanelPath = "ShikakeWallZukeiPanel";

inline const std::vector<Vec3> kCupSlots{{13.53468f, 2.724272f, 3.315252f}, {13.174169f, 2.724661f, 2.689001f}};
inline const std::vector<Vec3> kPumpkinSlots{{-11.64427f, 6.202393f, 1.413765f},
                                             {-12.50052f, 5.413849f, 2.828272f},
                                             {-12.0943f, 4.620556f, 2.133625f},
                                             {-11.27724f, 3.829226f, 0.745266f}};

inline constexpr float kOpenTime = 0.8f, kCushionLiftedY = 2.1f;
inline const Vec3 kFridgeOpen{0, 110, 0};

inline constexpr int kRibbonButtons = 4;
inline constexpr Color kRibbonGrey = Color::Bytes(43, 43, 43);

// Buttons count from 0.
inline NodeRef RibbonButton(NodeRef ribbon, int button) {
    return ribbon->Find(fmt::format("r103_ribbon_button{}", button + 1));
}

}  // namespace doors::r103
