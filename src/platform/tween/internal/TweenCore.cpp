/*
 * Keeps the time of one tween and turns it into a loop number and eased progress. Advance spends a
 * frame's seconds on the delay and gives the rest to Render; Goto, Restart, Rewind, Complete and
 * RenderNested end up there too. Render runs Startup once, reports the loops it passes and goes
 * through ApplyAt and ApplyLoopAt to the subclass's ApplyLoop. Callbacks can re-enter this code,
 * so a render takes a new number from _renderCount and gives up when it finds another there.
 * Killing is final: nothing here clears _killed.
 */
#include "platform/tween/internal/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"
#include "platform/tween/internal/SequenceCore.h"

namespace platform::tween::internal {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void LogException(const char* what, const char* detail) {
    std::string line = std::string("Exception in ") + what;
    if (detail) {
        line += std::string(": ") + detail;
    }
    PlatformLog::Write(LogLevel::Exception, line);
}

}  // namespace

// A custom function goes before a curve, and a curve before the named ease. A custom ease that
// throws is logged and the progress is used as it is, so the tween carries on linearly.
double EaseSpec::Apply(double t) const {
    if (custom) {
        try {
            return custom(t);
        } catch (const std::exception& e) {
            LogException("a custom ease", e.what());
        } catch (...) {
            LogException("a custom ease", nullptr);
        }
        return t;
    }
    if (curve && curve->Length() > 0) {
        // Progress is stretched over the curve's own time range: with keys from 2 to 6, t = 0.25
        // is evaluated at 3.
        const double start = curve->StartTime();
        return curve->Evaluate(start + (curve->EndTime() - start) * t);
    }
    return EvaluateEase(ease, t, overshoot, period);
}

void Invoke(const Callback& callback) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        LogException("a tween callback", e.what());
    } catch (...) {
        LogException("a tween callback", nullptr);
    }
}

// --- Settings and target

void TweenCore::SetLoops(int loops) {
    if (WarnIfNested("SetLoops")) {
        return;
    }
    // Negative counts become -1 for endless, and 0 becomes 1. _loopsSetting remembers the request
    // because Complete replaces _loops on an endless tween; Restart and Rewind bring it back.
    _loops = _loopsSetting = loops < 0 ? -1 : std::max(1, loops);
}

void TweenCore::SetTarget(engine::Trackable& target) {
    _targetKey = TargetKey(target);
    _targetLife = engine::Ref<engine::Trackable>(&target);
    // Clearing the transform matters when the target is replaced, as TargetAlive would otherwise
    // still test the old one.
    _transformOwner.Reset();
    _transform = nullptr;
}

void TweenCore::SetTarget(engine::Transform& target) {
    engine::Object& owner = target.GetObject();
    _targetKey = TargetKey(target);
    _targetLife = engine::Ref<engine::Trackable>(&owner);
    _transformOwner = engine::Ref<engine::Object>(&owner);
    _transform = &target;
}

bool TweenCore::TargetAlive() const {
    if (!_targetKey) {
        return true;
    }
    if (!_targetLife) {
        return false;
    }
    if (_transform) {
        // An object may swap its transform (UseTransform); the old one is gone then.
        const engine::Object* owner = _transformOwner.Get();
        return owner && &owner->GetTransform() == _transform;
    }
    return true;
}

// --- State

bool TweenCore::IsPlaying() const {
    if (_killed) {
        return false;
    }
    return _parent ? _parent->IsPlaying() : _playing;
}

// An endless tween without duration could never move forward, so it counts as one loop and
// FullDuration stays finite.
int TweenCore::EffectiveLoops() const {
    return _loops < 0 && duration <= 0 ? 1 : _loops;
}

double TweenCore::FullDuration() const {
    const int loops = EffectiveLoops();
    return loops < 0 ? kInfinity : duration * loops;
}

int TweenCore::LoopsDoneAt(double position) const {
    if (duration <= 0) {
        return 0;
    }
    // The epsilon counts a loop as done when summed frame times stop a hair short: with duration
    // 0.5, a position just under 1.5 gives 3.
    const double done = std::floor((position + kTimeEpsilon) / duration);
    const int loops = EffectiveLoops();
    // The cap is applied before the cast so that the number fits an int, and it leaves room for
    // the callers that add 1.
    const double cap = loops < 0 ? static_cast<double>(std::numeric_limits<int>::max() - 1) : loops;
    return static_cast<int>(std::min(done, cap));
}

