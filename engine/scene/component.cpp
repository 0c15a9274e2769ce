/*
 * Turns changes in a component's state into calls of its hooks, and starts its routines in the
 * present world. RefreshLive calls a hook only when the live state really changes, so repeated
 * calls are harmless.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/routine_runner.h"

namespace doors {
namespace {

Routine WaitThenRun(float seconds, std::function<void()> code) {
    co_await Seconds(seconds);
    code();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshLive();
}

RoutineHandle Component::Run(Routine routine) {
    World& world = World::Current();
    return world.Routines().Start(*this, std::move(routine), world.ambient);
}

RoutineHandle Component::RunAmbient(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine), true);
}

RoutineHandle Component::After(float seconds, std::function<void()> code) {
    return Run(WaitThenRun(seconds, std::move(code)));
}

void Component::StopRoutines() { ++m_RoutineEra; }

void Component::Create() {
    Guarded(this, "the create step", [this] { OnCreate(); });
    // Set after the hook, so that SetEnabled inside OnCreate cannot bring on OnEnable yet.
    m_Created = true;
}

void Component::RefreshLive() {
    bool live = m_Created && m_Enabled && m_Node->IsActive();
    if (live == m_Live) return;
    // Stored before the hooks run, so that they see the new state and a nested call compares
    // against it.
    m_Live = live;
    if (live) {
        if (!m_Started) World::Current().m_ToStart.push_back(this);
        Guarded(this, "the enable step", [this] { OnEnable(); });
    } else {
        Guarded(this, "the disable step", [this] { OnDisable(); });
    }
}

}  // namespace doors
