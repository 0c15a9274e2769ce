#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace doors {

// Routines that run side by side and are waited for together, by the routine that started them:
//
//   JoinedRoutines flights;
//   for (int bee = 0; bee < kBees; ++bee) flights.Start(*this, CoFly(bee));
//   while (flights.IsRunning()) co_await NextFrame();
//   GoToScreen(kSwarmScreen);
//
// Each is started as Component::Run starts it, up to its first wait, before the next one begins, and ends with its
// owner's node. They end too when the JoinedRoutines is gone: with the routine that waits for them, if it is stopped.
class JoinedRoutines {
public:
    JoinedRoutines() = default;
    JoinedRoutines(const JoinedRoutines&) = delete;
    JoinedRoutines& operator=(const JoinedRoutines&) = delete;
    ~JoinedRoutines() { Stop(); }

    void Start(Component& owner, Routine routine) { m_Handles.push_back(owner.Run(std::move(routine))); }
    // Until the last of them has ended.
    bool IsRunning() const { return std::ranges::any_of(m_Handles, &RoutineHandle::IsRunning); }
    void Stop() {
        for (RoutineHandle& handle : m_Handles) handle.Stop();
    }

private:
    std::vector<RoutineHandle> m_Handles;
};

}  // namespace doors