double TweenCore::PositionInLoop() const {
    if (duration <= 0) {
        return 0;
    }
    if (_complete) {
        return duration;
    }
    const int done = LoopsDoneAt(_position);
    const int loops = EffectiveLoops();
    // A tween at its very end reports the full duration, not 0 of a loop that does not exist.
    if (loops >= 0 && done >= loops) {
        return duration;
    }
    return std::max(0.0, _position - done * duration);
}

int TweenCore::CompletedLoops() const {
    if (_complete) {
        return EffectiveLoops();
    }
    return LoopsDoneAt(_position);
}

// --- Playback

void TweenCore::Advance(double seconds) {
    // Nested tweens are moved by their sequence alone; advancing them here as well would count
    // their time twice.
    if (_killed || !_playing || _parent) {
        return;
    }
    // Delay is served only when playing forward. With 0.1 of it left and a frame of 0.3 seconds,
    // the remaining 0.2 goes to the tween, so no time is lost at the change.
    if (!_backwards && _delayElapsed < delay) {
        const double left = delay - _delayElapsed;
        if (seconds + kTimeEpsilon < left) {
            _delayElapsed += seconds;
            return;
        }
        seconds = std::max(0.0, seconds - left);
        _delayElapsed = delay;
    } else if (seconds <= 0 && _started) {
        return;
    }
    if (_backwards) {
        Render(_position - seconds, RenderMode::Play, false);
    } else {
        Render(_position + seconds, RenderMode::Play, true);
    }
}

// Handlers run in a fixed order: onStart, onStepComplete for loops passed, onUpdate after the
// value is applied, then the last onStepComplete and onComplete. Play mode reports the loops in
// between; Goto jumps over them, and Silent fires nothing.
void TweenCore::Render(double to, RenderMode mode, bool forward) {
    if (_killed) {
        return;
    }
    if (!TargetAlive()) {
        MarkKilled(true);
        return;
    }
    // A handler may kill the tween or move it elsewhere (restart, rewind, goto ...); then this
    // render has nothing more to say.
    const std::uint64_t render = ++_renderCount;
    const auto stopped = [&] { return _killed || _renderCount != render; };

    const double full = FullDuration();
    const bool finite = std::isfinite(full);
    to = std::clamp(to, 0.0, full);
    const bool callbacks = mode != RenderMode::Silent;
    if (!_started) {
        // Set before Startup so that a render from inside it cannot start the tween a second time.
        _started = true;
        Startup();
        if (stopped()) {
            return;
        }
    }
    if (callbacks && !_startNotified) {
        _startNotified = true;
        Fire(onStart);
        if (stopped()) {
            return;
        }
    }

    const bool wasComplete = _complete;
    // Direction counts because a position alone is ambiguous: with duration 0, start and end are
    // both 0. Moving backward with _complete cleared therefore gives the start, which Restart and
    // Rewind depend on.
    const bool reachedEnd = finite && to >= full - kTimeEpsilon && (forward || wasComplete);
    // Sums of frame intervals land a hair off the ends and loop boundaries; snap them on.
    if (reachedEnd) {
        to = full;
    } else if (duration > 0) {
        const double boundary = std::round(to / duration) * duration;
        if (std::abs(to - boundary) <= kTimeEpsilon) {
            to = boundary;
        }
    } else {
        to = 0;
    }
    const double from = _position;
    const int loops = EffectiveLoops();

    // Loops that end on the way (the last one is reported with the completion below).
    const auto loopEnded = [&](int loop, double progress) {
        ApplyLoopAt(loop, progress, mode);
        if (!stopped()) {
            Fire(onStepComplete);
        }
        return !stopped();
    };
    if (mode == RenderMode::Play) {
        if (duration > 0 && to > from) {
            // With duration 1 and 3 loops, going from 0.8 to 2.3 ends loops 0 and 1 here, each put
            // at its end value first; the 0.3 left in loop 2 is applied further down.
            for (int k = LoopsDoneAt(from) + 1; k * duration <= to + kTimeEpsilon; ++k) {
                if (finite && k >= loops) {
                    break;
                }
                _position = k * duration;
                if (!loopEnded(k - 1, 1.0)) {
                    return;
                }
            }
        } else if (duration > 0 && to < from) {
            // Backward, each loop is put at its beginning: going from 2.3 to 0.5 with duration 1
            // reports loops 2 and 1.
            for (int k = static_cast<int>(std::ceil((from - kTimeEpsilon) / duration)) - 1;
                 k >= 1 && k * duration > to + kTimeEpsilon; --k) {
                _position = k * duration;
                if (!loopEnded(k, 0.0)) {
                    return;
                }
            }
        } else if (duration <= 0 && reachedEnd && !wasComplete) {
            // Without duration there are no boundaries to cross, so all loops but the last are
            // reported in one go.
            for (int k = 1; k < loops; ++k) {
                if (!loopEnded(k - 1, 1.0)) {
                    return;
                }
            }
        }
    }

    // Position and completion are stored before the value is applied, so setters and handlers that
    // ask the tween see where it is now.
    _position = to;
    _complete = reachedEnd;
    ApplyAt(to, reachedEnd, mode);
    if (stopped()) {
        return;
    }
    if (callbacks) {
        Fire(onUpdate);
        if (stopped()) {
            return;
        }
    }
    if (reachedEnd && !wasComplete) {
        if (!_parent) {
            _playing = false;
        }
        // A Goto that lands on the end fires onComplete but no onStepComplete.
        if (mode == RenderMode::Play || mode == RenderMode::Complete) {
            Fire(onStepComplete);
            if (stopped()) {
                return;
            }
        }
        if (callbacks) {
            Fire(onComplete);
            if (stopped()) {
                return;
            }
        }
        // _complete is tested again because onComplete may call PlayBackwards, which clears it
        // without a new render; the tween then lives on.
        if (autoKill && !_parent && _complete) {
            MarkKilled(false);
        }
    } else if (!forward && to <= kTimeEpsilon && !_parent && mode == RenderMode::Play) {
        // Reaching the start backward stops the tween without completing or killing it, so it can
        // be played forward again.
        _playing = false;
    }
}

