#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/fault.h"
#include "engine/scene/ref.h"

namespace doors {

class Component;
class Node;
using NodeRef = Ref<Node>;

// What stays the same when a node changes parent.
enum class Keep { Local, World };

// A place in a scene: a name, a pose, children and components.
class Node final : public Object {
public:
    ~Node() override;

    // Without a parent the node joins the active scene.
    static NodeRef Make(std::string name, NodeRef parent = {});
    // Takes effect at the end of the frame, though lookups and messages pass the node by from now on.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return m_Destroyed; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag);

    bool IsActiveSelf() const { return m_ActiveSelf; }
    // True when this node and all above it are active.
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // At the top of a scene this is the scene's own node.
    NodeRef Parent() const { return m_Parent; }
    void SetParent(NodeRef parent, Keep keep = Keep::Local);
    void SetSiblingIndex(size_t index);
    // A copy, safe to walk while the tree changes. Destroyed children are left out.
    std::vector<NodeRef> Children() const;
    // The tree as it stands, for code that only looks.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return m_Children; }
    // Names joined by "/"; ".." is the parent. Find reports a missing path, TryFind does not.
    NodeRef Find(std::string_view path, Place place = Place::current());
    NodeRef TryFind(std::string_view path);

    // Position, Rotation, Euler and Scale are relative to the parent.
    Vec3 Position() const { return m_Position; }
    Quat Rotation() const { return m_Rotation; }
    Vec3 Euler() const { return ToEuler(m_Rotation); }
    Vec3 Scale() const { return m_Scale; }
    void SetPosition(Vec3 position);
    void SetPosition(Axis axis, float value);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    Quat WorldRotation() const;
    // Exact unless a stretched parent is also turned.
    Vec3 WorldScale() const;
    Vec3 WorldEuler() const { return ToEuler(WorldRotation()); }
    void SetWorldPosition(Vec3 position);
    void SetWorldRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetWorldRotation(FromEuler(degrees)); }
    Vec3 Right() const { return WorldRotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return WorldRotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return WorldRotation() * Vec3(0, 0, 1); }

    // Turns about the node's own axes, the scene's axes, or a line through a point of the scene.
    void Turn(Vec3 degrees);
    void TurnInWorld(Vec3 degrees);
    void TurnAround(Vec3 point, Vec3 axis, float degrees);

    // Get reports a missing component, TryGet does not.
    template <class T>
    Ref<T> TryGet() const {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }
    template <class T>
    Ref<T> Get(Place place = Place::current()) const {
        Ref<T> found = TryGet<T>();
        if (!found) ReportMissing(typeid(T), place);
        return found;
    }
    // Every T on this node and below it, parents first, hidden ones too.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    // The component's create and enable steps run at once.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), true));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Calls the operation of that name on every component of the node that has one. Send reports it when none has.
    void Send(std::string_view message, const std::any& argument = {}, Place place = Place::current());
    bool SendOptional(std::string_view message, const std::any& argument = {});

    // Cameras draw the layers of their mask. A node at -1 is on its parent's layer; the top is on layer 0.
    int layer = -1;
    // On a canvas: the rectangle centred on the node, or, with `stretch`, the whole canvas.
    Vec2 size{0};
    bool stretch = false;

private:
    friend class World;
    friend class TreeBuilder;

    explicit Node(std::string name);
    Component* Attach(std::unique_ptr<Component> component, bool create);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkMoved();
    void MarkDestroyed();
    void ReportMissing(const std::type_info& type, Place place) const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        if (m_Destroyed) return;
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : m_Children) child->Collect(found);
    }

    std::string m_Name, m_Tag;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_Position{0}, m_Scale{1};
    Quat m_Rotation{1, 0, 0, 0};
    mutable Mat4 m_WorldMatrix{1};
    mutable bool m_Moved = true;
    bool m_ActiveSelf = true, m_Active = true, m_Destroyed = false;
};

// The oldest node with the tag, hidden or not. FindTagged reports a missing one.
NodeRef FindTagged(std::string_view tag, Place place = Place::current());
NodeRef TryFindTagged(std::string_view tag);
std::vector<NodeRef> FindAllTagged(std::string_view tag);

// Messages by tag. SendTo needs the node and a receiver on it; the other two need neither.
void SendTo(std::string_view tag, std::string_view message, const std::any& argument = {},
            Place place = Place::current());
void SendToOptional(std::string_view tag, std::string_view message, const std::any& argument = {});
void SendToAll(std::string_view tag, std::string_view message, const std::any& argument = {});

}  // namespace doors
