// The particle-like animator on a manual clock (frames of 1/60 s) with an injected random
// source: which frames release a particle (intervals above and below a frame, counts 0, 1 and
// 10, a fixed pool that runs dry), completion and looping, pause and kill, the eased path with
// its start spread, and particles left where they landed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/FallingAnimation.h"
#include "ui/effects/ParticlesEmitter.h"

namespace particleanimatortest {
namespace {

using platform::engine::Object;
using platform::engine::Vector2;
using ui::AnimationParticle;
using ui::InterpolationType;
using ui::ParticlesEmitter;

// Serves as the build function of a prefab: the emitter calls it for the root of each particle it
// makes. The rect is what the flight moves.
void BuildParticle(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({20, 20});
    root.AddComponent<AnimationParticle>();
}

// An emitter with fixed values and a random source under the test's control, so the frame of each
// release can be stated exactly.
class ParticleAnimatorTest : public ::testing::Test {
protected:
    ParticleAnimatorTest() {
        Object& holderObject = loop.Scenes().ActiveScene().CreateObject("Holder");
        platform::ui::EnsureRect(holderObject).SetSizeDelta({400, 600});
        emitter = &holderObject.AddComponent<ParticlesEmitter>();
        emitter->holder = &holderObject;
        emitter->targetPrefab = {"Star", &BuildParticle};
        emitter->useTransforms = false;
        // The flight time in seconds, drawn between the two values. Ten seconds outlasts the
        // release tests, so no particle lands and returns to the pool while they count.
        emitter->speedRange = {10, 10};
        emitter->particleData.interpolatePosition = InterpolationType::Lerp;
        // A straight flight uses the first two points, from (0, 0) to (100, 200). The other two
        // are left at zero.
        emitter->particleData.positionData = {{0, 0, 0}, {100, 200, 0}, {}, {}};
        // Every draw lands at `fraction` of its range.
        emitter->SetRandom([this](double min, double max) { return min + (max - min) * fraction; });
        emitter->onComplete.Subscribe([this] { ++completions; });
        emitter->onStart.Subscribe([this] { ++starts; });
        loop.RunFrame();  // the pool is built when the engine starts
    }

    // Waiting particles are children of the holder too, and one may stay active after landing, so
    // both the active state and IsFlying are checked.
    std::vector<AnimationParticle*> Flying() const {
        std::vector<AnimationParticle*> flying;
        for (auto* child : emitter->holder.Get()->Children()) {
            auto* particle = child->GetComponent<AnimationParticle>();
            if (particle && child->ActiveSelf() && particle->IsFlying()) {
                flying.push_back(particle);
            }
        }
        return flying;
    }

