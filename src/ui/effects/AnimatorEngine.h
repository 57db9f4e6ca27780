#pragma once
// AnimatorEngine: the shared engine of the collect animations (namespace ui). It keeps a pool
// of particle objects, releases them in a burst at random intervals, flies every live one
// each frame and reports start, update, completion and kill. FallingAnimation,
// FountainAnimation and ParticlesEmitter decide where particles start and go.
//
//   auto& emitter = holder.AddComponent<ParticlesEmitter>();
//   emitter.targetPrefab = {"Star", &BuildStar};
//   emitter.spawnCount = 10;
//   emitter.spawnRateRange = {100, 200};     // one release every 0.05..0.1 s
//   emitter.onComplete.Subscribe([] { ... });
//   emitter.PlayFrom({0, -300});
//
// A burst: after Launch the engine waits a random interval (spawnRateRange / 2000 seconds) of
// frame time, releases one particle, draws the next interval and starts counting again; at
// most one particle leaves per frame, and the burst ends once spawnCount have left (the count
// is tested after each release, so 0 and 1 both release one). Without a pool the first
// attempt builds it and releases nothing in that frame; a fixed-size pool that ran dry
// releases nothing until particles land. With no particle live and the burst over, a looping
// engine launches again (at once, or once loopDelay seconds later); otherwise onComplete is
// raised and playing stops.
//
// Play while paused resumes the same burst; Kill stops everything (onKill) and lands every
// live particle at once.
//
// The random source (SetRandom) draws every interval, duration and spread of the engine and
// its particles; it defaults to platform::engine::Random.
//
// Rules: main thread only. Timing follows Time::DeltaTime of the frame loop.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/PrefabPool.h"
#include "ui/effects/AnimationParticle.h"
#include "ui/effects/ParticleData.h"

namespace ui {

class AnimatorEngine : public platform::engine::Component {
public:
    using Pool = PrefabPool<AnimationParticle>;

    AnimatorEngine();
    ~AnimatorEngine() override;

    // --- Set in the template
    // Take the particle template from the template registry at prefabAddress.
    bool isAddressable = false;
    std::string prefabAddress;
    Pool::Template targetPrefab;
    // Where particles live; its rectangle bounds the falling and fountain paths.
    platform::engine::Ref<platform::engine::Object> holder;
    std::size_t poolSize = 10;
    bool autoFillPool = true;
    bool dynamicPoolSize = true;
    bool preGeneratedPrefabs = false;
    int spawnCount = 10;
    platform::engine::Vector2 spawnRateRange{0.1, 0.2};
    platform::engine::Vector2 speedRange{0.5, 1.5};
    double startDelay = 0;
    bool loopAnimation = false;
    double loopDelay = 0;
    platform::tween::AnimationCurve moveEase = platform::tween::AnimationCurve::Linear(0, 1, 1, 1);
    double noiseAmount = 0;
    ParticleData particleData;

    platform::engine::Event<> onStart;
    platform::engine::Event<> onUpdate;
    platform::engine::Event<> onComplete;
    platform::engine::Event<> onKill;

    void SetRandom(AnimationParticle::RandomRange random) { _random = std::move(random); }

    virtual void Play();
    virtual void Pause();
    virtual void Kill();

    // Builds the pool unless it has free particles; the error line without a template.
    // destroyPrefab: drop the template object instantiated to build the pool; templates here
    // are builders, so none is left over and the flag changes nothing.
    void FillParticlesPool(bool destroyPrefab = false);
    // Builds the pool if needed, kills the animation and has the pool adopt holder's children.
    void ResetAnimator();
    // Moves the objects under holder (keeping their world positions) and resets the animator.
    void InjectParticles(const std::vector<platform::engine::Object*>& particles);
    // "Buffer : n", "Pool Size : n" and "IsPoolFilled : b" to the log.
    void Info() const;

    bool IsPlaying() const { return _isPlay; }
    bool IsPaused() const { return _isPaused; }
    bool IsBursting() const { return _isBurst; }
    bool IsPoolFilled() const { return _pool && _pool->Count() > 0; }
    std::size_t LiveCount() const { return _objects.size(); }
    std::vector<AnimationParticle*> ParticlesBuffer() const;
    // The holder's rectangle size times its local scale.
    platform::engine::Vector2 HolderDimension() const;
    // A random interval from spawnRateRange, in seconds.
    double GetRandomBurstDuration();

protected:
    virtual void InitializeParticle(AnimationParticle& particle) = 0;
    virtual void SimulateParticle(AnimationParticle& particle) = 0;
    // The free particles of a pool just built; nothing here and in the three engines.
    virtual void OnPoolFilled(const std::vector<AnimationParticle*>& particles);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    double Random(double min, double max) const;
    const AnimationParticle::RandomRange& RandomSource() const { return _random; }

private:
    struct Live {
        platform::engine::Ref<AnimationParticle> particle;
        platform::engine::EventToken landing = 0;
    };

    void Launch();
    void Release();
    void CheckCompletion();
    void OnLanded(AnimationParticle& particle, bool physicallyDestroy);
    platform::engine::Routine StartAfterDelay();
    platform::engine::Routine LaunchAfterLoopDelay();
    void StopRoutines();

    AnimationParticle::RandomRange _random;
    std::unique_ptr<Pool> _pool;
    std::vector<Live> _objects;
    int _spawnedObjectsAmount = 0;
    double _burstElapsedTime = 0;
    double _burstRate = 0;
    bool _isBurst = false;
    bool _isPlay = false;
    bool _isPaused = false;
    bool _waitStartDelay = false;
    bool _waitLoopDelay = false;
    platform::engine::RoutineHandle _startRoutine;
    platform::engine::RoutineHandle _loopRoutine;
};

}  // namespace ui
