#pragma once

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace doors {

struct ClassInfo;

// One behaviour of a node. Content sets its public fields before the create step; DOORS_COMPONENT names them.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    NodeRef Find(std::string_view path, Place place = Place::current()) const { return m_Node->Find(path, place); }
    template <class T>
    Ref<T> Get(Place place = Place::current()) const {
        return m_Node->Get<T>(place);
    }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node.
    bool IsLive() const { return m_Live; }

    // Runs the routine up to its first wait. It ends when the node is hidden or destroyed.
    RoutineHandle Run(Routine routine);
    // For endless scenery: neither the routine nor what it sets going makes the game count as busy.
    RoutineHandle RunAmbient(Routine routine);
    // A routine that waits and then runs `code`.
    RoutineHandle After(float seconds, std::function<void()> code);
    void StopRoutines();

    // True while an Update step is at work on something that the player has to wait for.
    virtual bool IsBusy() const { return false; }
    // Null for a class that is not registered.
    const ClassInfo* Class() const { return m_Class; }

protected:
    // Inside instantiation, hidden or not, once the whole tree stands under its parent with its fields set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which the component is live.
    virtual void Start() {}
    virtual void OnDisable() {}
    // At the end of the frame. The rest of the scene may be going too: look with TryFind and test handles.
    virtual void OnDestroy() {}
    // The game went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class World;
    friend class TreeBuilder;
    friend class RoutineRunner;

    // Every frame, and every 0.02 s. These two defaults take the component off the list that calls them.
    virtual void Update() { m_Updates = false; }
    virtual void FixedUpdate() { m_FixedUpdates = false; }

    void Create();
    void RefreshLive();

    Node* m_Node = nullptr;
    const ClassInfo* m_Class = nullptr;
    // Routines remember this number, and end when it changes.
    unsigned m_RoutineEra = 0;
    bool m_Enabled = true, m_Created = false, m_Live = false, m_Started = false;
    bool m_Updates = true, m_FixedUpdates = true;
};

}  // namespace doors
