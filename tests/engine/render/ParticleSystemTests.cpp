/*
 * Runs one short, non-looping particle system through its life and checks counts and states
 * against its rate, lifetime and duration. The fixture sets the fields while the object is
 * inactive and then activates it, which starts play. Tests advance the world's time, or call the
 * system directly to stop, pause, emit or simulate.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    testing::World world;
    GameObject* go = GameObject::Create("Sparks");
    ParticleSystem* ps = nullptr;

    void SetUp() override {
        go->SetActive(false);  // fields first, as a scene file has them before the object wakes
        ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 1.0f;
        ps->main.loop = false;
        ps->main.startLifetime = 0.5f;
        ps->main.startSpeed = 4.0f;
        ps->emission.rateOverTime = 20.0f;
        go->SetActive(true);
    }
};

TEST_F(ParticleTest, EmitsAtItsRateMovesAndDiesAfterItsLifetime) {
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    world.AdvanceSeconds(0.25f);
    // 20 per second for 0.25 s gives 5; the spare one allows for where the frames fall.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    for (const Particle& p : ps->particles()) {
        EXPECT_LE(p.age, 0.5f);
        EXPECT_NEAR(p.velocity.magnitude(), 4.0f, 1e-4f);
        EXPECT_GT(p.velocity.z, 0.0f);  // the cone opens around forward
    }
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(ps->particleCount(), 10, 1);  // half a second of emission alive at once
    world.AdvanceSeconds(0.3f);               // duration over
    EXPECT_FALSE(ps->isEmitting());
    // Emission has ended, but the system counts as playing until its last particle dies, at most
    // 0.5 s later.
    EXPECT_TRUE(ps->isPlaying());
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopLetsParticlesFinishOrClearsThem) {
    world.AdvanceSeconds(0.2f);
    ps->Stop();
    // An explicit Stop ends isPlaying at once, even with particles left; IsAlive is what still
    // reports them.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    const int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    world.StepFrames(1);
    EXPECT_EQ(ps->particleCount(), alive);
    ps->Play();
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, EmitWorksStoppedAndRespectsMaxParticles) {
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.maxParticles = 8;
    // The request is cut down to the limit of 8, not refused.
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 8);
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PauseFreezesAndTheSameSeedRepeats) {
    world.AdvanceSeconds(0.2f);
    ps->Pause();
    const auto frozen = ps->particles();
    world.AdvanceSeconds(0.5f);
    // The pause lasts a full lifetime, so the particles would be gone if their age had run on.
    ASSERT_EQ(ps->particleCount(), static_cast<int>(frozen.size()));
    EXPECT_EQ(ps->particles().front().position, frozen.front().position);

    ps->Simulate(0.2f, true);
    const auto first = ps->particles();
    // Equal counts and velocities show that passing true starts over instead of adding another 0.2
    // s to the first run.
    ps->Simulate(0.2f, true);
    ASSERT_EQ(ps->particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->particles()[i].velocity, first[i].velocity);
}

}  // namespace
}  // namespace engine
