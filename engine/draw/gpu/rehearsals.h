#pragma once

#include "engine/draw/display_list.h"

namespace doors {

inline constexpr int kRehearsalCount = 5;

// Stages that nobody sees. A driver compiles a shader when it first draws with it, so each asks for a little more than
// those before it, and the last for buffers of the screen's size.
Stage Rehearsal(int number, glm::ivec2 screenSize);

}  // namespace doors
