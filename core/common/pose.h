#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace doors {

// How a node stands under its parent. What is left out stays as it is. Content gives one with room:pose_row.
struct Pose {
    std::optional<Vec3> position, euler, scale;
    std::optional<bool> shown;
    DOORS_RECORD(position, euler, scale, shown);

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

// A part that slides along one axis of its parent, from where it stands shut to where it stands open. The content
// gives all of it (kit/room/poses.lua), so that its numbers are written once, in the pose that its screens show:
//
//   PoseByEvent({m_Drawer.When(Once(kDrawerOpen))});      m_Drawer.Open(0.8f);
struct Slide {
    NodeRef node;
    Axis axis = Axis::x;
    float shut = 0, open = 0;
    DOORS_RECORD(node, axis, shut, open);

    PoseRow When(bool isOpen) const;
    void SetOpen(bool isOpen) const;
    Tween Open(float seconds) const;
    Tween Close(float seconds) const;
};

// A part that turns about its own axes, from its angles shut to its angles open. The content gives all of it.
struct Hinge {
    NodeRef node;
    Vec3 shut{0}, open{0};
    DOORS_RECORD(node, shut, open);

    PoseRow When(bool isOpen) const { return {node, isOpen, Turned(open), Turned(shut)}; }
    void SetOpen(bool isOpen) const;
    // The shortest way.
    Tween Open(float seconds) const;
    Tween Close(float seconds) const;
    // By the angles between shut and open as they are given, whole turns and all: for a part that stands shut.
    Tween TurnOpen(float seconds) const;
};

// The turns of a row of parts, kept while a hint or answer page poses them and given back after:
//
//   m_DialsKept.Keep(m_DialObj);   TurnEach(m_DialObj, kSeikai);   ...   m_DialsKept.GiveBack(m_DialObj);
class TurnsKept {
public:
    void Keep(std::span<const NodeRef> parts);
    // To as many parts as were kept.
    void GiveBack(std::span<const NodeRef> parts) const;

private:
    std::vector<Quat> m_Turns;
};

// Each part to its angles, as far as both go.
void TurnEach(std::span<const NodeRef> parts, std::span<const Vec3> eulers);

}  // namespace doors
