/*
 * Drops a small box onto static colliders and checks where it comes to rest, how an impulse moves
 * it, that hiding takes it out of the simulation, and that a run can be repeated exactly. The
 * fixture builds table, floor and die and lets one frame pass; its tests then drive the world
 * frame by frame, waiting through RestingPose until it is no longer busy. The last test does
 * without the fixture, since it needs two worlds of its own.
 */
#include "engine/physics/rigid_body.h"
#include "engine/world_test.h"

namespace doors {
namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

// A table top of 2 x 2 m at height 1, with a 5 cm die above it that is knocked towards the edge.
class Falling : public WorldTest {
protected:
    Falling() {
        NodeRef table = Node::Make("Table");
        // Half of the 0.1 m thickness is added to 0.95, which puts the surface at 1. The floor's
        // surface comes to 0 in the same way.
        table->SetPosition({0, 0.95f, 0});
        auto top = table->Add<BoxCollider>();
        top->m_Size = {2, 0.1f, 2};
        NodeRef floor = Node::Make("Floor");
        floor->SetPosition({0, -0.05f, 0});
        floor->Add<BoxCollider>()->m_Size = {10, 0.1f, 10};

        die = Node::Make("Die");
        die->SetPosition({0.3f, 1.2f, 0.2f});
        die->SetEuler({10, 20, 0});
        body = die->Add<RigidBody>();
        body->m_Size = Vec3(0.05f);
        body->m_Mass = 0.02f;
        RunFrames(1);
    }

    Pose RestingPose() {
        // Gives up after 1200 frames, 20 s of game time, so a die that never settles fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 60 * 20 && world.IsBusy(); ++frame) RunFrames(1);
        EXPECT_FALSE(world.IsBusy()) << "the die never came to rest";
        return {die->WorldPosition(), die->WorldRotation()};
    }

    NodeRef die;
    Ref<RigidBody> body;
};

TEST_F(Falling, FallsUnderGravityAndStopsOnTheSurface) {
    EXPECT_TRUE(world.IsBusy()) << "a falling body keeps the game busy";
    RunFor(0.1f);
    EXPECT_NEAR(die->WorldPosition().y, 1.2f - 0.5f * 9.81f * 0.1f * 0.1f, 0.01f);
    EXPECT_LT(body->Velocity().y, -0.5f);

    Pose rest = RestingPose();
    // The centre lies half an edge, 0.025, above the surface. Balanced on an edge it would be
    // about 0.035 above, outside the tolerance.
    EXPECT_NEAR(rest.position.y, 1.025f, 0.005f) << "lies on the table top, on a face";
    EXPECT_NEAR(glm::length(body->Velocity()), 0, 1e-3f);
    EXPECT_TRUE(body->IsResting());
}

TEST_F(Falling, AnImpulseSlidesItOffTheEdgeToTheFloor) {
    RestingPose();
    body->AddImpulse({0, 0, 0.08f});
    // Read before another frame runs, so neither friction nor gravity has changed it yet.
    EXPECT_NEAR(body->Velocity().z, 4, 1e-3f) << "an impulse of 0.08 on 20 g is 4 m/s";
    Pose rest = RestingPose();
    EXPECT_GT(rest.position.z, 1) << "left the table on its far side";
    EXPECT_NEAR(rest.position.y, 0.025f, 0.005f);
}

TEST_F(Falling, StopsAndHidesAndComesBackWhereItIsPut) {
    body->SetVelocity({0, 0, 0});
    die->SetActive(false);
    RunFor(1);
    EXPECT_FALSE(world.IsBusy()) << "a hidden body is out of the space";
    die->SetPosition({-0.5f, 1.5f, 0});
    die->SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(die->WorldPosition().x, -0.5f, 0.02f);
    EXPECT_LT(die->WorldPosition().y, 1.5f);
}

// Two worlds made one after the other play the same fall to the same bit.
TEST(Physics, EveryRunEndsInTheSamePose) {
    auto play = [] {
        World world;
        NodeRef floor = Node::Make("Floor");
        floor->Add<BoxCollider>()->m_Size = {10, 0.1f, 10};
        std::vector<NodeRef> dice;
        std::vector<Ref<RigidBody>> bodies;
        for (int i = 0; i < 4; ++i) {
            NodeRef die = Node::Make("Die");
            die->SetPosition({i * 0.06f, 0.3f + i * 0.04f, 0});
            die->SetEuler({i * 17.f, i * 31.f, 0});
            auto body = die->Add<RigidBody>();
            body->m_Size = Vec3(0.05f);
            body->m_Mass = 0.02f;
            dice.push_back(die);
            bodies.push_back(body);
        }
        world.Step(1 / 60.f);
        // Divided by the mass of 0.02, this is -2 m/s along z and from -0.75 to 0.75 m/s along x.
        for (int i = 0; i < 4; ++i) bodies[i]->AddImpulse({0.01f * (i - 1.5f), 0, -0.04f});
        // Frames of uneven length: only the fixed step drives the bodies.
        for (int frame = 0; frame < 400; ++frame) world.Step(frame % 3 ? 1 / 60.f : 1 / 45.f);
        std::vector<float> poses;
        for (const NodeRef& die : dice) {
            Vec3 at = die->WorldPosition();
            Quat rot = die->WorldRotation();
            // Seven numbers for each die, so first[2] below is the z of the first one.
            poses.insert(poses.end(), {at.x, at.y, at.z, rot.w, rot.x, rot.y, rot.z});
        }
        return poses;
    };
    std::vector<float> first = play();
    EXPECT_EQ(first, play());
    // Without this, two runs in which nothing moved would pass as well.
    EXPECT_LT(first[2], -0.3f) << "the dice were knocked along -z";
}

}  // namespace
}  // namespace doors
