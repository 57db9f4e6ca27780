#pragma once
// TweenHandle: a weak handle to one running tween (a value animation) or sequence.
//
// A tween changes a value over time: it starts from the value it finds when it first runs
// (after its delay) and reaches its end value after `duration` seconds, shaped by its ease.
// Tweens are made by Tweens::Float / Int64 / To / Sequence and the transform helpers
// (TransformTweens.h), owned by the loop's TweenManager and advanced once per frame after
// Update. The handle only observes and steers; it never keeps a tween alive.
//
//   TweenHandle t = Tweens::Float(0, 1, 0.5, [&](double v) { alpha = v; })
//                       .SetEase(Ease::OutBack)
//                       .SetLoops(2, LoopType::Yoyo)
//                       .SetDelay(0.2)
//                       .OnComplete([] { ... });
//   t.Pause();  t.Play();  t.Restart();  t.Kill();
//
// Rules:
// - A tween made during frame N first advances in frame N + 1 (so does a restarted one).
// - Each frame a playing tween advances by Time::DeltaTime() (or UnscaledDeltaTime() when it
//   ignores the time scale) times its own time scale times Tweens::TimeScale().
// - Delay runs before the first loop only, and again after Restart or Rewind; playing
//   backwards skips it. IsPlaying is true while the delay runs.
// - Loops: count, or -1 for endless. Restart jumps back to the start each loop, Yoyo runs
//   the odd loops backwards, Incremental continues each loop from where the last one ended.
// - Callbacks (each On* call adds a handler; several run in the order added). In one frame:
//   on-start (first run after the delay, and again after a restart), on-step-complete for
//   every loop that ended before the current position, on-update, then at the end the last
//   on-step-complete and on-complete. on-kill runs once when the tween is killed (also by
//   auto-kill after completion). A handler may kill or create any tween, itself included.
// - Auto-kill (default on) kills a tween right after it completes; turn it off to restart
//   or play backwards a finished tween.
// - Target (SetTarget): an Object, Component or Transform that the tween animates. Batch
//   calls (Tweens::Kill(target) ...) find tweens by it. When the target has been destroyed
//   the tween is killed at its next update without running any callback, and never touches
//   the target again. Always set a target when the getter or setter reach an engine object.
// - A tween put into a sequence is driven by the sequence: its own Play/Pause/Kill/Goto ...
//   are ignored (with a warning), its time scale does not apply, endless loops become one.
// - Calls on a handle whose tween is gone do nothing; queries answer false or 0.
// - Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/Ease.h"

namespace platform::engine {
class Trackable;
class Transform;
}  // namespace platform::engine

namespace platform::tween {

class AnimationCurve;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace internal {
class TweenCore;
}

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<internal::TweenCore> core) : _core(std::move(core)) {}

    // --- State
    // True until the tween is killed (auto-kill included).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Inside a sequence.
    bool IsNested() const;
    // One loop, or all loops (infinity for endless loops); delay excluded.
    double Duration(bool includeLoops = true) const;
    // Time played, delay excluded; within the current loop when includeLoops is false.
    double Elapsed(bool includeLoops = true) const;
    // Elapsed / Duration, 0..1.
    double ElapsedPercentage(bool includeLoops = true) const;
    double Delay() const;
    double ElapsedDelay() const;
    int Loops() const;
    int CompletedLoops() const;
    std::string Id() const;

    // --- Control
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    // Back to the start and playing; with includeDelay the delay runs again. A newDelay of 0
    // or more replaces the delay first.
    void Restart(bool includeDelay = true, double newDelay = -1) const;
    // Back to the start (start values applied) and paused.
    void Rewind(bool includeDelay = true) const;
    // Jumps to the end; with callbacks on-update, on-step-complete and on-complete run. An
    // endless tween completes at the end of its current loop.
    void Complete(bool withCallbacks = true) const;
    // Moves to `position` seconds (loops included, delay skipped); landing on the end completes
    // the tween. Pauses unless andPlay.
    void Goto(double position, bool andPlay = false) const;
    // Stops and forgets the tween; on-kill runs, on-complete does not unless complete is set
    // (then the tween is completed first).
    void Kill(bool complete = false) const;

    // --- Settings (chainable)
    TweenHandle SetEase(Ease ease) const;
    // Back: overshoot; Elastic: amplitude and period; Flash: swings (see Ease.h).
    TweenHandle SetEase(Ease ease, double overshootOrAmplitude, double period = 0) const;
    // An ease by name ("OutBack", any letter case); an unknown name logs a warning and keeps
    // the current ease.
    TweenHandle SetEase(std::string_view name) const;
    // Progress follows the curve over its key range (first key time = start, last = end).
    TweenHandle SetEase(const AnimationCurve& curve) const;
    TweenHandle SetEase(std::function<double(double)> ease) const;
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetDelay(double seconds) const;
    TweenHandle SetTimeScale(double scale) const;
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    TweenHandle SetId(std::string id) const;
    TweenHandle SetTarget(engine::Trackable& target) const;
    TweenHandle SetTarget(engine::Transform& target) const;
    TweenHandle SetAutoKill(bool autoKill) const;
    // Value tweens only: the end value becomes the start (applied at once) and the current
    // value the end. With relative, the start is the current value plus the end value.
    TweenHandle From(bool relative = false) const;
    // Value tweens only: the end value is added to the start value when the tween starts.
    TweenHandle SetRelative(bool relative = true) const;
    // Value tweens only: written values are rounded to whole units.
    TweenHandle SetSnapping(bool snapping = true) const;

    // --- Callbacks (each call adds a handler)
    TweenHandle OnStart(std::function<void()> handler) const;
    TweenHandle OnUpdate(std::function<void()> handler) const;
    TweenHandle OnStepComplete(std::function<void()> handler) const;
    TweenHandle OnComplete(std::function<void()> handler) const;
    TweenHandle OnKill(std::function<void()> handler) const;

    // The same tween (or both empty / gone).
    friend bool operator==(const TweenHandle& a, const TweenHandle& b);

    std::shared_ptr<internal::TweenCore> Lock() const { return _core.lock(); }

private:
    std::weak_ptr<internal::TweenCore> _core;
};

// A timeline of tweens, intervals and callbacks, played as one tween.
//
//   auto seq = Tweens::Sequence();
//   seq.Append(Move(t, {100, 0, 0}, 1))         // 0 .. 1
//      .Join(Scale(t, 2.0, 0.5))                 // 0 .. 0.5, with the move
//      .AppendInterval(0.25)                     // 1 .. 1.25
//      .AppendCallback([] { ... })               // at 1.25
//      .Insert(0.5, Rotate(t, {0, 0, 90}, 1));   // 0.5 .. 1.5
//   seq.SetLoops(2, LoopType::Yoyo);
//
// Rules: build it in the frame it was made (before it first plays); later additions are
// refused with a warning. An added tween must be new (not started, not in another sequence);
// its delay and all its loops make up its span. Nested tweens start (take their start values)
// when the sequence reaches them. The sequence's ease is Linear unless set. Inserted
// callbacks run whenever playback passes their time, in either direction (not on Goto).
// Incremental loops of a sequence play like Restart.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<internal::TweenCore> core)
        : TweenHandle(std::move(core)) {}

    SequenceHandle Append(const TweenHandle& tween) const;
    // At the start of the tween added last.
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(double at, const TweenHandle& tween) const;
    // At 0, moving everything else later by the tween's span.
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(double seconds) const;
    SequenceHandle PrependInterval(double seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(double at, std::function<void()> callback) const;
    SequenceHandle PrependCallback(std::function<void()> callback) const;
};

}  // namespace platform::tween
