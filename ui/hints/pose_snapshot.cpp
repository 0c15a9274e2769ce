/*
 * Keeps one entry for each node, as it stood when first remembered, and writes the entries back
 * from last to first.
 */
#include "ui/hints/pose_snapshot.h"

namespace doors {

NodeRef PoseSnapshot::Remember(NodeRef node) {
    if (std::ranges::count(m_Entries, node, &Entry::node) > 0) return node;
    Ref<Tinted> tinted = node->TryGet<Tinted>();
    // White only fills the field of a node without Tinted; Restore does not write it back.
    m_Entries.push_back({node, node->Position(), node->Scale(), node->Rotation(), node->IsActiveSelf(), tinted,
                         tinted ? tinted->color : kWhite});
    return node;
}

void PoseSnapshot::Restore() {
    for (; !m_Entries.empty(); m_Entries.pop_back()) {
        const Entry& entry = m_Entries.back();
        if (!entry.node) continue;
        entry.node->SetPosition(entry.position);
        entry.node->SetRotation(entry.rotation);
        entry.node->SetScale(entry.scale);
        if (entry.tinted) entry.tinted->color = entry.color;
        entry.node->SetActive(entry.shown);
    }
}

}  // namespace doors
