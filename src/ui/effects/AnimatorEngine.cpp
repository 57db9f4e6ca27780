/*
 * Runs bursts of pooled particles as a small state machine. Play leads to Launch, directly or
 * after the start delay, and Launch resets the burst. Update then releases particles by timer,
 * hands the live ones to the subclass to move, and once none is live lets CheckCompletion loop or
 * finish. Each release subscribes to the particle's landing; OnLanded ends that subscription,
 * drops the particle from the live list and can return it to the pool. Kill takes the same landing
 * path for all live particles.
 */
#include "ui/effects/AnimatorEngine.h"

#include <algorithm>
#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {
// The collect animations fly rewards; their lines go with the rewards'.
constexpr std::string_view LogTag = foundation::LogChannel::Rewards;
// The default range of 0.1 to 0.2 gives at most 0.0001 s, shorter than a usual frame, so by
// default one particle leaves in each frame of the burst.
constexpr double RateUnitsPerSecond = 2000;
}  // namespace

AnimatorEngine::AnimatorEngine() = default;
AnimatorEngine::~AnimatorEngine() = default;

double AnimatorEngine::Random(double min, double max) const {
    return _random ? _random(min, max) : platform::engine::Random::Range(min, max);
}

double AnimatorEngine::GetRandomBurstDuration() {
    return Random(spawnRateRange.x, spawnRateRange.y) / RateUnitsPerSecond;
}

std::vector<AnimationParticle*> AnimatorEngine::ParticlesBuffer() const {
    // Empty until a pool has been built.
    return _pool ? _pool->FreeCopies() : std::vector<AnimationParticle*>{};
}

platform::engine::Vector2 AnimatorEngine::HolderDimension() const {
    auto* object = holder.Get();
    auto* rect = object ? platform::ui::AsRect(*object) : nullptr;
    if (!rect) {
        return {};
    }
    const auto size = rect->GetRect();
    const auto scale = rect->LocalScale();
    return {size.width * scale.x, size.height * scale.y};
}

void AnimatorEngine::OnPoolFilled(const std::vector<AnimationParticle*>&) {}

void AnimatorEngine::FillParticlesPool(bool) {
    if (IsPoolFilled()) {
        return;
    }
    Pool::Template prefab = targetPrefab;
    // The address serves as registry key and as source of the name: "fx/Star" gives "Star", and an
    // address without a slash is used whole. An address the registry does not know leaves the
    // builder empty and ends in the error below.
    if (isAddressable && !prefabAddress.empty()) {
        const auto* builder = platform::engine::TemplateRegistry::Find(prefabAddress);
        const auto slash = prefabAddress.find_last_of('/');
        prefab = {slash == std::string::npos ? prefabAddress : prefabAddress.substr(slash + 1),
                  builder ? *builder : platform::engine::TemplateBuilder{}};
    }
    if (!prefab.builder) {
        foundation::Log::Error("Cannot instantiate a null object - Address: " + prefabAddress +
                                   " / Prefab: " + prefab.name,
                               LogTag);
        return;
    }
    _pool = std::make_unique<Pool>(std::move(prefab), holder.Get(), poolSize, dynamicPoolSize,
                                   preGeneratedPrefabs);
    OnPoolFilled(ParticlesBuffer());
}

void AnimatorEngine::ResetAnimator() {
    FillParticlesPool();
    // Kill comes before ResetPool, so the live particles are back in the pool when it is reset. It
    // raises onKill even if nothing was playing.
    Kill();
    if (_pool) {
        _pool->ResetPool();
    }
}

void AnimatorEngine::InjectParticles(const std::vector<platform::engine::Object*>& particles) {
    // Null entries are skipped. Without a holder nothing is moved, but the reset still happens.
    if (auto* parent = holder.Get()) {
        for (auto* particle : particles) {
            if (particle) {
                particle->SetParent(parent, true);
            }
        }
    }
    ResetAnimator();
}

void AnimatorEngine::Info() const {
    foundation::Log::Print("Buffer : " + std::to_string(_pool ? _pool->Count() : 0), LogTag);
    foundation::Log::Print("Pool Size : " + std::to_string(poolSize), LogTag);
    foundation::Log::Print(std::string("IsPoolFilled : ") + (IsPoolFilled() ? "True" : "False"),
                           LogTag);
}

void AnimatorEngine::Start() {
    if (autoFillPool) {
        FillParticlesPool();
    }
}

void AnimatorEngine::Play() {
    if (_isPlay) {
        return;
    }
    // Resuming keeps the timer and the release count, and neither onStart nor the start delay
    // comes again.
    if (_isPaused) {
        _isPlay = true;
        _isPaused = false;
        return;
    }
    if (startDelay > 0) {
        // A second Play during the delay must not start another routine, or the burst would be
        // launched twice.
        if (!_waitStartDelay) {
            _waitStartDelay = true;
            _startRoutine = StartRoutine(StartAfterDelay());
        }
        return;
    }
    onStart.Raise();
    Launch();
}