    // The frames (1 = the first after the call) in which the number of flying particles grew.
    std::vector<int> ReleaseFrames(int frames) {
        // One entry is added per new particle, so two releases in one frame would show as the same
        // number twice. It measures the growth of the count: a landing in the same frame as a
        // release would cancel it out.
        std::vector<int> released;
        std::size_t before = Flying().size();
        for (int frame = 1; frame <= frames; ++frame) {
            loop.RunFrame();
            const std::size_t now = Flying().size();
            for (std::size_t i = before; i < now; ++i) {
                released.push_back(frame);
            }
            // Follows the count downwards as well, so that a release after some landings is still
            // seen.
            before = now;
        }
        return released;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    ParticlesEmitter* emitter = nullptr;
    double fraction = 0.5;
    int completions = 0;
    int starts = 0;
};

void BuildSheetParticle(Object& root) {
    BuildParticle(root);
    root.AddComponent<foundation::SpriteSheetAnimator>();
    auto& particle = *root.GetComponent<AnimationParticle>();
    particle.useSpriteSheet = true;
    // Whole rates from 10 to 14 are possible, since the upper bound is left out.
    particle.fpsRange = {10, 15};
}

// Records the free particles each new pool hands over.
class RecordingFalling : public ui::FallingAnimation {
public:
    // One entry per call, holding the number of particles passed, so the tests can check both how
    // often it was told and with how many.
    std::vector<std::size_t> filled;

protected:
    void OnPoolFilled(const std::vector<AnimationParticle*>& particles) override {
        filled.push_back(particles.size());
    }
};

// The sprite-sheet rate a particle starts with: a whole value below the upper bound of its
// range, and 20 to 29 frames per second for a falling one, whatever its range.
TEST_F(ParticleAnimatorTest, SpriteSheetParticlesStartAtAWholeRateOfTheirRange) {
    // The engine type appears only in the return type and cannot be deduced, which is why the
    // calls below name it through `operator()`.
    const auto make = [this]<class Engine>(const char* name) -> Engine& {
        Object& object = loop.Scenes().ActiveScene().CreateObject(name);
        platform::ui::EnsureRect(object).SetSizeDelta({400, 600});
        auto& engine = object.AddComponent<Engine>();
        engine.holder = &object;
        engine.targetPrefab = {"Coin", &BuildSheetParticle};
        // This number comes back in `filled` below, as the whole pool is free when it has just
        // been built.
        engine.poolSize = 3;
        engine.speedRange = {10, 10};
        engine.SetRandom([this](double min, double max) { return min + (max - min) * fraction; });
        return engine;
    };
    auto& sheetEmitter = make.operator()<ParticlesEmitter>("Emitter");
    sheetEmitter.useTransforms = false;
    sheetEmitter.particleData.interpolatePosition = InterpolationType::Lerp;
    auto& falling = make.operator()<RecordingFalling>("Falling");
    loop.RunFrame();
    EXPECT_EQ(falling.filled, std::vector<std::size_t>{3}) << "told once, with the free ones";
    falling.FillParticlesPool(true);
    EXPECT_EQ(falling.filled.size(), 1u) << "a filled pool is not built again";

    struct Case {
        double fraction;
        int emitted;
        int fell;
    };
    // The emitter draws from 10 to 15: half way is 12.5, cut to 12, and 0.99 gives 14.95, cut to
    // 14. At 1 the draw is 15 itself, which is held at 14. The falling engine matches a range of
    // 20 to 30: 25 at one half, and 29 instead of 30 at the top.
    for (const Case c : {Case{0, 10, 20}, Case{0.5, 12, 25}, Case{0.99, 14, 29}, Case{1, 14, 29}}) {
        SCOPED_TRACE(c.fraction);
        fraction = c.fraction;
        for (ui::AnimatorEngine* engine : {static_cast<ui::AnimatorEngine*>(&sheetEmitter),
                                           static_cast<ui::AnimatorEngine*>(&falling)}) {
            // The rate is chosen when a particle starts, so the old burst must be killed; Play
            // alone would not give new particles for the new fraction.
            engine->Kill();
            engine->Play();
            loop.RunFrames(2);
        }
        const auto fps = [](ui::AnimatorEngine& engine) {
            for (auto* child : engine.holder.Get()->Children()) {
                auto* particle = child->GetComponent<AnimationParticle>();
                if (particle && particle->IsFlying()) {
                    return child->GetComponent<foundation::SpriteSheetAnimator>()->Fps();
                }
            }
            // No flying particle gives -1, which matches no expected rate and fails the check.
            return -1;
        };
        EXPECT_EQ(fps(sheetEmitter), c.emitted);
        EXPECT_EQ(fps(falling), c.fell);
    }
}

TEST_F(ParticleAnimatorTest, ReleasesAtMostOneParticlePerFrameAtTheDrawnIntervals) {
    struct Case {
        const char* name;
        int spawnCount;
        Vector2 spawnRateRange;
        double fraction;
        std::size_t poolSize;
        bool dynamicPool;
        int frames;
        std::vector<int> released;
    };
    // The wait is the drawn value divided by 2000, in seconds. It starts afresh at every release:
    // carrying over the half frame of the first case would give frames 5, 9 and 14 instead of 5,
    // 10 and 15. With the fixed pool of two, both particles are in the air and nothing lands
    // within six frames, so three remain to be released.
    const Case cases[] = {
        // 150 / 2000 = 0.075 s: 4.5 frames, so every fifth frame.
        {"interval above a frame", 3, {100, 200}, 0.5, 10, true, 20, {5, 10, 15}},
        // The default range gives 0.00005..0.0001 s: one per frame, never more.
        {"interval below a frame", 4, {0.1, 0.2}, 1.0, 10, true, 8, {1, 2, 3, 4}},
        {"count 10", 10, {0.1, 0.2}, 0.0, 10, true, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"count 1", 1, {0.1, 0.2}, 0.5, 10, true, 5, {1}},
        {"count 0 still releases one", 0, {0.1, 0.2}, 0.5, 10, true, 5, {1}},
        {"a fixed pool that runs dry waits", 5, {0.1, 0.2}, 0.5, 2, false, 6, {1, 2}},
        {"a dynamic pool grows", 5, {0.1, 0.2}, 0.5, 2, true, 6, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emitter->Kill();
        emitter->spawnCount = c.spawnCount;
        emitter->spawnRateRange = c.spawnRateRange;
        emitter->poolSize = c.poolSize;
        emitter->dynamicPoolSize = c.dynamicPool;
        fraction = c.fraction;
        // The old particles have to go, because the pool size takes effect when a pool is built.
        // The frame after this loop lets the removal finish.
        for (auto* child : emitter->holder.Get()->Children()) {
            Object::Destroy(*child);
        }
        loop.RunFrame();
        // A pool that is already filled is not built again, so the reset must come before the
        // filling, and both before Play.
        emitter->ResetAnimator();
        emitter->FillParticlesPool();
        emitter->Play();
        EXPECT_EQ(ReleaseFrames(c.frames), c.released);
        // The string makes this a comparison of text, not of pointers. In the other cases every
        // particle has left and the burst is over.
        EXPECT_EQ(emitter->IsBursting(), c.name == std::string("a fixed pool that runs dry waits"));
    }
}

TEST_F(ParticleAnimatorTest, CompletesOnceTheLastParticleLandsOrLoopsAfterItsDelay) {
    emitter->spawnCount = 2;
    // Releases fall in frames 1 and 2 and each flight takes 0.5 s, so the last landing is at about
    // 0.53 s: after the first check at 0.4 s and before the second at 0.7 s.
    emitter->speedRange = {0.5, 0.5};
    emitter->Play();
    loop.RunFor(0.4);
    EXPECT_EQ(completions, 0) << "particles still fly";
    loop.RunFor(0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitter->ParticlesBuffer().size(), 10u) << "both landed back in the pool";

    emitter->loopAnimation = true;
    emitter->loopDelay = 2;
    emitter->Play();
    // Sixty frames are one second, long enough for both releases and both landings.
    EXPECT_EQ(ReleaseFrames(60).size(), 2u) << "the first burst";
    EXPECT_EQ(ReleaseFrames(60).size(), 0u) << "landed, waiting the loop delay";
    // Frames 121 to 210 after Play. A second further burst would need another two and a half
    // seconds and cannot fall into this window.
    const auto next = ReleaseFrames(90);
    ASSERT_EQ(next.size(), 2u) << "exactly one new burst";
    // The last particle lands 0.5 s after the second release (frame 2), the wait is 2 s more.
    EXPECT_NEAR(next.front() + 120, 153, 3);
    EXPECT_EQ(completions, 1) << "a looping engine does not complete";
}

TEST_F(ParticleAnimatorTest, PauseResumesTheSameBurstAndKillStartsANewOne) {
    emitter->spawnCount = 4;
    emitter->Play();
    // The default interval is shorter than a frame, so two frames release two of the four.
    EXPECT_EQ(ReleaseFrames(2).size(), 2u);
    emitter->Pause();
    EXPECT_EQ(ReleaseFrames(5).size(), 0u) << "nothing leaves while paused";
    emitter->Play();
    EXPECT_EQ(starts, 1) << "resuming is no new start";
    EXPECT_EQ(ReleaseFrames(5).size(), 2u) << "the rest of the same burst";

    int kills = 0;
    emitter->onKill.Subscribe([&] { ++kills; });
    // Raises the kill event once and ends the burst. That is the difference from Pause: the next
    // Play counts as a new start and releases all four again.
    emitter->Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(Flying().empty()) << "every live particle lands at once";
    emitter->Play();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ReleaseFrames(6).size(), 4u) << "a whole new burst";
}

TEST_F(ParticleAnimatorTest, ParticlesFollowTheEasedPathFromTheirSpreadStart) {
    emitter->spawnCount = 1;
    emitter->speedRange = {1, 1};
    // The offset of the start is drawn between these two values and applied to x and y.
    emitter->burstArea = {10, 30};
    emitter->moveEase = platform::tween::AnimationCurve::Linear(0, 0, 1, 1);
    fraction = 1.0;  // the spread's upper end: a + 30 on both axes
    emitter->Play();
    loop.RunFrame();
    ASSERT_EQ(Flying().size(), 1u);
    // The pointer stays usable after landing because the particle is an object under the holder,
    // not something the list owns.
    AnimationParticle& particle = *Flying().front();
    loop.RunFor(0.5);
    // Linear ease: t = f x f. From (30, 30) towards (100, 200).
    const double f = 0.5 + 1.0 / 60;  // the release frame counts too
    // With numbers: f is about 0.517 and t about 0.267, so the particle is expected near (48.7,
    // 75.4). The path starts at the spread point but ends at the plain target.
    const double t = f * f;
    const Vector2 at = platform::ui::AsRect(particle.GetObject())->AnchoredPosition();
    EXPECT_NEAR(at.x, 30 + (100 - 30) * t, 1.5);
    EXPECT_NEAR(at.y, 30 + (200 - 30) * t, 3);

    // Set during the flight, since it decides what happens on landing: the particle neither
    // disappears nor returns to the pool.
    particle.physicallyDestroy = false;
    loop.RunFor(0.6);
    EXPECT_FALSE(particle.IsFlying());
    EXPECT_TRUE(particle.GetObject().ActiveSelf()) << "left where it landed";
    const Vector2 landed = platform::ui::AsRect(particle.GetObject())->AnchoredPosition();
    // The spread moves the start alone, so the landing point is the exact target.
    EXPECT_NEAR(landed.x, 100, 0.01);
    EXPECT_NEAR(landed.y, 200, 0.01);
    // A particle that is left lying still counts as landed, so the burst completes.
    EXPECT_EQ(completions, 1);
    for (auto* free : emitter->ParticlesBuffer()) {
        EXPECT_NE(free, &particle) << "not back in the pool";
    }
}

// The point is written into the last slot the type uses, so the slot depends on the type: for
// Quadratic it is the third.
TEST_F(ParticleAnimatorTest, PlayTowardsSetsTheLastUsedPointAndNoneTypePlaysNothing) {
    emitter->particleData.interpolatePosition = InterpolationType::None;
    // With no type set there is no path to follow, and the call returns without starting anything.
    emitter->PlayTowards({5, 5});
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->particleData.interpolatePosition = InterpolationType::Quadratic;
    emitter->PlayTowards({7, 9});
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->particleData.positionData.c.x, 7);
    EXPECT_EQ(emitter->particleData.positionData.c.y, 9);
    // The middle point still has the value from the fixture, so the curve keeps its shape there.
    EXPECT_EQ(emitter->particleData.positionData.b.x, 100) << "the other points stay";
}

}  // namespace
}  // namespace particleanimatortest
