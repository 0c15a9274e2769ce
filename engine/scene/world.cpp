/*
 * Drives the game frame by frame and owns the scenes, systems, routines and tweens that take part.
 * Step is the heart: new components pass from m_ToStart to the two update lists, and destroyed
 * nodes pass through m_ToDestroy to Retire and Detach. Hooks may add to these queues while they
 * are being worked off, so the queues are swapped out or walked by index. The constructor makes
 * the world reachable through Current before it builds the first scene.
 */
#include "engine/scene/world.h"

#include "engine/canvas/touch.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/guard.h"
#include "engine/scene/per_world.h"
#include "engine/scene/routine_runner.h"

namespace doors {
namespace {

World* currentWorld = nullptr;

bool IsRunning(const Ref<Component>& component) {
    return component && component->IsLive() && !component->GetNode().IsDestroyed();
}

}  // namespace

World::World(Services given)
    : services(std::move(given)),
      random(services.seed),
      m_Root(new Node("")),
      m_Routines(std::make_unique<RoutineRunner>()),
      m_Tweens(std::make_unique<TweenRunner>()),
      m_Touch(std::make_unique<TouchInput>()) {
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    for (const auto& reset : WorldResets()) reset();
    m_LastingScene = Node::Make("Lasting", *m_Root);
}

// No hook runs: progress is saved as it is made, so an end is no different from a kill.
World::~World() {
    // The old runners are replaced, not just dropped, so code that runs while routines, tweens or
    // nodes are destroyed still finds a runner. For the same reason currentWorld is cleared last.
    m_Routines = std::make_unique<RoutineRunner>();
    m_Tweens = std::make_unique<TweenRunner>();
    m_Root.reset();
    while (!m_Systems.empty()) m_Systems.pop_back();
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::Exists() { return currentWorld != nullptr; }

void World::Step(float seconds) {
    ++m_Frame;
    m_Time += seconds;
    m_DeltaTime = seconds;

    m_Touch->Tick();
    services.http->Poll();
    for (size_t i = 0; i < m_Systems.size(); ++i) Guarded(nullptr, "a system", [&] { m_Systems[i]->Tick(); });
    RunStartSteps();

    m_DeltaTime = kFixedStep;
    // Fixed steps catch up with the frame time. From zero, a frame of 0.05 seconds runs two steps
    // of 0.02, and the remaining 0.01 counts towards the next frame. A short frame may run none.
    for (; m_FixedTime + kFixedStep <= m_Time + kTimeSlack; m_FixedTime += kFixedStep, ++m_FixedSteps)
        RunSteps(m_FixedUpdating, &Component::FixedUpdate, &Component::m_FixedUpdates);
    m_DeltaTime = seconds;
    RunSteps(m_Updating, &Component::Update, &Component::m_Updates);
    m_Routines->Tick();
    m_Tweens->Tick(seconds);

    // A start step may destroy nodes and a destroy step may create components, so both go round
    // until neither queue holds anything. The commit then includes what those hooks stored.
    do {
        RunStartSteps();
        RemoveDestroyed();
    } while (!m_ToStart.empty() || !m_ToDestroy.empty());
    services.store->Commit();
}

void World::RunStartSteps() {
    while (!m_ToStart.empty()) {
        // The queue is emptied before the hooks run, so what a Start adds lands in a fresh list
        // for the next round of the outer loop.
        for (const Ref<Component>& component : std::exchange(m_ToStart, {})) {
            // The started flag is set only for a component that is running, and it stops one that
            // was queued twice from starting twice.
            if (!IsRunning(component) || std::exchange(component->m_Started, true)) continue;
            m_Updating.push_back(component);
            m_FixedUpdating.push_back(component);
            Guarded(component.Get(), "the start step", [&] { component->Start(); });
        }
    }
}

void World::RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted) {
    // A step may lengthen the list, which can move its elements. Hence the index, the plain
    // pointer taken before the call, and the count fixed at the outset: newcomers wait for the
    // next pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (!IsRunning(list[i])) continue;
        Component* component = list[i].Get();
        Guarded(component, "an update step", [&] { (component->*step)(); });
    }
    // The flag is read after the steps, so each running component gets at least one call before it
    // can leave the list. One that is merely not running stays if its flag is set.
    std::erase_if(list, [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
}

// All the hooks run before any node goes, so a hook can still use the handles that it holds.
void World::RemoveDestroyed() {
    // A node destroyed by one of the hooks below goes into the new queue, which Step handles in
    // its next round.
    std::vector<NodeRef> nodes = std::exchange(m_ToDestroy, {});
    for (const NodeRef& node : nodes)
        if (node) Retire(*node);
    for (const NodeRef& node : nodes)
        if (node) node->Detach();
    if (nodes.empty()) return;
    // Detaching can free nodes, so tag lists are cleared of the references that have become empty.
    for (auto& [tag, tagged] : m_Tagged) std::erase_if(tagged, [](const NodeRef& node) { return !node; });
}

void World::Retire(Node& node) {
    for (size_t i = 0; i < node.m_Components.size(); ++i) {
        Component& component = *node.m_Components[i];
        // Clearing the flag first makes OnDestroy run once at most, even if a node and its parent
        // are both in the queue and the walk reaches the node twice.
        if (!std::exchange(component.m_Created, false)) continue;
        component.RefreshLive();
        Guarded(&component, "the destroy step", [&] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < node.m_Children.size(); ++i) Retire(*node.m_Children[i]);
}

// Only components still in m_Updating are asked, so one that RunSteps has removed from there no
// longer keeps the world busy.
bool World::IsBusy() const {
    return !m_ToStart.empty() || !m_ToDestroy.empty() || m_Touch->IsBusy() || m_Routines->IsBusy() ||
           m_Tweens->IsBusy() || services.http->IsBusy() ||
           std::ranges::any_of(m_Systems, [](const auto& system) { return system->IsBusy(); }) ||
           std::ranges::any_of(m_Updating, [](const auto& each) { return IsRunning(each) && each->IsBusy(); });
}

void World::SetPaused(bool paused) {
    services.audio->SetPaused(paused);
    if (paused) m_Touch->Cancel();
    for (const Ref<Component>& component : m_Root->GetAllBelow<Component>())
        if (IsRunning(component)) Guarded(component.Get(), "the pause step", [&] { component->OnPause(paused); });
    // The commit comes after the pause hooks, so whatever they save is included.
    services.store->Commit();
}

NodeRef World::FindScene(std::string_view name) { return name.empty() ? nullptr : m_Root->TryFind(name); }

void World::UnloadScene(std::string_view name) {
    if (NodeRef scene = FindScene(name); scene && scene != m_LastingScene) scene->Destroy();
}

void World::UnloadAllScenes() {
    for (const NodeRef& scene : m_Root->Children())
        if (scene != m_LastingScene) scene->Destroy();
}

NodeRef World::ActiveScene() {
    if (m_ActiveScene && !m_ActiveScene->IsDestroyed()) return m_ActiveScene;
    std::vector<NodeRef> scenes = m_Root->Children();
    // The lasting scene is made first and sits at index 0, so the fallback is the scene after it.
    // With the lasting scene alone, min(1, 0) picks that one.
    return scenes[std::min<size_t>(1, scenes.size() - 1)];
}

void World::KeepAcrossScenes(NodeRef node) { node->SetParent(m_LastingScene, Keep::World); }

// The standard distributions differ from one library to the next, and recorded play must not.
int RandomInt(int low, int high) {
    // A draw of 10 for the range 3 to 7 gives 3 + 10 % 4 = 5. An empty range returns `low` without
    // a draw, so it does not advance the sequence.
    return high <= low ? low : low + static_cast<int>(World::Current().random() % static_cast<unsigned>(high - low));
}

float RandomFloat(float low, float high) {
    constexpr int kSteps = 1 << 24;
    // A float holds every whole number up to 2^24 exactly, so no step is lost in the conversion. A
    // draw of 4194304 is a quarter of the way: between 2 and 6 it gives 3.
    return std::lerp(low, high, static_cast<float>(RandomInt(0, kSteps)) / kSteps);
}

}  // namespace doors
