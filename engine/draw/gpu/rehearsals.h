#pragma once

#include "engine/draw/display_list.h"

namespace doors {

inline constexpr int kRehearsalCount = 5;

// Stages that nobody sees. A driver compiles a shader when it first draws with it, so each asks for a little more than
// those before it. They are tiny: buffers of the screen's size would cost the title some 20 MiB for the sake of a
// few milliseconds when the first room is drawn.
Stage Rehearsal(int number);

}  // namespace doors
