/*
 * Forwards each handle call to a tween core that the handle holds only weakly. Queries lock the
 * core and read it directly, answering false, 0 or an empty string when it is gone. Control calls
 * and settings pass through With, which runs a lambda only on a core that still exists and is
 * active. Timeline building passes through WithSequence, which also requires the core to be a
 * SequenceCore. Both helpers return the handle they were given, so a chain carries on whether or
 * not a call took effect.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <string>

#include "platform/engine/PlatformLog.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/internal/SequenceCore.h"
#include "platform/tween/internal/TweenCore.h"

namespace platform::tween {
namespace {

void Warn(const std::string& line) {
    engine::PlatformLog::Write(engine::LogLevel::Warning, "Tween: " + line);
}

// Runs `act` on the live tween and hands the handle back for chaining.
template <class Act>
TweenHandle With(const TweenHandle& handle, Act act) {
    // The locked pointer lives for the whole if statement, so the core stays valid even when act
    // runs a handler that makes its owner let go of it.
    if (auto core = handle.Lock(); core && core->IsActive()) {
        act(*core);
    }
    return handle;
}

}  // namespace

// --- State

bool TweenHandle::IsActive() const {
    auto core = _core.lock();
    return core && core->IsActive();
}

bool TweenHandle::IsPlaying() const {
    auto core = _core.lock();
    return core && core->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    auto core = _core.lock();
    return core && core->IsActive() && core->IsComplete();
}

bool TweenHandle::IsBackwards() const {
    auto core = _core.lock();
    return core && core->IsActive() && core->IsBackwards();
}

bool TweenHandle::IsNested() const {
    auto core = _core.lock();
    return core && core->IsNested();
}

// Only a freed core gives 0 here. A killed core that something still holds answers with its stored
// length, since activity is not checked.
double TweenHandle::Duration(bool includeLoops) const {
    auto core = _core.lock();
    if (!core) {
        return 0;
    }
    return includeLoops ? core->FullDuration() : core->duration;
}

double TweenHandle::Elapsed(bool includeLoops) const {
    auto core = _core.lock();
    if (!core) {
        return 0;
    }
    return includeLoops ? core->Position() : core->PositionInLoop();
}

double TweenHandle::ElapsedPercentage(bool includeLoops) const {
    auto core = _core.lock();
    if (!core) {
        return 0;
    }
    // With a duration of 2, three Restart loops and 5 seconds played, the whole tween is at 5 / 6,
    // about 0.83, while the current loop is at 1 / 2 = 0.5.
    const double full = core->FullDuration();
    // An endless tween has an infinite full duration, and dividing by it would give 0 at every
    // position, so it falls through to the progress within the current loop.
    if (includeLoops && std::isfinite(full)) {
        return full > 0 ? core->Position() / full : (core->IsComplete() ? 1 : 0);
    }
    // A loop of no length would divide by zero, so progress is then all or nothing.
    if (core->duration <= 0) {
        return core->IsComplete() ? 1 : 0;
    }
    return core->PositionInLoop() / core->duration;
}

double TweenHandle::Delay() const {
    auto core = _core.lock();
    return core ? core->delay : 0;
}

double TweenHandle::ElapsedDelay() const {
    auto core = _core.lock();
    return core ? core->ElapsedDelay() : 0;
}

int TweenHandle::Loops() const {
    auto core = _core.lock();
    return core ? core->Loops() : 0;
}

int TweenHandle::CompletedLoops() const {
    auto core = _core.lock();
    return core ? core->CompletedLoops() : 0;
}

std::string TweenHandle::Id() const {
    auto core = _core.lock();
    return core ? core->id : std::string();
}

// Compares the locked cores. Two handles that are empty or whose cores are freed both lock to null
// and so are equal, while a killed core still in memory stays different from an empty handle.
bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.Lock() == b.Lock();
}

// --- Control

void TweenHandle::Play() const {
    With(*this, [](auto& c) { c.Play(); });
}
void TweenHandle::Pause() const {
    With(*this, [](auto& c) { c.Pause(); });
}
void TweenHandle::TogglePause() const {
    // IsPlaying is also true during the delay, so toggling then pauses the delay.
    With(*this, [](auto& c) { c.IsPlaying() ? c.Pause() : c.Play(); });
}
void TweenHandle::PlayForward() const {
    With(*this, [](auto& c) { c.PlayForward(); });
}
void TweenHandle::PlayBackwards() const {
    With(*this, [](auto& c) { c.PlayBackwards(); });
}
void TweenHandle::Restart(bool includeDelay, double newDelay) const {
    // Capturing the arguments by reference is sound in these calls because With runs the lambda
    // before it returns and never stores it.
    With(*this, [&](auto& c) { c.Restart(includeDelay, newDelay); });
}
void TweenHandle::Rewind(bool includeDelay) const {
    With(*this, [&](auto& c) { c.Rewind(includeDelay); });
}
void TweenHandle::Complete(bool withCallbacks) const {
    With(*this, [&](auto& c) { c.Complete(withCallbacks); });
}
void TweenHandle::Goto(double position, bool andPlay) const {
    With(*this, [&](auto& c) { c.Goto(position, andPlay); });
}
void TweenHandle::Kill(bool complete) const {
    With(*this, [&](auto& c) { c.Kill(complete); });
}

// --- Settings

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return SetEase(ease, 0, 0);
}

TweenHandle TweenHandle::SetEase(Ease ease, double overshootOrAmplitude, double period) const {
    return With(*this, [&](auto& c) {
        // Starting from a fresh EaseSpec drops any curve or custom function set earlier, so the
        // last SetEase call decides alone.
        c.ease = internal::EaseSpec{};
        c.ease.ease = ease;
        c.ease.overshoot = overshootOrAmplitude;
        c.ease.period = period;
    });
}

TweenHandle TweenHandle::SetEase(std::string_view name) const {
    return With(*this, [&](auto& c) {
        // The name is looked up before the spec is reset, so an unknown name leaves the earlier
        // ease with all its parameters in place.
        if (auto ease = EaseFromName(name)) {
            c.ease = internal::EaseSpec{};
            c.ease.ease = *ease;
        } else {
            Warn("unknown ease '" + std::string(name) + "', the ease stays " +
                 std::string(EaseName(c.ease.ease)));
        }
    });
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    return With(*this, [&](auto& c) {
        c.ease = internal::EaseSpec{};
        // Takes its own copy of the curve, so the caller may change or destroy the original while
        // the tween runs.
        c.ease.curve = std::make_shared<const AnimationCurve>(curve);
    });
}

TweenHandle TweenHandle::SetEase(std::function<double(double)> ease) const {
    return With(*this, [&](auto& c) {
        c.ease = internal::EaseSpec{};
        // Moving out of the captured argument is fine because With runs the lambda at most once.
        c.ease.custom = std::move(ease);
    });
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    return With(*this, [&](auto& c) {
        c.SetLoops(loops);
        c.loopType = type;
    });
}

TweenHandle TweenHandle::SetDelay(double seconds) const {
    return With(*this, [&](auto& c) {
        // The delay is part of the span the tween takes up in its sequence, so it can no longer
        // change once the tween is nested.
        if (c.IsNested()) {
            Warn("SetDelay ignored, the tween belongs to a sequence");
            return;
        }
        // Negative values become 0, and so does NaN, because it fails the comparison: -0.5 gives 0
        // and 0.3 stays 0.3.
        c.delay = seconds > 0 ? seconds : 0;
    });
}

TweenHandle TweenHandle::SetTimeScale(double scale) const {
    // A scale of 0 or less is stored as 0. The manager multiplies each frame's delta by it, so the
    // tween then gets steps of zero length and stands still without being paused.
    return With(*this, [&](auto& c) { c.timeScale = scale > 0 ? scale : 0; });
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    return With(*this, [&](auto& c) { c.ignoreTimeScale = ignore; });
}

TweenHandle TweenHandle::SetId(std::string id) const {
    return With(*this, [&](auto& c) { c.id = std::move(id); });
}

TweenHandle TweenHandle::SetTarget(engine::Trackable& target) const {
    return With(*this, [&](auto& c) { c.SetTarget(target); });
}

TweenHandle TweenHandle::SetTarget(engine::Transform& target) const {
    return With(*this, [&](auto& c) { c.SetTarget(target); });
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    return With(*this, [&](auto& c) { c.autoKill = autoKill; });
}

TweenHandle TweenHandle::From(bool relative) const {
    return With(*this, [&](auto& c) {
        // MakeFrom reports whether it applied. A refusal only logs, and the chain goes on with the
        // tween running in its normal direction.
        if (!c.MakeFrom(relative)) {
            Warn("From ignored, it needs a value tween that has not started");
        }
    });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    return With(*this, [&](auto& c) {
        if (!c.SetRelative(relative)) {
            Warn("SetRelative ignored, it needs a value tween");
        }
    });
}

TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    return With(*this, [&](auto& c) {
        if (!c.SetSnapping(snapping)) {
            Warn("SetSnapping ignored, it needs a value tween");
        }
    });
}

// --- Callbacks

TweenHandle TweenHandle::OnStart(std::function<void()> handler) const {
    // Handlers are appended and never replace earlier ones. On a tween that is no longer active
    // the lambda does not run, so the handler is dropped and will not be called, not even an
    // on-kill one.
    return With(*this, [&](auto& c) { c.onStart.push_back(std::move(handler)); });
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> handler) const {
    return With(*this, [&](auto& c) { c.onUpdate.push_back(std::move(handler)); });
}
TweenHandle TweenHandle::OnStepComplete(std::function<void()> handler) const {
    return With(*this, [&](auto& c) { c.onStepComplete.push_back(std::move(handler)); });
}
TweenHandle TweenHandle::OnComplete(std::function<void()> handler) const {
    return With(*this, [&](auto& c) { c.onComplete.push_back(std::move(handler)); });
}
TweenHandle TweenHandle::OnKill(std::function<void()> handler) const {
    return With(*this, [&](auto& c) { c.onKill.push_back(std::move(handler)); });
}

// --- Sequences

namespace {

template <class Act>
SequenceHandle WithSequence(const SequenceHandle& handle, Act act) {
    // The cast gives null for an empty handle and for a core that is not a sequence, and the call
    // then does nothing and logs nothing here.
    auto core = std::dynamic_pointer_cast<internal::SequenceCore>(handle.Lock());
    if (core && core->IsActive()) {
        act(*core);
    }
    return handle;
}

}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // The added tween is passed as a locked pointer, which is null when its handle is empty or its
    // core is gone.
    return WithSequence(*this, [&](auto& s) { s.Append(tween.Lock()); });
}
SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    return WithSequence(*this, [&](auto& s) { s.Join(tween.Lock()); });
}
SequenceHandle SequenceHandle::Insert(double at, const TweenHandle& tween) const {
    return WithSequence(*this, [&](auto& s) { s.Insert(at, tween.Lock()); });
}
SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    return WithSequence(*this, [&](auto& s) { s.Prepend(tween.Lock()); });
}
SequenceHandle SequenceHandle::AppendInterval(double seconds) const {
    return WithSequence(*this, [&](auto& s) { s.AppendInterval(seconds); });
}
SequenceHandle SequenceHandle::PrependInterval(double seconds) const {
    return WithSequence(*this, [&](auto& s) { s.PrependInterval(seconds); });
}
SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    // Uses the sequence's length at the moment of the call as the time. After a 1 second tween and
    // a 0.25 second interval the callback lands at 1.25, and a later Append does not move it.
    return WithSequence(*this, [&](auto& s) { s.InsertCallback(s.duration, std::move(callback)); });
}
SequenceHandle SequenceHandle::InsertCallback(double at, std::function<void()> callback) const {
    return WithSequence(*this, [&](auto& s) { s.InsertCallback(at, std::move(callback)); });
}
SequenceHandle SequenceHandle::PrependCallback(std::function<void()> callback) const {
    return WithSequence(*this, [&](auto& s) { s.PrependCallback(std::move(callback)); });
}

}  // namespace platform::tween
