/*
 * Plays a tile's entrance as up to three parallel tweens on its animated child: scale, fade and
 * move. PlayAnimation first kills what is running, then sets the start pose and starts the tweens,
 * later siblings starting later. The running handles are kept in _tweens, so they can be stopped
 * together. Ending or killing a scale or fade returns the child to its resting pose.
 */
#include "features/lobby/search/RectIconAnimation.h"

#include <algorithm>
#include <memory>

#include "core/scenes/SceneController.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace features::lobby {

using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::tween::TweenHandle;
using platform::tween::Tweens;

// Killing comes first because it resets the child; done later, it would wipe out the new start
// pose. onComplete is passed on for OnEnter alone.
void RectIconAnimation::PlayAnimation(RectIconAnimations kind, std::function<void()> onComplete) {
    KillCurrentAnimation();
    if (!animated) {
        return;
    }
    // The tile's place among its siblings sets its delay, so the tiles start one after another.
    const auto i = static_cast<double>(GetObject().SiblingIndex());
    switch (kind) {
        case RectIconAnimations::OnEnter: {
            const double delay = EnterStagger * i;
            Scale({0, 0, 1}, enterAnimation, delay, std::move(onComplete));
            Fade(enterAnimation.duration, delay);
            break;
        }
        case RectIconAnimations::OnSearch: {
            const double delay = SearchStagger * i;
            Move({0, SearchStartY}, searchAnimation, delay);
            // Only the width grows from zero; the height is full from the start.
            Scale({0, 1, 1}, searchAnimation, delay, {});
            Fade(searchAnimation.duration, delay);
            break;
        }
        case RectIconAnimations::OnRecommended: {
            // Each tile starts a third of the duration after the one before it. With a duration of
            // 0.45 the step is 0.15, so the tile at index 4 waits 0.6.
            const double delay = recommendedAnimation.duration / 3 * i;
            Move(RecommendedStart(), recommendedAnimation, delay);
            Fade(recommendedAnimation.duration, delay);
            Scale({0.25, 0.25, 1}, recommendedAnimation, delay, {});
            break;
        }
    }
}

void RectIconAnimation::KillCurrentAnimation() {
    // The list is emptied before the kills, since their callbacks run code of this object. The
    // loop then works on a list that nothing else can change.
    const auto running = std::move(_tweens);
    _tweens.clear();
    for (const auto& tween : running) {
        tween.Kill();
    }
}

// Resets position, rotation, scale and alpha at once, so one ending tween also settles the others.
// That suits the tweens of one play, which share duration and delay and end together.
void RectIconAnimation::ResetAnimated() {
    if (!animated) {
        return;
    }
    animated->SetAnchoredPosition({0, 0});
    animated->SetLocalEulerAngles({0, 0, 0});
    animated->SetLocalScale({1, 1, 1});
    if (auto* group = Group()) {
        group->SetAlpha(1);
    }
}

void RectIconAnimation::Scale(Vector3 from, const RectIconAnimationData& data, double delay,
                              std::function<void()> onComplete) {
    // Set at once and not when the delay is over, so a waiting tile already shows its start pose.
    animated->SetLocalScale(from);
    platform::ui::RectTransform* target = animated;
    const platform::engine::Ref<RectIconAnimation> self(*this);
    // The completion callback needs the handle of the tween it belongs to, which exists only after
    // the chain below has returned. The shared holder is captured first and filled by the
    // assignment.
    auto tween = std::make_shared<TweenHandle>();
    *tween = Tweens::To<Vector3>([target] { return target->LocalScale(); },
                                 [target](Vector3 scale) { target->SetLocalScale(scale); },
                                 {1, 1, 1}, data.duration)
                 .SetEase(data.ease)
                 .SetDelay(delay)
                 .SetTarget(*target)
                 .OnKill([self] {
                     if (auto* owner = self.Get()) {
                         owner->ResetAnimated();
                     }
                 })
                 .OnComplete([self, tween, onComplete = std::move(onComplete)] {
                     if (auto* owner = self.Get()) {
                         owner->ResetAnimated();
                         owner->Release(*tween);
                     }
                     // Runs last, when the tween is already released. An animation started from
                     // here is therefore not reset by the old one.
                     if (onComplete) {
                         onComplete();
                     }
                 });
    Register(*tween);
}

void RectIconAnimation::Fade(double duration, double delay) {
    auto* group = Group();
    if (!group) {
        return;
    }
    // Keeps the tile invisible until its delay has passed.
    group->SetAlpha(0);
    const platform::engine::Ref<platform::ui::CanvasGroup> fading(*group);
    const platform::engine::Ref<RectIconAnimation> self(*this);
    auto tween = std::make_shared<TweenHandle>();
    *tween = Tweens::Float(0, 1, duration,
                           [fading](double alpha) {
                               if (auto* target = fading.Get()) {
                                   target->SetAlpha(alpha);
                               }
                           })
                 .SetDelay(delay)
                 .SetTarget(*group)
                 .OnKill([self] {
                     if (auto* owner = self.Get()) {
                         owner->ResetAnimated();
                     }
                 })
                 .OnComplete([self, tween] {
                     if (auto* owner = self.Get()) {
                         owner->ResetAnimated();
                         owner->Release(*tween);
                     }
                 });
    Register(*tween);
}

// Has no reset of its own: the kinds that move also scale, and the reset in Scale brings the
// position back to zero.
void RectIconAnimation::Move(Vector2 from, const RectIconAnimationData& data, double delay) {
    animated->SetAnchoredPosition(from);
    platform::ui::RectTransform* target = animated;
    const platform::engine::Ref<RectIconAnimation> self(*this);
    auto tween = std::make_shared<TweenHandle>();
    *tween =
        Tweens::To<Vector2>([target] { return target->AnchoredPosition(); },
                            [target](Vector2 position) { target->SetAnchoredPosition(position); },
                            {0, 0}, data.duration)
            .SetEase(data.ease)
            .SetDelay(delay)
            .SetTarget(*target)
            .OnComplete([self, tween] {
                if (auto* owner = self.Get()) {
                    owner->Release(*tween);
                }
            });
    Register(*tween);
}

void RectIconAnimation::Register(const TweenHandle& tween) {
    _tweens.push_back(tween);
}

// Takes the handle out before killing it, and ignores one that KillCurrentAnimation has already
// removed. The argument is used after the erase, so it must not refer to an element of _tweens.
void RectIconAnimation::Release(const TweenHandle& tween) {
    const auto found = std::find(_tweens.begin(), _tweens.end(), tween);
    if (found != _tweens.end()) {
        _tweens.erase(found);
        tween.Kill();
    }
}

platform::ui::CanvasGroup* RectIconAnimation::Group() {
    if (!_group && animated) {
        _group = animated->GetObject().GetComponent<platform::ui::CanvasGroup>();
    }
    return _group.Get();
}

// RecommendedStartPos as an anchored point of the tile, through the scene's camera.
Vector2 RectIconAnimation::RecommendedStart() const {
    // Without a controller above the tile the camera is null, and both conversions below get that
    // same null.
    auto* controller = GetObject().GetComponentInParent<core::scenes::SceneController>();
    const platform::ui::Camera* camera = controller ? controller->Camera() : nullptr;
    const Vector2 screen =
        platform::ui::RectTransformUtility::WorldToScreenPoint(camera, RecommendedStartPos);
    Vector2 local;
    if (!platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            platform::ui::EnsureRect(GetObject()), screen, camera, local)) {
        // If the point can't be converted, the tile starts at its resting place and only fades and
        // scales.
        return {0, 0};
    }
    return local;
}

}  // namespace features::lobby
