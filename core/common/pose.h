#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "engine/scene/node.h"

namespace doors {

// How a node stands under its parent. What is left out stays as it is.
struct Pose {
    std::optional<Vec3> position, euler, scale;
    std::optional<bool> shown;

    // All four, as they are now.
    static Pose Of(NodeRef node);
    void ApplyTo(NodeRef node) const;
};

inline Pose At(Vec3 position) { return {.position = position}; }
inline Pose At(Vec3 position, Vec3 euler) { return {position, euler}; }
inline Pose Turned(Vec3 euler) { return {.euler = euler}; }

// Tables with which a room rebuilds itself from its flags:
//
//   ShowByEvent({{m_KeyObj, Until(kKeyTaken)}, {RoomObject("Lamp/Light"), Between(kLampOn, kLampOff)}});
//   PoseByEvent({{m_LidObj, Once(kBoxOpen), Turned({80, 0, 0}), Turned({0, 0, 0})}});
struct ShowRow {
    NodeRef node;
    bool shown;
};
void ShowByEvent(std::initializer_list<ShowRow> rows);

// Shows the first `count` of the nodes, and hides the rest.
void ShowFirst(std::span<const NodeRef> nodes, int count);

struct PoseRow {
    NodeRef node;
    bool when;
    Pose pose, otherwise;
};
void PoseByEvent(std::initializer_list<PoseRow> rows);

}  // namespace doors
