/*
 * Checks the life of nodes and components: hooks, scenes, messages, routines, parents, pooling,
 * saving and the registry of component classes. The probe components append what happens to them
 * to the shared list seen, prefixed with their node's name, and the tests compare that list with
 * the expected order after driving the world by whole frames. TakeSeen and TakeFaults empty their
 * lists, so each comparison covers just what happened since the last one. The registry tests at
 * the end need no world and work on class descriptions directly.
 */
#include "engine/scene/pool.h"
#include "engine/world_test.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Probe : public Component {
public:
    NodeRef other;
    std::vector<int> numbers;

    void Greet() { Log("base greets"); }
    void Count(int number) { Log(fmt::format("counts {}", number)); }
    // Calls through the reference unchecked, so that a missing node shows up as a fault of this
    // operation.
    void UseOther() { other->Hide(); }
    void OnSpawned() { Log("spawned"); }
    // Logs before its first wait, so tick 0 appears as soon as the routine is started. Seconds(0)
    // resumes it in the next frame, and it never ends by itself.
    Routine Ticks() {
        for (int tick = 0;; ++tick) {
            Log(fmt::format("tick {}", tick));
            co_await Seconds(0);
        }
    }

protected:
    void Log(const std::string& what) const { seen.push_back(GetNode().Name() + " " + what); }
};

class DerivedProbe : public Probe {
public:
    // Hides the base's Greet without being virtual, so which one a message reaches is decided by
    // the registered operations.
    void Greet() { Log("derived greets"); }
};

class Hooks : public Probe {
    void OnCreate() override { Log("create"); }
    void OnEnable() override { Log("enable"); }
    void Start() override { Log("start"); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
};

// Has no DOORS_COMPONENT entry, because it is added by its type and not by name from content.
class Counter : public Component {
public:
    int updates = 0, fixedSteps = 0;

private:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
};

DOORS_COMPONENT(Probe, FIELDS(other, numbers), OPERATIONS(Greet, Count, UseOther, OnSpawned, Ticks));
// Registers Greet a second time for this class, while Count and the others are reached through the
// base.
DOORS_COMPONENT(DerivedProbe, BASE(Probe), OPERATIONS(Greet));
DOORS_COMPONENT(Hooks, BASE(Probe));

using Scene = WorldTest;

constexpr const char* kFamily = R"({"name": "A", "components": [{"class": "Hooks"}], "children": [
    {"name": "B", "tag": "Bee", "components": [{"class": "Hooks"}]},
    {"name": "C", "active": false, "components": [{"class": "Hooks"}]}]})";

TEST_F(Scene, HooksRunInLifecycleOrder) {
    NodeRef a = Instantiate(Tree(kFamily));
    // This happens inside Instantiate, before any frame. The hidden C is created too but not
    // enabled, and all nodes are created before the first is enabled.
    EXPECT_THAT(TakeSeen(), ElementsAre("A create", "B create", "C create", "A enable", "B enable"));
    RunFrames(2);
    // Start waits for the first frame and runs once, although two frames have passed.
    EXPECT_THAT(TakeSeen(), ElementsAre("A start", "B start"));

    a->Hide();
    // C is switched on under a hidden parent, so its enable comes only when A is shown. It then
    // starts for the first time, while A and B do not start again.
    a->Find("C")->Show();
    a->Show();
    RunFrames(1);
    EXPECT_THAT(TakeSeen(), ElementsAre("A disable", "B disable", "A enable", "B enable", "C enable", "C start"));

    NodeRef b = a->Find("B");
    b->Destroy();
    // A second call in the same frame must not run the hooks twice. Until the frame has run, the
    // reference still holds, but the node can no longer be found by name or tag.
    b->Destroy();
    EXPECT_TRUE(b);
    EXPECT_FALSE(a->TryFind("B") || TryFindTagged("Bee"));
    RunFrames(1);
    EXPECT_FALSE(b);
    EXPECT_THAT(TakeSeen(), ElementsAre("B disable", "B destroy"));
}

