/*
 * Keeps the running routines of a world and resumes them as it ticks; handles outside only watch
 * the entries owned here.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace doors {

class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine, bool ambient);
    void Tick();
    bool IsBusy() const;
    static bool IsAlive(const RunningRoutine& running);

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> m_Running;
};

}  // namespace doors
