#include "core/common/pose.h"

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
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

void PoseByEvent(std::initializer_list<PoseRow> rows) {
    for (const PoseRow& row : rows) (row.when ? row.pose : row.otherwise).ApplyTo(row.node);
}

}  // namespace doors
