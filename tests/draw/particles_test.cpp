/*
 * Runs particle systems in a bare world without a renderer and checks how many particles live,
 * where they are and when an effect is over.
 */
#include "engine/draw/particles.h"

#include "engine/engine.h"

namespace doors {
namespace {

class ParticlesTest : public testing::Test {
protected:
    // Splits the time into equal frames, so one span can be run at different frame rates.
    void Run(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) world.Step(seconds / frames);
    }

    World world;
    Ref<ParticleSystem> system = Node::Make("Effect")->Add<ParticleSystem>();
};

TEST_F(ParticlesTest, AnEffectDiesOutWithItsLastChild) {
    system->bursts = {{0, 5}};
    system->destroyWhenDone = true;
    Ref<ParticleSystem> child = Node::Make("Child", system->GetNode())->Add<ParticleSystem>();
    child->bursts = {{0.5f, 3}};

    // At 1.4 seconds the child's particles are 0.9 seconds old and keep the parent alive; at 1.7
    // they are gone, and the parent destroys itself.
    Run(1.4f, 14);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_EQ(child->Particles().size(), 3u);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_FALSE(world.IsBusy());
    // Emitting must not draw from the world's generator, which still equals a fresh one of the
    // same seed.
    EXPECT_EQ(world.random, std::mt19937(world.services.seed));

    Run(0.3f, 3);
    EXPECT_FALSE(system);
}

TEST_F(ParticlesTest, ALoopEmitsAlikeAtAnyFrameRateUntilStopped) {
    system->loop = true;
    system->rate = 10;
    system->bursts = {{0.5f, 4}};
    for (int frames : {25, 250}) {
        system->Play();
        Run(2.25f, frames);
        // Ten from the steady rate and four from one burst. Playing again must start from nothing,
        // or the second round would count more.
        EXPECT_EQ(system->Particles().size(), 14u) << frames;
    }
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    Run(1, 10);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticlesTest, FliesAlongZAndFallsDownTheWorld) {
    system->GetNode().SetEuler({0, 90, 45});
    system->bursts = {{}};
    system->spread = 0;
    system->gravity = 8;
    for (bool worldSpace : {false, true}) {
        system->worldSpace = worldSpace;
        system->GetNode().SetPosition(Vec3(0));
        system->Play();
        Run(0.5f, 5);
        system->GetNode().SetPosition({0, 0, 3});
        // Half a second at speed 1 along z, which the yaw turns to x, gives 0.5, and the fall is 8
        // * 0.5 * 0.5 / 2 = 1. The roll of 45 degrees would tilt a fall taken in the node's own
        // space. Moving the node afterwards carries along just the particles that are not in world
        // space.
        EXPECT_LT(glm::distance(system->Particles().at(0).position, {0.5f, -1, worldSpace ? 0 : 3}), 1e-3f);
    }
}

}  // namespace
}  // namespace doors
