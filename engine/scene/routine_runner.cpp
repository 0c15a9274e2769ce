/*
 * Runs coroutines a stretch at a time on behalf of components. Start runs a routine at once up to
 * its first wait, and Tick resumes it when the wait that Resume noted down is over. A routine ends
 * by a flag or through the state of its owner. The list in the runner owns the entries while
 * handles hold weak pointers, so an ended coroutine is destroyed only when Tick erases it.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/guard.h"

namespace doors {

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    unsigned era;
    bool ambient;
    bool stopped = false;
    double wakeTime = 0;
    int wakeFrame = 0;
};

bool RoutineHandle::IsRunning() const {
    auto running = m_Running.lock();
    return running && RoutineRunner::IsAlive(*running);
}

void RoutineHandle::Stop() {
    if (auto running = m_Running.lock()) running->stopped = true;
}

// The era is copied from the owner at the start, so a change of the owner's number ends every
// routine begun under the old one.
bool RoutineRunner::IsAlive(const RunningRoutine& running) {
    const Component* owner = running.owner.Get();
    return !running.stopped && owner && owner->m_RoutineEra == running.era && !owner->GetNode().IsDestroyed();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, bool ambient) {
    auto running = std::make_shared<RunningRoutine>(std::move(routine), owner, owner.m_RoutineEra, ambient);
    Resume(*running);
    if (!owner.GetNode().IsActive()) running->stopped = true;
    m_Running.push_back(running);
    return RoutineHandle(running);
}

void RoutineRunner::Resume(RunningRoutine& running) {
    auto handle = running.routine.m_Handle;
    AmbientScope scope(running.ambient);
    bool waits = false;
    Guarded(running.owner.Get(), "a routine", [&] {
        handle.resume();
        waits = !handle.done();
    });
    // An exception that Guarded absorbs leaves `waits` false, so a failed routine ends like a
    // finished one.
    if (!waits) {
        running.stopped = true;
        return;
    }
    const World& world = World::Current();
    // Both limits must pass. A wait of 0.5 seconds begun at time 2 in frame 100 ends just short of
    // time 2.5, and not before frame 101. The slack keeps rounding in the summed time from costing
    // a frame.
    running.wakeTime = world.Time() + handle.promise().wait.seconds - kTimeSlack;
    running.wakeFrame = world.Frame() + std::max(handle.promise().wait.frames, 1);
}

void RoutineRunner::Tick() {
    const World& world = World::Current();
    // A resumed routine may start others. The count is fixed first, so they wait for the next
    // Tick, having already run their first stretch in Start.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i) {
        RunningRoutine& running = *m_Running[i];
        if (IsAlive(running) && world.Frame() >= running.wakeFrame && world.Time() >= running.wakeTime) Resume(running);
    }
    std::erase_if(m_Running, [](const auto& running) { return !IsAlive(*running); });
}

bool RoutineRunner::IsBusy() const {
    return std::ranges::any_of(m_Running, [](const auto& running) { return !running->ambient && IsAlive(*running); });
}

}  // namespace doors
