/*
 * Builds tween cores, hands them to the running loop's manager and applies batch calls to the
 * tweens it holds. New tweens go through Launch, which sets the default ease and adds them. Batch
 * calls walk a snapshot of the manager's list and leave the work to the core's own control
 * methods. They use Existing, so asking about tweens does not create a manager, while Launch and
 * the defaults use Current, which may.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/PlatformLog.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/internal/SequenceCore.h"

namespace platform::tween {
namespace {

using internal::TweenCore;

// Runs `act` on every matching top-level tween; returns how many matched.
template <class Act>
int ForEachMatching(const TweenSelector& which, Act act) {
    TweenManager* manager = TweenManager::Existing();
    if (!manager) {
        return 0;
    }
    int count = 0;
    // The walk uses a copy because `act` can run callbacks that kill or create tweens. IsActive is
    // asked at each visit, so a tween killed by an earlier callback is neither counted nor
    // touched, and one created meanwhile is left out.
    for (const auto& tween : manager->Snapshot()) {
        if (tween->IsActive() && which.Matches(*tween)) {
            ++count;
            act(*tween);
        }
    }
    return count;
}

}  // namespace

bool TweenSelector::Matches(const internal::TweenCore& tween) const {
    // An empty id names no tween (not every tween without one).
    return _key ? tween.TargetIs(_key) : !_id.empty() && tween.id == _id;
}

// The default ease overwrites whatever the core had, so an ease of its own must be set after this
// call, as Sequence does. The tween must not be null.
TweenHandle Tweens::Launch(std::shared_ptr<internal::TweenCore> tween) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        engine::PlatformLog::Write(engine::LogLevel::Warning,
                                   "Tween: no frame loop is running, the tween is dropped");
        return {};
    }
    tween->ease.ease = manager->DefaultEase();
    return manager->Add(std::move(tween));
}

TweenHandle Tweens::Float(double from, double to, double duration,
                          std::function<void(double)> onValue) {
    // The getter is null because the start is given rather than read; SetStart with false stores
    // it without writing it to onValue now.
    auto core =
        std::make_shared<internal::ValueTween<double>>(nullptr, std::move(onValue), to, duration);
    core->SetStart(from, false);
    return Launch(std::move(core));
}

TweenHandle Tweens::Int64(std::int64_t from, std::int64_t to, double duration,
                          std::function<void(std::int64_t)> onValue) {
    auto core = std::make_shared<internal::ValueTween<std::int64_t>>(nullptr, std::move(onValue),
                                                                     to, duration);
    core->SetStart(from, false);
    return Launch(std::move(core));
}

SequenceHandle Tweens::Sequence() {
    auto core = std::make_shared<internal::SequenceCore>();
    // The core is shared with the manager, not moved, because Launch writes the default ease into
    // it and Linear has to replace that afterwards. A sequence's ease bends its whole timeline, so
    // any other default would shift the times of the nested tweens. Without a loop the handle is
    // empty and the core is dropped on return.
    TweenHandle handle = Launch(core);
    core->ease.ease = Ease::Linear;
    return SequenceHandle(handle.Lock());
}

void Tweens::WarnStartValueRefused() {
    engine::PlatformLog::Write(engine::LogLevel::Warning,
                               "Tween: start value ignored, the tween is not a value tween of "
                               "that type or has already started");
}

int Tweens::Kill(const TweenSelector& which, bool complete) {
    return ForEachMatching(which, [&](TweenCore& t) { t.Kill(complete); });
}

int Tweens::Complete(const TweenSelector& which, bool withCallbacks) {
    return ForEachMatching(which, [&](TweenCore& t) { t.Complete(withCallbacks); });
}

int Tweens::Pause(const TweenSelector& which) {
    return ForEachMatching(which, [](TweenCore& t) { t.Pause(); });
}

int Tweens::Play(const TweenSelector& which) {
    return ForEachMatching(which, [](TweenCore& t) { t.Play(); });
}

int Tweens::Restart(const TweenSelector& which, bool includeDelay) {
    // A negative new delay tells the core to keep the delay it has.
    return ForEachMatching(which, [&](TweenCore& t) { t.Restart(includeDelay, -1); });
}

int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Existing();
    if (!manager) {
        return 0;
    }
    int count = 0;
    // Nested tweens are reached through their sequence, which passes the kill on. Tweens created
    // by callbacks during the sweep are not in the snapshot and survive it.
    for (const auto& tween : manager->Snapshot()) {
        if (tween->IsActive()) {
            ++count;
            tween->Kill(complete);
        }
    }
    return count;
}

bool Tweens::IsTweening(const TweenSelector& which, bool onlyPlaying) {
    TweenManager* manager = TweenManager::Existing();
    if (!manager) {
        return false;
    }
    for (const auto& tween : manager->Snapshot()) {
        if (which.Matches(*tween) && (!onlyPlaying || tween->IsPlaying())) {
            return true;
        }
    }
    return false;
}

std::vector<TweenHandle> Tweens::Find(const TweenSelector& which) {
    std::vector<TweenHandle> found;
    if (TweenManager* manager = TweenManager::Existing()) {
        for (const auto& tween : manager->Snapshot()) {
            if (which.Matches(*tween)) {
                found.emplace_back(tween);
            }
        }
    }
    return found;
}

int Tweens::PlayingCount() {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->PlayingCount() : 0;
}

int Tweens::ActiveCount() {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->ActiveCount() : 0;
}

// The fallback equals a new manager's own default, so callers see the same value with or without a
// loop.
Ease Tweens::DefaultEase() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->DefaultEase() : Ease::OutQuad;
}

void Tweens::SetDefaultEase(Ease ease) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->SetDefaultEase(ease);
    }
}

double Tweens::TimeScale() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->TimeScale() : 1;
}

// A negative scale is stored as 0, which stops time. Without a loop the value is dropped, not kept
// for a later one.
void Tweens::SetTimeScale(double scale) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->SetTimeScale(scale);
    }
}

}  // namespace platform::tween
