#pragma once
// TweenAnimation: a tween set up on an object by a scene builder, identified by a text id.
//
//   auto& enter = panel.AddComponent<TweenAnimation>("enter");
//   enter.Settings().kind = TweenAnimationKind::Move;
//   enter.Settings().to = {0, 0, 0};
//   enter.Settings().from = Vector3{0, -300, 0};
//   enter.Settings().duration = 0.4;
//   enter.SetAutoPlay(false);
//   enter.SetAutoKill(false);
//   ...later...
//   enter.Restart();                      // from the start, delay included
//   enter.PlayById("exit");               // every TweenAnimation "exit" on this object
//
// Kinds: the transform tweens of TransformTweens.h (to = end value, punch or shake
// strength), or Custom: `build` makes the tween (how other layers add their own kinds,
// such as a canvas group fade). The common settings are then applied to it: duration (for
// the built-in kinds), ease or curve, loops, delay, time scale, id, auto-kill, relative,
// snapping and from-mode.
//
// Lifecycle: the tween is made when the component wakes, playing when auto-play is on,
// paused otherwise; a `from` value is written at once. Each later enable with auto-play
// restarts it (remade first when auto-kill removed it after it completed); a disable with
// auto-play pauses it. Destroying the component kills the tween.
//
// Rules: main thread only. Settings changed after the tween was made apply when it is
// remade (CreateTween, or after auto-kill). Tween() reads as inactive once the tween has
// been killed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace platform::tween {

class TweenAnimation;

enum class TweenAnimationKind {
    Move,
    Scale,
    Rotate,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    Custom,
};

struct TweenAnimationSettings {
    TweenAnimationKind kind = TweenAnimationKind::Move;
    double duration = 1;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;  // replaces the ease when set
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    double timeScale = 1;
    bool ignoreTimeScale = false;
    engine::Vector3 to;                   // end value; punch; shake strength
    std::optional<engine::Vector3> from;  // built-in value kinds: start here, written at once
    bool fromMode = false;                // run from `to` to the current value
    bool relative = false;
    bool snapping = false;
    RotateMode rotateMode = RotateMode::Shortest;
    int vibrato = 10;
    double elasticity = 1;
    double randomness = 90;
    bool fadeOut = true;
    std::function<TweenHandle(TweenAnimation&)> build;  // Custom
};

class TweenAnimation : public engine::Component {
public:
    TweenAnimation() = default;
    explicit TweenAnimation(std::string id, TweenAnimationSettings settings = {})
        : _id(std::move(id)), _settings(std::move(settings)) {}

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    TweenAnimationSettings& Settings() { return _settings; }
    const TweenAnimationSettings& Settings() const { return _settings; }
    bool AutoPlay() const { return _autoPlay; }
    void SetAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    bool AutoKill() const { return _autoKill; }
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }

    // The current tween (inactive when never made or killed).
    TweenHandle Tween() const { return _tween; }
    bool HasTween() const { return _tween.IsActive(); }
    // Kills the current tween and makes a new one from the settings, paused.
    TweenHandle CreateTween();

    // Each makes the tween first when there is none.
    void Play();
    void Restart();
    void PlayBackwards();
    void PlayForward();
    // Without a tween these do nothing.
    void Pause();
    void Rewind();
    void Complete();
    void Kill();

    // The same call on every TweenAnimation of this object with that id; how many there were.
    int PlayById(std::string_view id);
    int RestartById(std::string_view id);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    TweenHandle Build();
    TweenHandle Ensure();

    std::string _id;
    TweenAnimationSettings _settings;
    bool _autoPlay = true;
    bool _autoKill = true;
    bool _enabledBefore = false;
    TweenHandle _tween;
};

}  // namespace platform::tween