platform::engine::Routine AnimatorEngine::StartAfterDelay() {
    co_await platform::engine::WaitForSeconds{startDelay};
    _waitStartDelay = false;
    onStart.Raise();
    Launch();
}

platform::engine::Routine AnimatorEngine::LaunchAfterLoopDelay() {
    co_await platform::engine::WaitForSeconds{loopDelay};
    _waitLoopDelay = false;
    Launch();
}

void AnimatorEngine::Launch() {
    _isPaused = false;
    _burstRate = GetRandomBurstDuration();
    _spawnedObjectsAmount = 0;
    _burstElapsedTime = 0;
    _isPlay = true;
    _isBurst = true;
}

void AnimatorEngine::Pause() {
    // The engine is not playing during the start delay, so Pause does nothing then.
    if (!_isPlay) {
        return;
    }
    _isPlay = false;
    _isPaused = true;
}

void AnimatorEngine::StopRoutines() {
    StopRoutine(_startRoutine);
    StopRoutine(_loopRoutine);
    // The flags must fall with the routines: one left set would keep Play or CheckCompletion from
    // ever starting a new wait.
    _waitStartDelay = false;
    _waitLoopDelay = false;
}

void AnimatorEngine::Kill() {
    _isPlay = false;
    _isPaused = false;
    _isBurst = false;
    StopRoutines();
    // Raised before the particles land, so listeners still find them in LiveCount.
    onKill.Raise();
    // Works on a copy, because OnLanded erases from _objects. Passing true returns even those
    // particles to the pool that would otherwise stay where they landed.
    const auto live = _objects;
    for (const auto& entry : live) {
        if (auto* particle = entry.particle.Get()) {
            OnLanded(*particle, true);
        }
    }
    _objects.clear();
}

void AnimatorEngine::OnDisable() {
    // The routines stop with the object, as the engine's do.
    StopRoutines();
}

void AnimatorEngine::Update() {
    if (!_isPlay) {
        return;
    }
    onUpdate.Raise();
    if (_isBurst) {
        _burstElapsedTime += platform::engine::Time::DeltaTime();
        if (_burstElapsedTime >= _burstRate) {
            Release();
        }
    }
    // A destroyed particle can no longer land, so its entry would hold up completion forever.
    std::erase_if(_objects, [](const Live& entry) { return entry.particle.Get() == nullptr; });
    // The last landing happens in the loop below, so completion follows in a later frame.
    if (_objects.empty()) {
        CheckCompletion();
        return;
    }
    // Landing erases from _objects during this loop, hence the copy. Each Ref is read again
    // because an earlier particle's listeners may have destroyed a later one.
    const auto live = _objects;
    for (const auto& entry : live) {
        if (auto* particle = entry.particle.Get()) {
            SimulateParticle(*particle);
        }
    }
}

void AnimatorEngine::Release() {
    if (!_pool) {
        FillParticlesPool();
        return;
    }
    AnimationParticle* particle = _pool->Spawn();
    // The timer is left as it is, so the next Update tries again at once.
    if (!particle) {
        return;
    }
    InitializeParticle(*particle);
    // The callback holds a Ref instead of this, so a landing after the engine is gone does
    // nothing.
    const platform::engine::Ref<AnimatorEngine> self(this);
    const auto token = particle->onReachTarget.Subscribe(
        [self](AnimationParticle& landed, bool physicallyDestroy) {
            if (auto* engine = self.Get()) {
                engine->OnLanded(landed, physicallyDestroy);
            }
        });
    _objects.push_back({platform::engine::Ref<AnimationParticle>(particle), token});
    _burstRate = GetRandomBurstDuration();
    _burstElapsedTime = 0;
    ++_spawnedObjectsAmount;
    if (_spawnedObjectsAmount >= spawnCount) {
        _isBurst = false;
    }
}

void AnimatorEngine::CheckCompletion() {
    // An empty live list is not enough: early particles may all land before the next one is
    // released.
    if (_isBurst || !_isPlay) {
        return;
    }
    if (loopAnimation) {
        if (loopDelay <= 0) {
            // Playing stays on during a loop delay, so Update comes here every frame; the flag
            // below lets only the first visit start the routine.
            Launch();
        } else if (!_waitLoopDelay) {
            _waitLoopDelay = true;
            _loopRoutine = StartRoutine(LaunchAfterLoopDelay());
        }
        return;
    }
    // Cleared before the event, so a listener can call Play to start over.
    _isPlay = false;
    onComplete.Raise();
}

void AnimatorEngine::OnLanded(AnimationParticle& particle, bool physicallyDestroy) {
    auto entry = std::find_if(_objects.begin(), _objects.end(),
                              [&](const Live& live) { return live.particle.Get() == &particle; });
    if (entry != _objects.end()) {
        // A pooled particle gets a new subscription at its next release; keeping this one would
        // handle that landing twice.
        particle.onReachTarget.Unsubscribe(entry->landing);
        _objects.erase(entry);
    }
    if (physicallyDestroy && _pool) {
        _pool->Dispose(particle);
    }
}

}  // namespace ui
