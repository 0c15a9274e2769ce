/*
 * Keeps the tree of nodes and finds, hides, moves, destroys and messages what is in it. A node
 * owns its children and components, while m_Parent only points back up, so a move must change both
 * sides. m_Active and m_Destroyed also depend on the nodes above and are pushed down when
 * something there changes. Destroy marks a whole subtree at once but only queues its top with the
 * World, so the objects outlive the call. Tags are looked up in a table of the current World.
 */
#include "engine/scene/node.h"

#include "engine/scene/guard.h"
#include "engine/scene/registry.h"

namespace doors {

Node::Node(std::string name) : m_Name(std::move(name)) {}

// Handles go dead before the members are torn down, so a component's destructor that tests a
// handle to this node finds it empty.
Node::~Node() { EndLife(); }

NodeRef Node::Make(std::string name, NodeRef parent) {
    // A handle whose node is gone counts as no parent.
    Node& above = parent ? *parent : *World::Current().ActiveScene();
    Node& node = *above.m_Children.emplace_back(new Node(std::move(name)));
    node.m_Parent = &above;
    node.m_Active = above.m_Active;
    node.m_Destroyed = above.m_Destroyed;
    return node;
}

void Node::Destroy() {
    // Destroying a parent marks its children, so a later call on a child queues nothing. Child
    // first and then parent queues both.
    if (m_Destroyed) return;
    MarkDestroyed();
    World::Current().m_ToDestroy.push_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : m_Children) child->Destroy();
}

void Node::MarkDestroyed() {
    m_Destroyed = true;
    for (const auto& child : m_Children) child->MarkDestroyed();
}

// The node without a parent is left out: for Lamp in Desk in the scene Hall, below the world's
// root, this gives "Hall/Desk/Lamp".
std::string Node::Path() const { return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

void Node::SetTag(std::string tag) {
    auto& tagged = World::Current().m_Tagged;
    if (!m_Tag.empty()) std::erase(tagged[m_Tag], NodeRef(this));
    m_Tag = std::move(tag);
    // The node joins at the end, so setting the same tag again puts it behind the others that have
    // it.
    if (!m_Tag.empty()) tagged[m_Tag].push_back(this);
}

void Node::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

// Every flag changes before any hook runs, so that hooks see the tree as it will be.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    auto spread = [&changed](auto& self, Node& node) -> void {
        bool active = node.m_ActiveSelf && (!node.m_Parent || node.m_Parent->m_Active);
        // The nodes below depend on this flag alone, so where it stays the same the walk can stop.
        // A child that is hidden itself gets no hooks when its parent hides.
        if (active == node.m_Active) return;
        node.m_Active = active;
        for (const auto& component : node.m_Components) {
            if (!active) component->StopRoutines();
            changed.push_back(component.get());
        }
        for (const auto& child : node.m_Children) self(self, *child);
    };
    spread(spread, *this);
    // Hooks may add or move nodes, so they run from this list and not during the walk over the
    // children.
    for (Component* component : changed) component->RefreshLive();
}

// Hands the node's ownership to the caller, who must put it back into a tree or it is deleted.
// m_Parent stays as it was, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Parent->m_Children;
    auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(NodeRef parent, Keep keep) {
    if (m_Destroyed) return;
    Node& above = parent ? *parent : *World::Current().ActiveScene();
    // Checked before anything changes, so a throw leaves the tree whole. A loop would cut the
    // subtree off from the root and make it own itself.
    for (const Node* node = &above; node; node = node->m_Parent)
        if (node == this) throw ContentFault(Path() + " cannot go below itself");

    // The world pose has to be read while the old parent is still in place.
    Vec3 position = WorldPosition(), scale = WorldScale();
    Quat rotation = WorldRotation();
    std::unique_ptr<Node> self = Detach();
    above.m_Children.push_back(std::move(self));
    m_Parent = &above;
    MarkMoved();
    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // A world scale of 2 below a parent of world scale 4 becomes a local scale of 0.5.
        SetScale(scale / above.WorldScale());
    }
    // No queueing is needed, since the new parent owns the node and takes it along when it goes.
    if (above.m_Destroyed) MarkDestroyed();
    RefreshActive();
}

