/*
 * Checks that a routine can start several others, wait until the last has ended and take them down
 * with it. A test component flies three birds of different length and notes each step in a shared
 * list, which the tests empty between stretches of simulated time.
 */
#include "core/common/joined_routines.h"

#include "engine/world_test.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts three flights of 0.5, 1 and 1.5 s together and notes when the last one has landed.
class Flock : public Component {
public:
    RoutineHandle FlyAll() { return Run(CoFlyAll()); }

private:
    Routine CoFly(int bird) {
        seen.push_back(fmt::format("bird {} off", bird));
        co_await Seconds(0.5f * static_cast<float>(bird));
        seen.push_back(fmt::format("bird {} landed", bird));
    }
    Routine CoFlyAll() {
        // Belongs to this routine, so stopping it must end the flights that are still under way.
        JoinedRoutines flights;
        for (int bird = 1; bird <= 3; ++bird) flights.Start(*this, CoFly(bird));
        while (flights.IsRunning()) co_await NextFrame();
        seen.push_back("all landed");
    }
};
DOORS_COMPONENT(Flock);

using JoinedRoutinesTest = WorldTest;

TEST_F(JoinedRoutinesTest, TheWaitEndsWithTheLastOfThemAndEachStartsBeforeTheNext) {
    auto flock = Node::Make("Flock")->Add<Flock>();
    flock->FlyAll();
    EXPECT_THAT(TakeSeen(), ElementsAre("bird 1 off", "bird 2 off", "bird 3 off"));
    RunFor(1.2f);
    EXPECT_THAT(TakeSeen(), ElementsAre("bird 1 landed", "bird 2 landed"));
    // Now at 1.45 s, just before the third bird lands at 1.5 s.
    RunFor(0.25f);
    EXPECT_THAT(seen, IsEmpty()) << "the wait goes on while one of them runs";
    RunFor(0.1f);
    EXPECT_THAT(TakeSeen(), ElementsAre("bird 3 landed", "all landed"));
}

TEST_F(JoinedRoutinesTest, TheyEndWithTheRoutineThatWaitsForThemAndWithTheirNode) {
    auto flock = Node::Make("Flock")->Add<Flock>();
    // Starting runs each flight up to its first wait, so all three have noted "off" before the
    // stop; none may land afterwards.
    flock->FlyAll().Stop();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("bird 1 off", "bird 2 off", "bird 3 off"));

    flock->FlyAll();
    RunFor(0.7f);
    // At 0.7 s only the first bird, due at 0.5 s, has landed. Destroying the node has to end the
    // other two and the waiting routine.
    flock->GetNode().Destroy();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("bird 1 off", "bird 2 off", "bird 3 off", "bird 1 landed"));
}

}  // namespace
}  // namespace doors
