/*
 * Builds the short motions of a pressed part, each from two halves of 0.05 s. PushOffset gives
 * Push its offset.
 */
#include "units/pieces/press_motion.h"

namespace doors {
namespace {

constexpr float kHalfPress = 0.05f;

}  // namespace

Vec3 PushOffset(const Node& part, Hoko direction, float distance) {
    // In the order of Hoko, whose value is the index; a change to one needs the same change to the
    // other.
    static const Vec3 kDirections[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    return part.Rotation() * kDirections[static_cast<int>(direction)] * distance;
}

Tween Push(NodeRef part, Vec3 offset, Callback pressedIn) {
    // The part must be at rest when this is called, since its present position is taken as the one
    // to come back to.
    Vec3 rest = part->Position();
    part->SetPosition(rest + offset);
    return Sequence().Pause(kHalfPress).Call(part, pressedIn).Append(Animate(part).MoveTo(rest, kHalfPress));
}

Tween Pulse(NodeRef part, float scale) {
    return Sequence().Append(Animate(part).ScaleTo(scale, kHalfPress)).Append(Animate(part).ScaleTo(1.0f, kHalfPress));
}

}  // namespace doors