void Node::SetSiblingIndex(size_t index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The index counts the siblings without this node, destroyed ones included. In A, B, C, moving
    // A to 1 gives B, A, C, and moving it to 9 puts it last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

std::vector<NodeRef> Node::Children() const {
    std::vector<NodeRef> children;
    for (const auto& child : m_Children)
        if (!child->m_Destroyed) children.emplace_back(*child);
    return children;
}

NodeRef Node::TryFind(std::string_view path) {
    if (path.empty()) return this;
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (name == ".") return TryFind(rest);
    if (name == "..") return m_Parent ? m_Parent->TryFind(rest) : nullptr;
    for (const auto& child : m_Children) {
        // A node on its way out can still see its own parts.
        if (child->m_Name != name || (child->m_Destroyed && !m_Destroyed)) continue;
        // Siblings may share a name. If the rest of the path is not below the first, the next one
        // is tried.
        if (NodeRef found = child->TryFind(rest)) return found;
    }
    return {};
}

NodeRef Node::Find(std::string_view path, Place place) {
    NodeRef found = TryFind(path);
    if (!found) ReportFault(fmt::format("no \"{}\" below {}", path, Path()), place);
    return found;
}

void Node::ReportMissing(const std::type_info& type, Place place) const {
    ReportFault(fmt::format("no {} on {}", ClassName(type), Path()), place);
}

Component* Node::Attach(std::unique_ptr<Component> component, bool create) {
    Component& added = *m_Components.emplace_back(std::move(component));
    // Both are set before Create, so that its code can already reach the node and the class.
    added.m_Node = this;
    added.m_Class = FindClass(typeid(added));
    if (create) {
        added.Create();
        added.RefreshLive();
    }
    return &added;
}

bool Node::SendOptional(std::string_view message, const std::any& argument) {
    if (m_Destroyed) return false;
    bool received = false;
    // The count is taken once, so components that an operation adds do not get this message.
    // Indexing stays valid when the vector grows.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component& component = *m_Components[i];
        const Operation* operation = component.m_Class ? component.m_Class->FindOperation(message) : nullptr;
        if (!operation) continue;
        // An operation that throws still counts as a receiver.
        received = true;
        Guarded(&component, message, [&] { (*operation)(component, argument); });
    }
    return received;
}

void Node::Send(std::string_view message, const std::any& argument, Place place) {
    if (!m_Destroyed && !SendOptional(message, argument))
        ReportFault(fmt::format("no receiver for \"{}\" on {}", message, Path()), place);
}

std::vector<NodeRef> FindAllTagged(std::string_view tag) {
    std::vector<NodeRef> found;
    auto& tagged = World::Current().m_Tagged;
    if (auto entry = tagged.find(tag); entry != tagged.end())
        std::ranges::copy_if(entry->second, std::back_inserter(found),
                             [](const NodeRef& node) { return !node->IsDestroyed(); });
    return found;
}

NodeRef TryFindTagged(std::string_view tag) {
    std::vector<NodeRef> found = FindAllTagged(tag);
    return found.empty() ? nullptr : found.front();
}

NodeRef FindTagged(std::string_view tag, Place place) {
    NodeRef found = TryFindTagged(tag);
    if (!found) ReportFault(fmt::format("no node is tagged \"{}\"", tag), place);
    return found;
}

void SendTo(std::string_view tag, std::string_view message, const std::any& argument, Place place) {
    if (NodeRef node = TryFindTagged(tag))
        node->Send(message, argument, place);
    else
        ReportFault(fmt::format("no node is tagged \"{}\" to take \"{}\"", tag, message), place);
}

void SendToOptional(std::string_view tag, std::string_view message, const std::any& argument) {
    if (NodeRef node = TryFindTagged(tag)) node->SendOptional(message, argument);
}

void SendToAll(std::string_view tag, std::string_view message, const std::any& argument) {
    for (const NodeRef& node : FindAllTagged(tag)) node->SendOptional(message, argument);
}

}  // namespace doors
