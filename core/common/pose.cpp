/*
 * Reads and sets how nodes stand, either at once from tables of rows or over time as tweens. A
 * slide or hinge holds a shut and an open value, and its table row, its instant setter and its
 * tweens all draw on that pair. No flag is kept here: the caller passes in whether a part is open
 * or shown.
 */
#include "core/common/pose.h"

#include "engine/motion/tween.h"

namespace doors {

Pose Pose::Of(NodeRef node) { return {node->Position(), node->Euler(), node->Scale(), node->IsActiveSelf()}; }

void Pose::ApplyTo(NodeRef node) const {
    if (position) node->SetPosition(*position);
    if (euler) node->SetEuler(*euler);
    if (scale) node->SetScale(*scale);
    if (shown) node->SetActive(*shown);
}

void ShowByEvent(std::initializer_list<ShowRow> rows) {
    for (const ShowRow& row : rows) row.node->SetActive(row.shown);
}

void ShowFirst(std::span<const NodeRef> nodes, int count) {
    // A count of 0 or less hides them all, and one beyond the end shows them all.
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

void PoseByEvent(std::initializer_list<PoseRow> rows) {
    // Rows are applied in order, so if a node stands in two of them, the later one wins in what
    // both set.
    for (const PoseRow& row : rows) (row.when ? row.pose : row.otherwise).ApplyTo(row.node);
}

namespace {

Vec3 Along(NodeRef node, Axis axis, float value) {
    // The other two coordinates are taken as they are now. With the node at {1, 2, 3}, axis x and
    // value 5 give {5, 2, 3}. When therefore fixes them as its row is built, before PoseByEvent
    // applies any row.
    Vec3 position = node->Position();
    position[static_cast<int>(axis)] = value;
    return position;
}

}  // namespace

PoseRow Slide::When(bool isOpen) const {
    return {node, isOpen, At(Along(node, axis, open)), At(Along(node, axis, shut))};
}

void Slide::SetOpen(bool isOpen) const { node->SetPosition(axis, isOpen ? open : shut); }

Tween Slide::Open(float seconds) const { return Animate(node).MoveTo(axis, open, seconds); }

Tween Slide::Close(float seconds) const { return Animate(node).MoveTo(axis, shut, seconds); }

void Hinge::SetOpen(bool isOpen) const { node->SetEuler(isOpen ? open : shut); }

Tween Hinge::Open(float seconds) const { return Animate(node).TurnTo(open, seconds); }

Tween Hinge::Close(float seconds) const { return Animate(node).TurnTo(shut, seconds); }

// A relative turn: shut 0 and open 720 give two whole turns, where TurnTo would see no difference.
// It starts from wherever the part stands, so a second call goes on past open.
Tween Hinge::TurnOpen(float seconds) const { return Animate(node).TurnBy(open - shut, seconds); }

void TurnsKept::Keep(std::span<const NodeRef> parts) {
    // A second Keep replaces the first, so it must come before the parts are posed, or the posed
    // turns are what GiveBack returns.
    m_Turns.clear();
    for (const NodeRef& part : parts) m_Turns.push_back(part->Rotation());
}

void TurnsKept::GiveBack(std::span<const NodeRef> parts) const {
    for (size_t k = 0; k < parts.size() && k < m_Turns.size(); ++k) parts[k]->SetRotation(m_Turns[k]);
}

void TurnEach(std::span<const NodeRef> parts, std::span<const Vec3> eulers) {
    for (size_t k = 0; k < parts.size() && k < eulers.size(); ++k) parts[k]->SetEuler(eulers[k]);
}

}  // namespace doors
