/*
 * Turns the component's settings into a paused tween and ties that tween to the object's
 * lifecycle. Awake builds it, OnEnable and OnDisable start and pause it under auto-play, and
 * OnDestroy kills it. The calls that start playback go through Ensure, which rebuilds a tween that
 * was killed, while Pause, Rewind, Complete and Kill act on the stored handle and never create
 * one. Settings are read only in Build, so a change to them waits for the next build.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/tween/Tweens.h"

namespace platform::tween {

TweenHandle TweenAnimation::Build() {
    const auto& s = _settings;
    engine::Transform& t = GetTransform();
    TweenHandle tween;
    // Punch and shake kinds clear this so that snapping, from-mode and relative are not applied to
    // them. Custom keeps it true, so those settings also reach the tween its builder made.
    bool valueKind = true;
    switch (s.kind) {
        case TweenAnimationKind::Move:
            tween = Move(t, s.to, s.duration);
            break;
        case TweenAnimationKind::Scale:
            tween = Scale(t, s.to, s.duration);
            break;
        case TweenAnimationKind::Rotate:
            tween = Rotate(t, s.to, s.duration, s.rotateMode);
            break;
        case TweenAnimationKind::PunchPosition:
            tween = PunchPosition(t, s.to, s.duration, s.vibrato, s.elasticity);
            valueKind = false;
            break;
        case TweenAnimationKind::PunchScale:
            tween = PunchScale(t, s.to, s.duration, s.vibrato, s.elasticity);
            valueKind = false;
            break;
        case TweenAnimationKind::PunchRotation:
            tween = PunchRotation(t, s.to, s.duration, s.vibrato, s.elasticity);
            valueKind = false;
            break;
        case TweenAnimationKind::ShakePosition:
            tween = ShakePosition(t, s.duration, s.to, s.vibrato, s.randomness, s.fadeOut);
            valueKind = false;
            break;
        case TweenAnimationKind::ShakeScale:
            tween = ShakeScale(t, s.duration, s.to, s.vibrato, s.randomness, s.fadeOut);
            valueKind = false;
            break;
        case TweenAnimationKind::ShakeRotation:
            tween = ShakeRotation(t, s.duration, s.to, s.vibrato, s.randomness, s.fadeOut);
            valueKind = false;
            break;
        case TweenAnimationKind::Custom:
            if (!s.build) {
                engine::PlatformLog::Write(engine::LogLevel::Warning,
                                           "TweenAnimation: the custom animation '" + _id +
                                               "' on '" + GetObject().Name() + "' has no builder");
                // The empty handle reads as inactive, so each later Ensure tries again and picks
                // up a builder set in the meantime.
                return {};
            }
            tween = s.build(*this);
            break;
    }
    // A builder may return an empty or already killed handle, and there is nothing to configure
    // then.
    if (!tween.IsActive()) {
        return tween;
    }
    // Paused before anything else, so the tween leaves here stopped whatever state the builder
    // left it in. Starting it is up to the caller.
    tween.Pause();
    if (s.curve) {
        tween.SetEase(*s.curve);
    } else {
        tween.SetEase(s.ease);
    }
    tween.SetLoops(s.loops, s.loopType)
        .SetDelay(s.delay)
        .SetTimeScale(s.timeScale)
        .SetIgnoreTimeScale(s.ignoreTimeScale)
        .SetAutoKill(_autoKill);
    if (!_id.empty()) {
        tween.SetId(_id);
    }
    if (valueKind) {
        // Comes before From, which writes the start value at once, so the flag is already set for
        // that write.
        if (s.snapping) {
            tween.SetSnapping();
        }
        // From-mode takes over both `relative` and `from`. With a current value of 10 and `to` of
        // 100, it runs from 100 to 10, or from 110 to 10 when relative. Without from-mode,
        // relative runs from 10 to 110.
        if (s.fromMode) {
            tween.From(s.relative);
        } else {
            if (s.relative) {
                tween.SetRelative();
            }
            // The start value is a Vector3, which fits the built-in kinds. A custom tween may
            // animate another type, so its builder has to set the start.
            if (s.from && s.kind != TweenAnimationKind::Custom) {
                Tweens::SetStartValue<engine::Vector3>(tween, *s.from);
            }
        }
    }
    return tween;
}

TweenHandle TweenAnimation::Ensure() {
    if (!_tween.IsActive()) {
        _tween = Build();
    }
    return _tween;
}

TweenHandle TweenAnimation::CreateTween() {
    // Killing first means the old tween's on-kill handlers run before the new one exists, and two
    // tweens never compete for the same transform.
    _tween.Kill();
    _tween = Build();
    return _tween;
}

void TweenAnimation::Play() {
    Ensure().Play();
}

void TweenAnimation::Restart() {
    // Also plays a tween that Ensure has just built, since Restart leaves it playing and the delay
    // runs again.
    Ensure().Restart();
}

void TweenAnimation::PlayBackwards() {
    Ensure().PlayBackwards();
}

void TweenAnimation::PlayForward() {
    Ensure().PlayForward();
}

void TweenAnimation::Pause() {
    _tween.Pause();
}

void TweenAnimation::Rewind() {
    _tween.Rewind();
}

void TweenAnimation::Complete() {
    _tween.Complete();
}

void TweenAnimation::Kill() {
    _tween.Kill();
}

int TweenAnimation::PlayById(std::string_view id) {
    int count = 0;
    for (auto* animation : GetObject().GetComponents<TweenAnimation>()) {
        if (animation->Id() == id) {
            animation->Play();
            // Counts matching components, not started tweens, so one whose builder returned
            // nothing is included.
            ++count;
        }
    }
    return count;
}

int TweenAnimation::RestartById(std::string_view id) {
    int count = 0;
    for (auto* animation : GetObject().GetComponents<TweenAnimation>()) {
        if (animation->Id() == id) {
            animation->Restart();
            ++count;
        }
    }
    return count;
}

void TweenAnimation::Awake() {
    _tween = Build();
}

void TweenAnimation::OnEnable() {
    if (_autoPlay) {
        // Enabling again restarts from the beginning, and Ensure rebuilds the tween if auto-kill
        // removed it.
        if (_enabledBefore) {
            Restart();
        } else {
            _tween.Play();  // made by Awake just now
        }
    }
    // Set even when auto-play is off, so if auto-play is switched on later, the next enable takes
    // the restart path.
    _enabledBefore = true;
}

void TweenAnimation::OnDisable() {
    // Without auto-play the tween belongs to whoever started it and keeps running while the
    // component is disabled.
    if (_autoPlay) {
        _tween.Pause();
    }
}

void TweenAnimation::OnDestroy() {
    _tween.Kill();
}

}  // namespace platform::tween
