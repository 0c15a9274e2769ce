/*
 * Holds a node's pose relative to its parent and works out the pose in the world on demand.
 * Setters store the local value and call MarkMoved; WorldMatrix rebuilds its cached matrix at the
 * next read. World setters convert to local values through the parent, so they need one.
 */
#include "engine/scene/component.h"

namespace doors {

// Below a node that has moved, all have moved; so the spreading can stop there.
void Node::MarkMoved() {
    if (std::exchange(m_Moved, true)) return;
    for (const auto& child : m_Children) child->MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    m_Position = position;
    MarkMoved();
}

void Node::SetPosition(Axis axis, float value) {
    m_Position[static_cast<int>(axis)] = value;
    MarkMoved();
}

void Node::SetRotation(Quat rotation) {
    m_Rotation = rotation;
    MarkMoved();
}

void Node::SetScale(Vec3 scale) {
    m_Scale = scale;
    MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    // Clearing the flag also brings the parent up to date, and so on upward. That keeps the rule
    // MarkMoved stops on: no node is up to date below one that has moved.
    if (std::exchange(m_Moved, false)) {
        Mat4 local = glm::mat4_cast(m_Rotation);
        // Scaling the columns of the rotation makes the scale apply first, along the node's own
        // axes.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_Scale[axis];
        local[3] = glm::vec4(m_Position, 1);
        m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    }
    return m_WorldMatrix;
}

Quat Node::WorldRotation() const { return m_Parent ? m_Parent->WorldRotation() * m_Rotation : m_Rotation; }

Vec3 Node::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale; }

void Node::SetWorldPosition(Vec3 position) {
    SetPosition(glm::inverse(m_Parent->WorldMatrix()) * glm::vec4(position, 1));
}

void Node::SetWorldRotation(Quat rotation) { SetRotation(glm::conjugate(m_Parent->WorldRotation()) * rotation); }

void Node::Turn(Vec3 degrees) { SetRotation(glm::normalize(m_Rotation * FromEuler(degrees))); }

void Node::TurnInWorld(Vec3 degrees) { SetWorldRotation(glm::normalize(FromEuler(degrees) * WorldRotation())); }

void Node::TurnAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // A node at (1, 0, 0) turned 90 degrees about the y axis through the origin lands at (0, 0,
    // -1).
    SetWorldPosition(point + turn * (WorldPosition() - point));
    SetWorldRotation(glm::normalize(turn * WorldRotation()));
}

}  // namespace doors
