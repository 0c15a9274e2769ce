#pragma once

#include "engine/scene/fields.h"

namespace doors {

struct Keyframe {
    float time = 0;
    Vec3 value{0};
    DOORS_RECORD(time, value);
};

// One property of one node over time. Rotations are Euler angles, each tweened as given; Active is on while x is 1.
struct KeyTrack {
    enum class Property { Position, Rotation, Scale, Active };
    // Smooth eases in and out of every key; Spline passes through them without slowing.
    enum class Curve { Smooth, Linear, Step, Spline };

    // From the node that plays the track; empty for that node itself.
    std::string path;
    Property property = Property::Position;
    Curve curve = Curve::Smooth;
    // In order of time.
    std::vector<Keyframe> keys;
    DOORS_RECORD(path, property, curve, keys);

    Vec3 ValueAt(float time) const;
    static Vec3 Read(const Node& node, Property property);
    static void Write(Node& node, Property property, Vec3 value);
};
DOORS_ENUM_NAMES(KeyTrack::Property, position, rotation, scale, active);
DOORS_ENUM_NAMES(KeyTrack::Curve, smooth, linear, step, spline);

// A message for the node at `path`, or for the node that plays the clip.
struct ClipEvent {
    float time = 0;
    std::string message;
    std::string path;
    DOORS_RECORD(time, message, path);

    void Fire(Node& player) const;
};

}  // namespace doors
