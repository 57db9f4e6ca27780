#pragma once
// TweenManager: owns the tweens of one frame loop and advances them once per frame, after
// Update (the loop's FramePhase::AfterUpdate hook).
//
//   TweenManager* manager = TweenManager::Current();   // made on first use
//
// The manager is made the first time a tween is created (or a batch call asks for one)
// while a loop runs, and is destroyed with that loop: the hook owns the manager, the loop
// drops its hooks when it shuts down, and every tween goes with it without running a
// callback. Code uses Tweens and TweenHandle; this surface is what those two stand on.
//
// Each frame, for every top-level tween in creation order: a tween whose target has been
// destroyed is killed quietly; a playing tween advances by its delta (see Tween.h). A
// getter or setter that throws is logged and its tween killed. Tweens killed during the
// update are dropped after it; tweens made during it first advance in the next frame.
//
// Rules: main thread only.

#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Loop;
}

namespace platform::tween {

class TweenManager {
public:
    // The manager of the running loop, made on first use; nullptr without a loop (and while
    // the manager is being torn down).
    static TweenManager* Current();
    // The manager of the running loop if one has been made.
    static TweenManager* Existing();

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    TweenHandle Add(std::shared_ptr<internal::TweenCore> tween);
    // The active top-level tweens in creation order; a copy, safe to act on.
    std::vector<std::shared_ptr<internal::TweenCore>> Snapshot() const;
    int ActiveCount() const;
    int PlayingCount() const;

    // Ease of new tweens (sequences, punches and shakes use Linear). Default OutQuad.
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    // Scales the time of every tween. Default 1.
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }

private:
    explicit TweenManager(engine::Loop& loop) : _loop(&loop) {}
    void Update();
    void Compact();

    engine::Loop* _loop;
    std::vector<std::shared_ptr<internal::TweenCore>> _tweens;
    int _updating = 0;
    Ease _defaultEase = Ease::OutQuad;
    double _timeScale = 1;
};

}  // namespace platform::tween