void TweenCore::ApplyAt(double position, bool atEnd, RenderMode mode) {
    const int loops = EffectiveLoops();
    if (atEnd) {
        // The end is the last loop at full progress, so a Yoyo tween with 2 loops finishes on its
        // start value.
        ApplyLoopAt(loops - 1, 1.0, mode);
        return;
    }
    if (duration <= 0) {
        ApplyLoopAt(0, 0.0, mode);
        return;
    }
    const int done = LoopsDoneAt(position);
    if (loops >= 0 && done >= loops) {
        ApplyLoopAt(loops - 1, 1.0, mode);
        return;
    }
    ApplyLoopAt(done, std::clamp((position - done * duration) / duration, 0.0, 1.0), mode);
}

void TweenCore::ApplyLoopAt(int loop, double progress, RenderMode mode) {
    // Odd Yoyo loops feed mirrored progress to the ease: 0.25 becomes 0.75, so the way back
    // retraces the way out.
    const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
    LoopPoint point;
    point.loop = loop;
    point.increments = loopType == LoopType::Incremental ? loop : 0;
    point.eased = ease.Apply(reversed ? 1 - progress : progress);
    point.mode = mode;
    ApplyLoop(point);
}

void TweenCore::Fire(CallbackList& list) {
    // The count is taken first, so handlers added while running wait for the next firing. The
    // check against the current size covers a handler that kills the tween and so empties the
    // list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Callback handler = list[i];  // the list may change while the handler runs
        Invoke(handler);
    }
}

// --- Control

bool TweenCore::WarnIfNested(const char* what) const {
    if (!_parent) {
        return false;
    }
    PlatformLog::Write(LogLevel::Warning, std::string("Tween: ") + what +
                                              " ignored, the tween belongs to a sequence; "
                                              "control the sequence instead");
    return true;
}

void TweenCore::Play() {
    if (_killed || WarnIfNested("Play")) {
        return;
    }
    // Nothing happens when the tween has no way left in its direction: at the start when backward,
    // complete when forward.
    if (_backwards ? _position <= 0 && !_complete : _complete) {
        return;
    }
    _playing = true;
}

void TweenCore::Pause() {
    if (_killed || WarnIfNested("Pause")) {
        return;
    }
    _playing = false;
}

void TweenCore::PlayForward() {
    if (_killed || WarnIfNested("PlayForward")) {
        return;
    }
    _backwards = false;
    if (!_complete) {
        _playing = true;
    }
}

void TweenCore::PlayBackwards() {
    if (_killed || WarnIfNested("PlayBackwards")) {
        return;
    }
    _backwards = true;
    // _complete is tested besides the position because a finished tween without duration sits at 0
    // and can still go back.
    if (_position > 0 || _complete) {
        _complete = false;
        _playing = true;
    }
}

