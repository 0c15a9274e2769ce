/*
 * Serves nodes from templates, preferring a hidden instance of the same template to a new one.
 * Spawn drops the records of nodes that are gone or marked destroyed before it searches, so a dead
 * node is not handed out.
 */
#include "engine/scene/pool.h"

#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(ObjectPool, FIELDS(poolName));

Ref<ObjectPool> ObjectPool::Named(std::string_view name, Place place) {
    for (const Ref<ObjectPool>& pool : World::Current().Root().GetAllBelow<ObjectPool>())
        if (pool->poolName == name) return pool;
    ReportFault(fmt::format("no pool is called \"{}\"", name), place);
    return {};
}

NodeRef ObjectPool::Spawn(const Template& source, NodeRef parent) {
    std::erase_if(m_Instances, [](const Instance& each) { return !each.node || each.node->IsDestroyed(); });
    auto idle = std::ranges::find_if(
        m_Instances, [&](const Instance& each) { return !each.out && each.source.lock() == source.tree; });
    NodeRef node;
    if (idle == m_Instances.end()) {
        node = Instantiate(source, parent);
        m_Instances.push_back({node, source.tree});
    } else {
        idle->out = true;
        node = idle->node;
        // The new parent comes before Show, so enable hooks see the new place. Fields and local
        // pose stay as they were at Despawn.
        node->SetParent(parent);
        node->Show();
    }
    node->SendOptional("OnSpawned");
    return node;
}

void ObjectPool::Despawn(NodeRef node) {
    auto instance = std::ranges::find(m_Instances, node, &Instance::node);
    if (instance == m_Instances.end()) return node->Destroy();
    instance->out = false;
    node->Hide();
}

}  // namespace doors