TEST_F(Scene, LoadedSceneHasStartedAndOwnsWhatIsMadeInIt) {
    world.SetActiveScene(world.AddScene("Room", Tree(kFamily)));
    // No frame has been run here: a scene that is added has started by the time the call returns.
    EXPECT_EQ(seen.back(), "B start");
    // Both are made while Room is the active scene and so belong to it, until KeepAcrossScenes
    // takes one of them out.
    NodeRef loose = Node::Make("Loose"), kept = Node::Make("Kept");
    world.KeepAcrossScenes(kept);
    world.UnloadScene("Room");
    // Unloading a scene that is already going must leave no fault, which the fixture's destructor
    // checks.
    world.UnloadScene("Room");
    RunFrames(1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
}

TEST_F(Scene, FixedStepKeepsItsOwnPace) {
    auto counter = Node::Make("A")->Add<Counter>();
    RunFrames(60);
    EXPECT_EQ(counter->updates, 60);
    // 60 frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(counter->fixedSteps, 50);
}

TEST_F(Scene, MessagesReachHiddenNodesAndTheMostDerivedHandler) {
    Instantiate(Tree(R"({"name": "A", "tag": "T", "active": false,
                         "components": [{"class": "DerivedProbe"}, {"class": "Probe"}]})"));
    SendTo("T", "Greet");
    SendTo("T", "Count", 3);
    // The optional form leaves no fault for an operation that no component has. SendTo would, as
    // the next test shows.
    SendToOptional("T", "Unknown");
    // Each message goes to both components in their order on the node, and DerivedProbe answers
    // Count with the operation of its base.
    EXPECT_THAT(seen, ElementsAre("A derived greets", "A base greets", "A counts 3", "A counts 3"));
}

TEST_F(Scene, MistakesAreFaultsWithTheirPlace) {
    NodeRef a = Instantiate(Tree(R"({"name": "A", "components": [{"class": "Nonesuch"},
        {"class": "Probe", "fields": {"numbers": [1, "two"], "other": 1}}], "children": [{"name": "B"}]})"));
    // Loading goes on after a fault: the unknown class does not keep the Probe beside it from
    // being made, which the messages below depend on.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Nonesuch"), HasSubstr("numbers of")));

    a->Find("B")->Destroy();
    RunFrames(1);
    a->Send("UseOther");
    a->Send("Count");
    a->Send("Unknown");
    a->Find("B");
    SendTo("Nobody", "Greet");
    // One fault for each of the five calls above, in their order, so none of them stops the test.
    // For the unknown operation the fault names the source file of the sender.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("missing or gone (in UseOther"), HasSubstr("argument"),
                                          HasSubstr("scene_test.cpp"), HasSubstr("no \"B\""), HasSubstr("Nobody")));
}

TEST_F(Scene, RoutinesRunAtOnceWaitAFrameAndEndWithTheirNode) {
    NodeRef a = Node::Make("A");
    auto probe = a->Add<Probe>();
    a->Send("Ticks");
    EXPECT_THAT(TakeSeen(), ElementsAre("A tick 0"));
    RunFrames(1);
    // Hiding ends the routine for good. Showing the node again does not resume it, so the two
    // frames that follow add nothing after tick 1.
    a->Hide();
    a->Show();
    RunFrames(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("A tick 1"));

    probe->After(0.5f, Note("stopped")).Stop();
    probe->After(0.5f, Note("kept"));
    probe->After(0.6f, Note("destroyed"));
    // At 1/60 s a frame, 0.5 s is reached in frame 30: after 29 nothing has been called, and one
    // more brings the kept one. The last would be due in frame 36, but its node is destroyed
    // before.
    RunFrames(29);
    EXPECT_THAT(seen, IsEmpty());
    RunFrames(1);
    a->Destroy();
    RunFor(1);
    EXPECT_THAT(seen, ElementsAre("kept"));
}

TEST_F(Scene, EndlessSceneryDoesNotKeepTheGameBusy) {
    NodeRef a = Node::Make("A");
    auto probe = a->Add<Probe>();
    // An ambient routine and a tween that loops without a count would otherwise keep the world
    // busy for ever. The plain After below still counts as work to wait for.
    probe->RunAmbient(probe->Ticks());
    Animate(a).TurnBy({0, 90, 0}, 1).Loop();
    RunFrames(1);
    EXPECT_FALSE(world.IsBusy());
    probe->After(1, [] {});
    EXPECT_TRUE(world.IsBusy());
}

TEST_F(Scene, ReparentingKeepsTheLocalOrTheWorldPose) {
    NodeRef parent = Node::Make("Parent"), child = Node::Make("Child");
    parent->SetPosition({1, 0, 0});
    parent->SetEuler({0, 90, 0});
    parent->SetScale(2);
    child->SetPosition({0, 0, 1});
    child->SetParent(parent);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
    // moved by the parent's (1, 0, 0).
    EXPECT_THAT(child->WorldPosition(), IsNear(Vec3(3, 0, 0)));
    // An empty reference takes the parent away. Keep::World then writes the world pose into the
    // local one, including the parent's scale of 2.
    child->SetParent({}, Keep::World);
    EXPECT_THAT(child->Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child->Euler(), IsNear(Vec3(0, 90, 0)));
    EXPECT_THAT(child->Scale(), IsNear(Vec3(2)));
}

