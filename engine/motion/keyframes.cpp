/*
 * Works out a track's value at a given time, and reads and writes the node properties that tracks
 * animate. ClipEvent delivers its message to a node found from the player.
 */
#include "engine/motion/keyframes.h"

#include "engine/motion/spline.h"
#include "engine/motion/tween.h"

namespace doors {

Vec3 KeyTrack::ValueAt(float time) const {
    // The comparison converts to 1 or 0, so a track without keys gives full scale or active, and
    // zero for position and rotation.
    if (keys.empty()) return Vec3(property == Property::Scale || property == Property::Active);
    // Strictly later, so a time that falls on a key takes that key as `last`. The gap that t is
    // divided by is then above 0, even where two keys share a time.
    auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    auto last = next - 1;
    if (next == keys.end() || curve == Curve::Step || property == Property::Active) return last->value;

    float t = (time - last->time) / (next->time - last->time);
    if (curve == Curve::Spline) {
        // At either end of the track the missing neighbour is replaced by the end key itself.
        auto before = last == keys.begin() ? last : last - 1, after = next + 1 == keys.end() ? next : next + 1;
        return SplinePoint(before->value, last->value, next->value, after->value, t);
    }
    return glm::mix(last->value, next->value, curve == Curve::Smooth ? Eased(Ease::InOutSine, t) : t);
}

Vec3 KeyTrack::Read(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return node.Position();
        case Property::Rotation: return node.Euler();
        case Property::Scale: return node.Scale();
        case Property::Active: break;
    }
    return Vec3(node.IsActiveSelf());
}

void KeyTrack::Write(Node& node, Property property, Vec3 value) {
    switch (property) {
        case Property::Position: return node.SetPosition(value);
        case Property::Rotation: return node.SetEuler(value);
        case Property::Scale: return node.SetScale(value);
        case Property::Active: return node.SetActive(value.x > 0.5f);
    }
}

void ClipEvent::Fire(Node& player) const {
    if (NodeRef receiver = player.Find(path)) receiver->Send(message);
}

}  // namespace doors
