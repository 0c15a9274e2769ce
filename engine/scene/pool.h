#pragma once

#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace doors {

// Hands out instances of templates and takes them back for reuse. Each is sent "OnSpawned" as it goes out.
class ObjectPool : public Component {
public:
    std::string poolName;

    // Reports a missing pool.
    static Ref<ObjectPool> Named(std::string_view name, Place place = Place::current());

    NodeRef Spawn(const Template& source, NodeRef parent = {});
    // Hides the node and keeps it. One that did not come from this pool is destroyed.
    void Despawn(NodeRef node);

private:
    struct Instance {
        NodeRef node;
        std::weak_ptr<const Tree> source;
        bool out = true;
    };

    std::vector<Instance> m_Instances;
};

}  // namespace doors
