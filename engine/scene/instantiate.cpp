/*
 * Turns a template's recorded data into live nodes with their components. AddNode goes down the
 * record, making each node and its components on the way, and leaves two lists behind: the nodes,
 * and each component with the data of its fields. Build then passes over the component list once
 * for each later phase. Instantiate and World::AddScene both go through Build; AddScene puts the
 * tree below the world's root and then runs the start steps.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/guard.h"
#include "engine/scene/registry.h"

namespace doors {

// Makes all the nodes, then sets all the fields, which may name any of them, and only then runs the hooks.
class TreeBuilder {
public:
    explicit TreeBuilder(const Template& source) : m_Source(source), m_Record(source.tree->Read()) {}

    NodeRef Build(NodeRef parent, const std::string& name) {
        Node& root = AddNode(*m_Record, parent);
        if (!name.empty()) root.SetName(name);
        for (auto [component, fields] : m_Components)
            if (fields) SetFields(*component, *fields);
        for (auto [component, fields] : m_Components) component->Create();
        // Live state waits for the last Create, so that whatever it sets off finds all components
        // of the tree created.
        for (auto [component, fields] : m_Components) component->RefreshLive();
        return root;
    }

private:
    static const Data* Member(const Data& data, const char* key) {
        auto found = data.find(key);
        return found == data.end() ? nullptr : &*found;
    }

    template <class T>
    T Value(const Data& data, const char* key, Node& node, T value) const {
        // An absent key keeps the default that was passed in. A failed read is reported under the
        // key's name, and the build goes on.
        if (const Data* member = Member(data, key))
            Guarded(&node, key, [&] { FieldValue(*member, {m_Source.bundle, m_Nodes, node}).Read(value); });
        return value;
    }

    Node& AddNode(const Data& data, NodeRef parent) {
        Node& node = *Node::Make({}, parent);
        m_Nodes.push_back(&node);
        node.SetName(Value<std::string>(data, "name", node, {}));
        node.SetTag(Value<std::string>(data, "tag", node, {}));
        node.SetActive(Value(data, "active", node, true));
        node.SetPosition(Value(data, "position", node, Vec3(0)));
        node.SetEuler(Value(data, "rotation", node, Vec3(0)));
        node.SetScale(Value(data, "scale", node, Vec3(1)));
        // A layer of 40 becomes 30, and -7 becomes -1, which stands for the parent's layer.
        node.layer = std::clamp(Value(data, "layer", node, -1), -1, 30);
        node.size = Value(data, "size", node, Vec2(0));
        node.stretch = Value(data, "stretch", node, false);
        if (const Data* components = Member(data, "components"))
            for (const Data& component : *components) AddComponent(component, node);
        if (const Data* children = Member(data, "children"); children && children->is_array())
            for (const Data& child : *children) AddNode(child, node);
        return node;
    }

    void AddComponent(const Data& data, Node& node) {
        auto name = Value<std::string>(data, "class", node, {});
        const ClassInfo* info = FindClass(name);
        // A class without a maker is refused like an unknown name. The component is left out, and
        // the rest of the node is still built.
        if (!info || !info->make) return ReportFault(fmt::format("no class \"{}\" for {}", name, node.Path()));
        Component* component = node.Attach(info->make(), false);
        component->m_Enabled = Value(data, "enabled", node, true);
        m_Components.emplace_back(component, Member(data, "fields"));
    }

    void SetFields(Component& component, const Data& fields) const {
        FieldContext context{m_Source.bundle, m_Nodes, component.GetNode()};
        for (const auto& item : fields.items()) {
            // The guard sits inside the loop, so a field that fails does not keep those after it
            // from being set.
            Guarded(&component, item.key(), [&] {
                const FieldInfo* field = component.Class()->FindField(item.key());
                if (!field) throw ContentFault("no such field");
                field->read(component, FieldValue(item.value(), context));
            });
        }
    }

    const Template& m_Source;
    // The nodes' fields point into it until all are set.
    std::shared_ptr<const Data> m_Record;
    std::vector<Node*> m_Nodes;
    std::vector<std::pair<Component*, const Data*>> m_Components;
};

NodeRef Instantiate(const Template& source, NodeRef parent, Place place) {
    if (!source) {
        ReportFault("instantiated a template that is not set", place);
        return {};
    }
    // A create step may release the handle that `source` belongs to.
    Template kept = source;
    return TreeBuilder(kept).Build(parent, {});
}

NodeRef World::AddScene(std::string name, const Template& scene) {
    Template kept = scene;
    // A scene whose template is not set becomes an empty node of that name, without a report. An
    // empty name leaves a built scene the name from its record.
    NodeRef added = kept ? TreeBuilder(kept).Build(*m_Root, name) : Node::Make(name, *m_Root);
    RunStartSteps();
    return added;
}

}  // namespace doors
