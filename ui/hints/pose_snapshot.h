#pragma once

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"

namespace doors {

// Remembers how nodes stand, whether they show, and their colour, so that they can be put back.
class PoseSnapshot {
public:
    // Only the first time counts for each node. Returns the node.
    NodeRef Remember(NodeRef node);
    // Puts back and forgets all, the last remembered first.
    void Restore();

private:
    struct Entry {
        NodeRef node;
        Vec3 position, scale;
        Quat rotation;
        bool shown;
        Ref<Tinted> tinted;
        Color color;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace doors
