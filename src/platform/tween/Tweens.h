#pragma once
// Tweens: making value tweens and sequences, and controlling tweens in batches by target or
// id. Transform tweens (move, scale, rotate, punch, shake, path) are in TransformTweens.h;
// other layers add typed helpers of their own on top of To<T>.
//
//   Tweens::Float(0, 1, 0.3, [&](double v) { group.SetAlpha(v); }).SetTarget(group);
//   Tweens::Int64(0, 5000, 2.0, [&](std::int64_t v) { label.SetText(v); });
//   Tweens::To<Vector2>([&] { return rect.AnchoredPosition(); },
//                       [&](Vector2 p) { rect.SetAnchoredPosition(p); }, {0, 0}, 1.0)
//       .SetTarget(rect).SetSnapping();
//   auto seq = Tweens::Sequence();
//
//   Tweens::Kill(rect);                  // every tween with that target
//   Tweens::Complete("coins-count-up");  // every tween with that id
//   Tweens::KillAll();                   // app reload
//
// Rules:
// - Without a running loop nothing is made: a warning is logged and the handle is empty.
// - Float and Int64 start from `from`; the first value reaches onValue at the first update.
// - Batch calls act on top-level tweens (a sequence, not the tweens inside it) and return
//   how many they affected. Tweens killed this way run on-kill.
// - Main thread only. See Tween.h for timing and callback rules.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/internal/ValueTween.h"

namespace platform::engine {
class Trackable;
class Transform;
}  // namespace platform::engine

namespace platform::tween {

// Which tweens a batch call means: those with a target, or those with an id.
class TweenSelector {
public:
    TweenSelector(const engine::Trackable& target) : _key(internal::TargetKey(target)) {}
    TweenSelector(const engine::Transform& target) : _key(internal::TargetKey(target)) {}
    TweenSelector(std::string_view id) : _id(id) {}
    TweenSelector(const char* id) : _id(id ? id : "") {}
    TweenSelector(const std::string& id) : _id(id) {}

    bool Matches(const internal::TweenCore& tween) const;

private:
    const void* _key = nullptr;
    std::string _id;
};

class Tweens {
public:
    // --- Making tweens
    static TweenHandle Float(double from, double to, double duration,
                             std::function<void(double)> onValue);
    static TweenHandle Int64(std::int64_t from, std::int64_t to, double duration,
                             std::function<void(std::int64_t)> onValue);
    // From the getter's value when the tween starts to `end`.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end,
                          double duration) {
        return Launch(std::make_shared<internal::ValueTween<T>>(
            std::move(getter), std::move(setter), std::move(end), duration));
    }
    // Makes a value tween of type T start from `from` instead of the current value, writing
    // it at once. False (and a warning) when the tween is not a value tween of T or has
    // already started.
    template <class T>
    static bool SetStartValue(const TweenHandle& tween, T from) {
        auto* core = dynamic_cast<internal::ValueTween<T>*>(tween.Lock().get());
        if (core && core->SetStart(std::move(from), true)) {
            return true;
        }
        WarnStartValueRefused();
        return false;
    }
    static SequenceHandle Sequence();
    // Hands a new tween of any kind to the loop's manager with the default settings.
    static TweenHandle Launch(std::shared_ptr<internal::TweenCore> tween);

    // --- Batch control
    static int Kill(const TweenSelector& which, bool complete = false);
    static int Complete(const TweenSelector& which, bool withCallbacks = true);
    static int Pause(const TweenSelector& which);
    static int Play(const TweenSelector& which);
    static int Restart(const TweenSelector& which, bool includeDelay = true);
    static int KillAll(bool complete = false);
    // Any active tween of the target or id; with onlyPlaying, any playing one.
    static bool IsTweening(const TweenSelector& which, bool onlyPlaying = false);
    static std::vector<TweenHandle> Find(const TweenSelector& which);
    // Top-level tweens that are playing / alive.
    static int PlayingCount();
    static int ActiveCount();

    // --- Defaults of the running loop's manager
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    static double TimeScale();
    static void SetTimeScale(double scale);

private:
    static void WarnStartValueRefused();
};

}  // namespace platform::tween
