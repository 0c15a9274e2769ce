#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/fields.h"

// How a pressed part answers the finger. Both motions take 0.1 s.
namespace doors {

// One of a part's own directions.
enum class Hoko { forward, back, right, left, up, down };
DOORS_ENUM_NAMES(Hoko, forward, back, right, left, up, down);

// In the space of the part's parent, so that a lock works on any wall.
Vec3 PushOffset(const Node& part, Hoko direction, float distance);

// Jumps in, holds there, and comes back. `pressedIn` runs when the hold is over.
Tween Push(NodeRef part, Vec3 offset, Callback pressedIn = {});

// Swells to `scale` and comes back to 1.
Tween Pulse(NodeRef part, float scale);

}  // namespace doors
