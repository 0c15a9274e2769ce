/*
 * Checks that tweens and sequences reach the right values at the right times, and that callbacks
 * run when they should and not after their owner or target is gone. Each test starts animations on
 * the fixture's node, advances the world, and reads the pose or the notes in seen. Exact
 * comparisons are used where an animation has ended, since it must land on its target, and IsNear
 * mostly for values on the way.
 */
#include "engine/world_test.h"

namespace doors {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public WorldTest {
protected:
    NodeRef node = Node::Make("Node"), owner = Node::Make("Owner");
};

TEST_F(Tweens, EulerAnglesApplyZThenXThenY) {
    node->SetEuler({0, 14.1f, 0});
    Animate(node).TurnBy({65.706f, -59.53f, -176.686f}, 1);
    RunFor(1);
    // The turn ends at (65.706, -45.43, -176.686), which is the same rotation as (180 - x, y +
    // 180, z + 180), the angles given here. A quaternion and its negative also mean one rotation,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(node->Rotation(), FromEuler({114.294f, 134.57f, 3.314f}))), 1, 1e-6);

    node->SetEuler({30, 0, 0});
    EXPECT_LT(node->Forward().y, 0) << "a positive x angle pitches down";
    node->SetEuler({90, -30, 0});
    // At x = 90 the y and z axes coincide, so these angles cannot be recovered from the rotation
    // alone. They must read back as set, with -30 wrapped to 330.
    EXPECT_EQ(node->Euler(), Vec3(90, 330, 0));
}

TEST_F(Tweens, OverlappingTurnsAddUpAndKeepWholeTurns) {
    for (int tap = 0; tap < 8; ++tap) {
        // Each turn lasts 30 frames and a new one starts every 7, so up to five overlap. Eight
        // times 45 is a full turn, for which w is cos(180), or -1.
        Animate(node).TurnBy({0, 0, 45}, 0.5f);
        RunFrames(7);
    }
    RunFor(1);
    EXPECT_EQ(node->Euler(), Vec3(0));
    EXPECT_NEAR(node->Rotation().w, -1, 1e-5) << "quaternions keep their sign";

    Animate(node).TurnBy({0, 0, -3000}, 3).Easing(Ease::Linear);
    RunFrames(3);
    // 3 frames are 0.05 s, a sixtieth of the turn: -50 degrees, read as 310. At the end -3000 plus
    // nine full turns gives 240.
    EXPECT_THAT(node->Euler(), IsNear(Vec3(0, 0, 310)));
    RunFor(3);
    EXPECT_THAT(node->Euler(), IsNear(Vec3(0, 0, 240)));
}

TEST_F(Tweens, TurnToTakesTheShortWayAndTheNewestWritesLast) {
    node->SetEuler({0, 350, 0});
    Animate(node).TurnTo({0, 10, 0}, 1).Easing(Ease::Linear);
    Animate(node).MoveTo({9, 9, 9}, 1);
    Animate(node).MoveTo({4, 0, 0}, 1);
    RunFor(0.5f);
    // From 350 to 10 the short way is 20 degrees through 0, which is the midpoint. The long way
    // would be at 180.
    EXPECT_THAT(node->Euler(), IsNear(Vec3(0)));
    // The older move still runs towards y = 9, but the newer one writes after it in each frame.
    EXPECT_LT(node->Position().y, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(node->Position(), Vec3(4, 0, 0));
}

TEST_F(Tweens, OutlivesItsOwnerAndEndsWithItsTarget) {
    Animate(node).MoveTo({1, 0, 0}, 0.2f).Then(owner, Note("owner gone"));
    // The owner receives the callback but is not what moves, so its end drops the callback and
    // leaves the move running.
    owner->Destroy();
    RunFor(1);
    EXPECT_EQ(node->Position().x, 1);

    NodeRef living = Node::Make("Living");
    Animate(node).MoveTo({2, 0, 0}, 0.2f).Then(living, Note("target gone"));
    Sequence().Append(Animate(node).ScaleTo(2, 0.2f)).Call(living, Note("step's target gone"));
    node->Destroy();
    RunFor(1);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FALSE(world.IsBusy());
}

TEST_F(Tweens, SequenceStepsStartFromWhereTheLastEndedEvenInOneLongFrame) {
    Sequence()
        .Append(Animate(node).MoveTo({1, 0, 0}, 1).Then(owner, Note("moved")))
        .Join(Animate(node).ScaleTo(3, 2))
        .Pause(1)
        .Append(Animate(node).MoveBy({1, 0, 0}, 1).Delay(0.5f).OnStart(owner, Note("second")))
        .Then(owner, Note("done"));
    // The joined scaling makes the first step last 2 s. With the pause it ends at 3, and with the
    // delay the second move starts at 3.5, so one long frame to 3.25 stops short of it.
    world.Step(3.25f);
    EXPECT_THAT(TakeSeen(), ElementsAre("moved"));
    world.Step(0.75f);
    // At 4 s the second move is half through its time. It starts from 1, and the default easing
    // has covered 0.75 of the way by then.
    EXPECT_FLOAT_EQ(node->Position().x, 1.75f);
    world.Step(10);
    EXPECT_THAT(seen, ElementsAre("second", "done"));
    EXPECT_EQ(node->Position().x, 2);
    EXPECT_EQ(node->Scale().x, 3);
}

TEST_F(Tweens, SequencesLoopRestartAndAreKilledWithoutCompleting) {
    Sequence sequence;
    sequence.Append(Animate(node).MoveBy({1, 0, 0}, 1).Easing(Ease::Linear).Then(owner, Note("lap")));
    sequence.Loop(3).Then(owner, Note("done"));
    RunFor(2.5f);
    // Each lap starts again from the same place, so after two and a half laps x is 0.5 and not
    // 2.5.
    EXPECT_THAT(node->Position(), IsNear(Vec3(0.5f, 0, 0)));
    sequence.Kill();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("lap", "lap"));

    sequence.Restart();
    EXPECT_EQ(node->Position().x, 0);
    // Completing plays all three laps with their callbacks, where Kill above left out both the
    // rest and the final one.
    sequence.Complete();
    EXPECT_THAT(seen, ElementsAre("lap", "lap", "lap", "done"));
    EXPECT_EQ(node->Position().x, 1);
}

TEST_F(Tweens, YoyoPunchShakeAndPathEndWhereTheyShould) {
    Sequence()
        .Append(Animate(node).MoveBy({1, 0, 0}, 0.5f))
        .Append(Animate(node).MoveBy({0, 1, 0}, 0.5f))
        .Loop(2, Tween::LoopType::Yoyo);
    Animate(node).PunchScale(Vec3(0.5f), 0.2f);
    Animate(node).ShakeRotation(Vec3(10), 1);
    Animate(owner).MoveAlong({{3, 0, 0}, {3, 1, 0}}, 2).Easing(Ease::Linear);
    RunFor(0.1f);
    // The punch is at its peak half way through its 0.2 s.
    EXPECT_THAT(node->Scale(), IsNear(Vec3(1.5f)));
    RunFor(1.4f);
    // The yoyo takes its steps back in reverse order: at 1.5 s the move along y is undone and the
    // one along x is not.
    EXPECT_THAT(node->Position(), IsNear(Vec3(1, 0, 0)));
    // The path is timed by length: after three quarters of the time, 3 of its 4 m are covered,
    // which is the first corner.
    EXPECT_THAT(owner->Position(), IsNear(Vec3(3, 0, 0)));
    RunFor(0.5f);
    EXPECT_EQ(node->Position(), Vec3(0));
    EXPECT_EQ(node->Scale(), Vec3(1));
    EXPECT_EQ(node->Euler(), Vec3(0));
    EXPECT_EQ(owner->Position(), Vec3(3, 1, 0));
}

TEST_F(Tweens, AnOwnerDestroyedEarlierInTheFrameGetsNoCallback) {
    // Both tweens end in the same frame and the one made first is finished first, so the owner is
    // gone before the second would call it.
    Animate(node).MoveTo({1, 0, 0}, 0.2f).Then(node, [this] { owner->Destroy(); });
    Animate(node).ScaleTo(2, 0.2f).Then(owner, Note("too late"));
    RunFor(1);
    EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace doors