TEST_F(Scene, PoolHandsTheSameObjectOutAgain) {
    auto pool = Node::Make("Pool")->Add<ObjectPool>();
    Template puff = Tree(R"({"name": "Puff", "components": [{"class": "Probe"}]})");
    NodeRef first = pool->Spawn(puff), second = pool->Spawn(puff);
    pool->Despawn(first);
    EXPECT_FALSE(first->IsActive() || first == second);
    EXPECT_EQ(pool->Spawn(puff), first);
    EXPECT_TRUE(first->IsActive());
    // One entry for each of the three spawns, so an object that is handed out again hears
    // OnSpawned as a new one does.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Scene, OneFramesFlushesAreOneCommit) {
    struct Recorder : SettingsStore {
        bool Write(const Values& values) override {
            seen.push_back(fmt::format("{} keys", values.size()));
            return true;
        }
    };
    world.services.store = std::make_shared<Recorder>();
    auto probe = Node::Make("A")->Add<Probe>();
    for (const char* key : {"event", "item"}) {
        // The key is captured by value, because the loop variable is gone when the callback runs
        // in a later frame.
        probe->After(0, [key] {
            Store().SetInt(key, 1);
            Store().Flush();
        });
    }
    // The frames after the first would show a second commit if the two flushes were not joined.
    RunFrames(3);
    EXPECT_THAT(seen, ElementsAre("2 keys"));
}

// A second class, field or operation of one name would silently hide the first from content.
TEST(Registry, RefusesAClassFieldOrOperationOfANameThatItHasAlready) {
    struct Twice : Component {
        int number = 0;
        void Ring() {}
    };
    // The description is local, so Twice itself never enters the registry. Only the last case
    // below touches the shared one, where Probe stands already.
    ClassInfo info{.name = "Twice"};
    ClassBuilder<Twice> builder(info);
    builder.Field("m_Number", &Twice::number).Operation("Ring", &Twice::Ring);
    const std::vector<std::pair<std::function<void()>, std::string>> twice{
        {[&] { builder.Field("m_Number", &Twice::number); }, "Twice has two fields called m_Number"},
        {[&] { builder.FieldAt("m_Number", [](Twice& self) -> int& { return self.number; }); },
         "Twice has two fields called m_Number"},
        {[&] { builder.Operation("Ring", &Twice::Ring); }, "Twice has two operations called Ring"},
        {[&] { builder.OperationAs("Ring", [](Twice&) {}); }, "Twice has two operations called Ring"},
        {[] { AddClass(typeid(Probe), "Probe"); }, "two component classes are called Probe"},
    };
    for (const auto& [add, message] : twice) {
        try {
            add();
            // Reached only if nothing was thrown. It records a failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << "no complaint of: " << message;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// A class is entered by name before main, but what content may reach in it is described only when it is looked up.
struct Late : Component {
    int number = 0;
};
int g_LateDescriptions = 0;
// The variable exists for its initializer, which runs before main. The description passed in must
// not run then, and the counter shows when it does.
[[maybe_unused]] const bool kLateDeclared = DeclareClass(typeid(Late), "Late", MakerOf<Late>(), [](ClassInfo& info) {
    ++g_LateDescriptions;
    ClassBuilder<Late>(info).Base<Component>().Field("m_Number", &Late::number);
});

TEST(Registry, DescribesAClassOnceWhenItIsFirstLookedUp) {
    // No other test in this program may look up Late before this one, or the count is no longer 0.
    ASSERT_EQ(g_LateDescriptions, 0);
    const ClassInfo* byName = FindClass("Late");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(g_LateDescriptions, 1);
    EXPECT_NE(byName->FindField("m_Number"), nullptr);
    EXPECT_EQ(byName->baseType, &typeid(Component));
    // Looking it up by type finds the same object and must not describe the class again.
    EXPECT_EQ(FindClass(typeid(Late)), byName);
    EXPECT_EQ(g_LateDescriptions, 1);
    ASSERT_NE(byName->make, nullptr);
    EXPECT_NE(dynamic_cast<Late*>(byName->make().get()), nullptr);
}

}  // namespace
}  // namespace doors
