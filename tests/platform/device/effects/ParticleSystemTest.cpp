/*
 * Follows a ParticleSystem through emitting, fading out, pausing, stopping and clearing. The
 * fixture sets a one-second emission without looping and a particle lifetime of half a second, and
 * moves time in 0.1 s frames. The tests tell apart three states: emitting, playing, and alive
 * while particles remain. They also cover how control reaches child systems and which settings are
 * refused.
 */
#include "platform/device/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"

namespace platform::device {
namespace {

using engine::Object;

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    Object& root = Object::Create("Confetti");
    ParticleSystem& confetti = root.AddComponent<ParticleSystem>();

    ParticleSystemTest() {
        loop.SetTargetFrameRate(10);
        confetti.SetLoop(false);
        confetti.SetDuration(1.0);
        confetti.SetStartLifetime(0.5);
    }
};

TEST_F(ParticleSystemTest, PlaysForItsDurationAndTheParticlesLifetime) {
    confetti.Play();
    EXPECT_TRUE(confetti.IsPlaying());
    loop.RunFor(0.9);
    EXPECT_TRUE(confetti.IsEmitting());
    loop.RunFor(0.1);
    EXPECT_FALSE(confetti.IsEmitting());
    EXPECT_TRUE(confetti.IsPlaying()) << "the last particles still fly";
    // Emission ended at 1.0 s, and the youngest particles live 0.5 s longer, so the system is
    // finished at 1.5 s.
    loop.RunFor(0.5);
    EXPECT_FALSE(confetti.IsPlaying());
    EXPECT_TRUE(confetti.IsStopped());
    EXPECT_FALSE(confetti.IsAlive());
}

TEST_F(ParticleSystemTest, StopClearPauseAndPlay) {
    confetti.SetLoop(true);
    confetti.Play();
    loop.RunFor(0.5);
    confetti.Pause();
    loop.RunFor(1.0);
    EXPECT_NEAR(confetti.Time(), 0.5, 1e-9);
    // Play after Pause goes on from the held 0.5 s, whereas Play after Stop begins again at 0.
    confetti.Play();
    EXPECT_TRUE(confetti.IsEmitting());
    confetti.Stop();
    EXPECT_FALSE(confetti.IsPlaying());
    // Stop ends the emission, but particles already in the air live out their 0.5 s.
    EXPECT_TRUE(confetti.IsAlive());
    loop.RunFor(0.5);
    EXPECT_FALSE(confetti.IsAlive());

    confetti.Play();
    EXPECT_NEAR(confetti.Time(), 0.0, 1e-9) << "a stopped system starts again from the start";
    confetti.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(confetti.IsAlive());
    // Emit brings a stopped system to life without a call to Play.
    confetti.Emit(30);
    EXPECT_TRUE(confetti.IsAlive());
    confetti.Clear();
    EXPECT_FALSE(confetti.IsAlive());
    // Resuming from a pause counts as a play, hence three. The Stop that also clears is counted as
    // a stop and not as a clear, hence one clear.
    EXPECT_EQ(confetti.PlayCount(), 3);
    EXPECT_EQ(confetti.StopCount(), 2);
    EXPECT_EQ(confetti.ClearCount(), 1);
    EXPECT_EQ(confetti.EmittedBurst(), 30);
}

TEST_F(ParticleSystemTest, ControlReachesChildSystemsUnlessTold) {
    Object& child = Object::Create("Sparks", &root);
    child.SetActive(false);
    auto& sparks = child.AddComponent<ParticleSystem>();
    confetti.Play();
    EXPECT_TRUE(sparks.IsPlaying()) << "inactive children too";
    confetti.Stop(false);
    EXPECT_TRUE(sparks.IsPlaying());
    // The parent was already stopped by the call with false, yet this Stop must still be passed on
    // to the child.
    confetti.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.SetSortingOrder(2);
    sparks.SetSortingOrder(sparks.SortingOrder() + 51);
    EXPECT_EQ(sparks.SortingOrder(), 53);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabledAndBadValuesAreRefused) {
    Object& other = Object::Create("Rays");
    // The object is inactive before the component is added, so setting play-on-awake cannot start
    // it until the object is activated.
    other.SetActive(false);
    auto& rays = other.AddComponent<ParticleSystem>();
    rays.SetPlayOnAwake(true);
    EXPECT_FALSE(rays.IsPlaying());
    other.SetActive(true);
    EXPECT_TRUE(rays.IsPlaying());
    rays.SetDuration(-1);
    rays.SetStartLifetime(std::nan(""));
    // The negative duration and the NaN lifetime are ignored, which leaves the default of 5 in
    // both.
    EXPECT_EQ(rays.Duration(), 5.0);
    EXPECT_EQ(rays.StartLifetime(), 5.0);
}

}  // namespace
}  // namespace platform::device
