/*
 * Loads one robot from a JSON tree and plays its animator states and its cutscene. Events in the
 * tree name operations of the robot, and the code clip has callbacks; each of these but GiveUp
 * adds a line to a shared list, and the tests compare that list to check what ran and in which
 * order. Long single steps alternate with short runs, so the order must hold however much time a
 * frame covers.
 */
#include "engine/motion/animator.h"
#include "engine/motion/cutscene.h"
#include "engine/world_test.h"

namespace doors {
namespace {

using testing::ElementsAre;

class Robot : public Component {
public:
    // Records where the arm is at the moment of the event, which shows whether the pose was
    // brought up to that time first.
    void Grind() { seen.push_back(fmt::format("grind at {}", Find("Arm")->Position().x)); }
    void Pour() { seen.push_back("pour"); }
    void Serve() { seen.push_back("serve"); }
    // Changes the state from inside an event of the state being played.
    void GiveUp() { Get<Animator>()->Play("idle"); }
};

class Carrying : public ClipAsset {
    struct Behaviour : ClipBehaviour {
        void OnTrackStart() override { seen.push_back("track start"); }
        void OnClipPlay() override { seen.push_back("clip play"); }
        void OnClipPause() override { seen.push_back("clip pause"); }
        void OnTrackStop() override { seen.push_back("track stop"); }
    };
    std::unique_ptr<ClipBehaviour> CreateBehaviour() override { return std::make_unique<Behaviour>(); }
};

// Makes the methods reachable by the names that the events in the tree use.
DOORS_COMPONENT(Robot, OPERATIONS(Grind, Pour, Serve, GiveUp));
DOORS_COMPONENT(Carrying);

constexpr const char* kRobot = R"({"name": "Robot", "children": [{"name": "Arm"}, {"name": "Cup"}], "components": [
    {"class": "Robot"}, {"class": "Carrying"},
    {"class": "Animator", "fields": {
        "states": [
            {"name": "idle", "length": 1, "loop": true},
            {"name": "brew", "length": 2, "next": "serve",
             "tracks": [{"path": "Arm", "curve": 1, "keys": [{"time": 0}, {"time": 2, "value": [4, 0, 0]}]}],
             "events": [{"time": 0.5, "message": "Grind"}, {"time": 2, "message": "Pour"}]},
            {"name": "serve", "length": 1, "events": [{"time": 0, "message": "Serve"}]},
            {"name": "fail", "length": 1,
             "events": [{"time": 0.1, "message": "GiveUp"}, {"time": 0.2, "message": "Pour"}]}],
        "triggers": [{"name": "make", "from": ["idle"], "to": "brew"},
                     {"name": "rest", "from": ["serve"], "to": "idle"}]}},
    {"class": "Cutscene", "fields": {"length": 3,
        "cues": [{"time": 1, "state": "serve"}], "shows": [{"from": 1, "to": 2, "path": "Cup"}],
        "codeClips": [{"from": 0.5, "to": 2.5, "asset": 0}]}}]})";

class Animation : public WorldTest {
protected:
    NodeRef robot = Instantiate(Tree(kRobot));
    Ref<Animator> animator = robot->Get<Animator>();
    Ref<Cutscene> cutscene = robot->Get<Cutscene>();
};

TEST_F(Animation, EventsFireOnceAndInOrderAcrossALongFrame) {
    animator->SetTrigger("make");
    RunFrames(1);
    EXPECT_TRUE(world.IsBusy());
    // One frame that runs through the rest of "brew" and on into "serve".
    world.Step(60);
    RunFor(1);
    // The arm goes from 0 to 4 in 2 seconds, so at the event's 0.5 seconds it is at 1, not where
    // the long frame ends.
    EXPECT_THAT(seen, ElementsAre("grind at 1", "pour", "serve"));
    EXPECT_EQ(animator->StateName(), "serve");
    EXPECT_EQ(robot->Find("Arm")->Position().x, 0) << "what the new state does not move goes back to rest";
    EXPECT_FALSE(world.IsBusy());
}

TEST_F(Animation, AHandlerMayChangeTheStateAndATriggerWaitsForItsState) {
    animator->Play("fail");
    // The step covers both events of "fail", but the handler at 0.1 leaves the state, so the one
    // at 0.2 must not fire.
    world.Step(5);
    EXPECT_EQ(animator->StateName(), "idle");
    EXPECT_TRUE(seen.empty());

    animator->SetTrigger("make");
    // "rest" leads out of "serve" alone, so it waits while "make" acts at once. "brew" ends at 2
    // seconds, "serve" begins, and the waiting trigger takes it to "idle" before 2.5.
    animator->SetTrigger("rest");
    RunFor(1);
    EXPECT_EQ(animator->StateName(), "brew");
    RunFor(1.5f);
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(Animation, CutscenePlaysClipsShowsNodesAndRunsCode) {
    cutscene->Play();
    // The cup is shown from 1 to 2 seconds, so playing hides it from the start.
    EXPECT_FALSE(robot->Find("Cup")->IsActive());
    RunFor(1.5f);
    EXPECT_TRUE(robot->Find("Cup")->IsActive());
    world.Step(10);
    EXPECT_FALSE(robot->Find("Cup")->IsActive() || cutscene->IsPlaying());
    // The clip runs from 0.5 to 2.5 and encloses the cue at 1, even when one step jumps past the
    // end.
    EXPECT_THAT(TakeSeen(), ElementsAre("track start", "clip play", "serve", "clip pause", "track stop"));

    cutscene->Play();
    // Past the clip's start but before the cue, so "serve" is missing, while stopping still closes
    // the clip and its track.
    RunFor(0.6f);
    cutscene->Stop();
    EXPECT_THAT(seen, ElementsAre("track start", "clip play", "clip pause", "track stop"));
}

}  // namespace
}  // namespace doors