void TweenCore::Restart(bool includeDelay, double newDelay) {
    if (_killed || WarnIfNested("Restart")) {
        return;
    }
    if (newDelay >= 0) {
        delay = newDelay;
    }
    _loops = _loopsSetting;
    _backwards = false;
    _complete = false;
    if (_started) {
        // The value returns to its start without callbacks. A tween that has not started has
        // written nothing, so there is nothing to put back.
        Render(0, RenderMode::Silent, false);
        if (_killed) {
            return;
        }
    }
    _position = 0;
    // onStart will fire again, but _started stays set, so Startup is not repeated and the first
    // start value is kept.
    _startNotified = false;
    _delayElapsed = includeDelay ? 0 : delay;
    _playing = true;
    _holdFrame = engine::Time::FrameCount();
}

void TweenCore::Rewind(bool includeDelay) {
    if (_killed || WarnIfNested("Rewind")) {
        return;
    }
    _loops = _loopsSetting;
    _backwards = false;
    _complete = false;
    if (_started) {
        Render(0, RenderMode::Silent, false);
        if (_killed) {
            return;
        }
    }
    _position = 0;
    _startNotified = false;
    _delayElapsed = includeDelay ? 0 : delay;
    _playing = false;
}

void TweenCore::Complete(bool withCallbacks) {
    if (_killed || WarnIfNested("Complete") || _complete) {
        return;
    }
    // An endless tween ends with the loop it is in: at position 4.3 with duration 1 it gets 5
    // loops and jumps to 5.
    if (_loops < 0) {
        _loops = std::max(1, CompletedLoops() + 1);
    }
    _backwards = false;
    _delayElapsed = delay;
    Render(FullDuration(), withCallbacks ? RenderMode::Complete : RenderMode::Silent, true);
}

void TweenCore::Goto(double position, bool andPlay) {
    if (_killed || WarnIfNested("Goto")) {
        return;
    }
    _delayElapsed = delay;
    const bool forward = position >= _position;
    if (!forward) {
        _complete = false;
    }
    Render(position, RenderMode::Goto, forward);
    if (!_killed) {
        // Playing is decided after the render, so a jump to the end leaves the tween stopped even
        // with andPlay.
        _playing = andPlay && !_complete;
    }
}

void TweenCore::Kill(bool complete) {
    if (_killed || WarnIfNested("Kill")) {
        return;
    }
    if (complete && !_complete) {
        Complete(true);
        // Completing already kills a tween with autoKill; without it the kill still has to follow.
        if (_killed) {
            return;
        }
    }
    MarkKilled(false);
}

void TweenCore::MarkKilled(bool quietly) {
    if (_killed) {
        return;
    }
    // The flag goes up before any handler runs, so a Kill from inside onKill returns at once.
    _killed = true;
    _playing = false;
    OnKilled(quietly);
    if (!quietly) {
        Fire(onKill);
    }
    // Handlers may hold resources; a dead tween never calls them again.
    onStart.clear();
    onUpdate.clear();
    onStepComplete.clear();
    onComplete.clear();
    onKill.clear();
}

// --- Sequencing

void TweenCore::AttachTo(SequenceCore& parent) {
    _parent = &parent;
    if (_loops < 0) {
        PlatformLog::Write(LogLevel::Warning,
                           "Tween: endless loops are not allowed inside a sequence; the tween "
                           "plays one loop");
        _loops = _loopsSetting = 1;
    }
}

// The walk begins with this tween itself, so a sequence counts as its own ancestor.
bool TweenCore::IsAncestor(const TweenCore& other) const {
    for (const TweenCore* t = this; t; t = t->_parent) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

// Local time runs from the item's start and includes the delay: with a delay of 0.5, local time
// 0.3 is still waiting and 1.2 puts the tween at 0.7.
void TweenCore::RenderNested(double localTime, RenderMode mode, bool forward) {
    if (_killed) {
        return;
    }
    if (!TargetAlive()) {
        MarkKilled(true);
        return;
    }
    const double played = localTime - delay;
    if (played < -kTimeEpsilon) {
        _delayElapsed = std::max(0.0, localTime);
        // A tween still at its start is left alone, so it does not write a value that an earlier
        // tween in the sequence may be moving. One that had moved is put back to its start.
        if (!_started || (_position <= 0 && !_complete)) {
            return;
        }
        _complete = false;
        Render(0, mode, false);
        return;
    }
    _delayElapsed = delay;
    const double full = FullDuration();
    const double target = std::clamp(played, 0.0, full);
    const bool atEnd = target >= full - kTimeEpsilon;
    // Nested tweens are visited on each pass of the sequence. Those already in the right place,
    // such as finished ones, return here and do not repeat onUpdate.
    if (_started && target == _position && _complete == (atEnd && (forward || _complete))) {
        return;
    }
    Render(target, mode, forward);
}

}  // namespace platform::tween::internal
