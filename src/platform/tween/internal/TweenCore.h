#pragma once
// The state machine behind every tween and sequence. Users hold TweenHandle; tween kinds
// derive from TweenCore and supply Startup (take start values) and ApplyLoop (write the
// value for a point of the timeline).
//
// The timeline of a tween is [0, FullDuration] (delay excluded), made of loops of
// `duration` seconds. Render moves the playhead there and reports it through callbacks as
// the mode asks. A loop boundary reached exactly counts as the loop ended.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}

namespace platform::tween::internal {

class SequenceCore;

// Slack for sums of frame intervals that should land on a time exactly.
inline constexpr double kTimeEpsilon = 1e-9;

enum class RenderMode {
    Play,      // playback: every callback
    Complete,  // jump to the end: on-update, the last on-step-complete, on-complete
    Goto,      // jump: on-update, on-complete when landing on the end
    Silent,    // rewinds: no callback
};

struct EaseSpec {
    Ease ease = Ease::OutQuad;
    double overshoot = 0;
    double period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    std::function<double(double)> custom;

    double Apply(double t) const;
};

// One point of the timeline as a tween kind writes it.
struct LoopPoint {
    int loop = 0;        // 0-based loop index
    int increments = 0;  // loops to add on top of the end value (Incremental)
    double eased = 0;    // eased progress within the loop (Yoyo already reversed)
    RenderMode mode = RenderMode::Play;
};

using Callback = std::function<void()>;
using CallbackList = std::vector<Callback>;

// Runs a handler; an exception is logged and swallowed so the other tweens still run.
void Invoke(const Callback& callback);

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // --- Settings
    double duration = 0;  // one loop, seconds
    double delay = 0;
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    double timeScale = 1;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    std::string id;

    int Loops() const { return _loops; }
    void SetLoops(int loops);

    // --- Target
    void SetTarget(engine::Trackable& target);
    void SetTarget(engine::Transform& target);
    bool HasTarget() const { return _targetKey != nullptr; }
    bool TargetIs(const void* key) const { return _targetKey && _targetKey == key; }
    bool TargetAlive() const;

    // --- Callbacks
    CallbackList onStart;
    CallbackList onUpdate;
    CallbackList onStepComplete;
    CallbackList onComplete;
    CallbackList onKill;

    // --- State
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const;
    bool IsComplete() const { return _complete; }
    bool IsBackwards() const { return _backwards; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _parent != nullptr; }
    double FullDuration() const;
    // Elapsed time, loops included, delay excluded.
    double Position() const { return _position; }
    double PositionInLoop() const;
    int CompletedLoops() const;
    double ElapsedDelay() const { return _delayElapsed; }
    // The frame it was made or restarted in; it first advances in the next one.
    std::int64_t HoldFrame() const { return _holdFrame; }
    void SetHoldFrame(std::int64_t frame) { _holdFrame = frame; }

    // --- Control of a top-level tween (ignored with a warning when nested)
    // The manager's step: `seconds` of this tween's own time.
    void Advance(double seconds);
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay, double newDelay);
    void Rewind(bool includeDelay);
    void Complete(bool withCallbacks);
    void Goto(double position, bool andPlay);
    void Kill(bool complete);
    // Killed without any callback when quietly (its target is gone).
    void MarkKilled(bool quietly);

    // --- Value behaviour; false when the kind has none
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    virtual bool SetRelative(bool /*relative*/) { return false; }
    virtual bool SetSnapping(bool /*snapping*/) { return false; }

    // --- Sequencing
    void AttachTo(SequenceCore& parent);
    // Span inside a sequence: delay plus all loops.
    double Span() const { return delay + FullDuration(); }
    // Puts the playhead at `localTime` of its span (delay first).
    void RenderNested(double localTime, RenderMode mode, bool forward);
    bool IsAncestor(const TweenCore& other) const;

protected:
    // Takes the start values; runs once, when the tween first renders.
    virtual void Startup() = 0;
    virtual void ApplyLoop(const LoopPoint& point) = 0;
    virtual void OnKilled(bool /*quietly*/) {}

    void Render(double position, RenderMode mode, bool forward);
    // Grows with every render; a handler that moved the tween shows as a change.
    std::uint64_t RenderCount() const { return _renderCount; }
    bool WarnIfNested(const char* what) const;

private:
    int EffectiveLoops() const;
    int LoopsDoneAt(double position) const;
    void ApplyAt(double position, bool atEnd, RenderMode mode);
    void ApplyLoopAt(int loop, double progress, RenderMode mode);
    void Fire(CallbackList& list);

    int _loops = 1;
    int _loopsSetting = 1;
    const void* _targetKey = nullptr;
    engine::Ref<engine::Trackable> _targetLife;
    engine::Ref<engine::Object> _transformOwner;
    const engine::Transform* _transform = nullptr;

    SequenceCore* _parent = nullptr;
    bool _killed = false;
    bool _playing = true;
    bool _backwards = false;
    bool _started = false;
    bool _startNotified = false;
    bool _complete = false;
    double _position = 0;
    double _delayElapsed = 0;
    std::int64_t _holdFrame = 0;
    std::uint64_t _renderCount = 0;
};

// The keys batch calls compare targets by.
inline const void* TargetKey(const engine::Trackable& target) {
    return &target;
}
inline const void* TargetKey(const engine::Transform& target) {
    return &target;
}

}  // namespace platform::tween::internal
