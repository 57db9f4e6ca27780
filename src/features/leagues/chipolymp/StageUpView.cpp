/*
 * Plays the banner as one timed routine: Show fills in the two targets, activates the object and
 * starts Play, which launches the entrance tweens together, waits for the fade, starts the win
 * count and finally raises Finished. Scene references that are not set are skipped, so a banner
 * may lack some parts. All tween handles go into one list, which OnDestroy walks to stop those
 * still running.
 */
#include "features/leagues/chipolymp/StageUpView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::leagues::ChipOlymp::Scenes {

namespace {

using platform::tween::Ease;

constexpr double MoveSeconds = 1;
constexpr double FadeSeconds = 1.5;
constexpr double Offset = 200;

// Scales to a uniform 1, whatever scale the object was authored with, and returns the handle so
// that the caller can keep it.
platform::tween::TweenHandle GrowIn(platform::engine::Object& object, Ease ease) {
    auto& transform = object.GetTransform();
    transform.SetLocalScale({0, 0, 0});
    return platform::tween::Scale(transform, 1.0, MoveSeconds).SetEase(ease);
}

// Moves the group's object in from the offset (world) and fades the group in.
void SlideIn(std::vector<platform::tween::TweenHandle>& tweens, platform::ui::CanvasGroup& group,
             platform::engine::Vector3 offset) {
    auto& transform = group.GetObject().GetTransform();
    // Taken before the object is moved, since the authored place is where the slide has to end.
    const auto end = transform.Position();
    transform.SetPosition({end.x + offset.x, end.y + offset.y, end.z});
    const platform::engine::Ref<platform::engine::Object> object(group.GetObject());
    tweens.push_back(
        platform::tween::Tweens::Float(0, 1, MoveSeconds, [object, end, offset](double t) {
            // The remaining offset shrinks with t: for an x offset of -200 the object is at end.x
            // - 200 at t = 0, end.x - 100 at t = 0.5 and exactly end.x at t = 1.
            if (auto* o = object.Get()) {
                o->GetTransform().SetPosition(
                    {end.x + offset.x * (1 - t), end.y + offset.y * (1 - t), end.z});
            }
        }));
    group.SetAlpha(0);
    const platform::engine::Ref<platform::ui::CanvasGroup> fading(group);
    // Runs half a second longer than the slide, so the group is already in place while it becomes
    // fully opaque.
    tweens.push_back(platform::tween::Tweens::Float(0, 1, FadeSeconds, [fading](double alpha) {
        if (auto* g = fading.Get()) {
            g->SetAlpha(alpha);
        }
    }));
}

}  // namespace

void StageUpView::Init() {
    GetObject().SetActive(false);
}

void StageUpView::Hide() {
    GetObject().SetActive(false);
}

void StageUpView::Show(const StageUpResponse& message) {
    using core::l10n::CoreExtensionMethods;
    if (auto* text = targetText.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(message.Target));
    }
    if (auto* text = nextTargetText.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(message.NextTarget));
    }
    GetObject().SetActive(true);
    StartRoutine(Play(message.Win));
}

platform::engine::Routine StageUpView::Play(std::int64_t win) {
    if (auto* o = header.Get()) {
        _tweens.push_back(GrowIn(*o, Ease::InOutElastic));
    }
    if (auto* group = targetGroup.Get()) {
        SlideIn(_tweens, *group, {-Offset, 0, 0});
    }
    if (auto* group = nextTargetGroup.Get()) {
        SlideIn(_tweens, *group, {Offset, 0, 0});
    }
    if (auto* o = winHeader.Get()) {
        const platform::engine::Ref<platform::engine::Object> object(*o);
        const auto end = o->GetTransform().Position();
        // The tween runs over the distance still to go, from -200 to 0. OutElastic swings past 0
        // before it settles, so the header springs around its authored height.
        _tweens.push_back(
            platform::tween::Tweens::Float(-Offset, 0, MoveSeconds, [object, end](double dy) {
                if (auto* moving = object.Get()) {
                    moving->GetTransform().SetPosition({end.x, end.y + dy, end.z});
                }
            }).SetEase(Ease::OutElastic));
    }
    if (auto* o = winGroup.Get()) {
        _tweens.push_back(GrowIn(*o, Ease::InOutElastic));
    }
    // The two waits add up to ShowSeconds: 1.5 s, then 2.5 s. The win counts from 1.5 s to 3.5 s,
    // which leaves the final amount standing for half a second before Finished.
    co_await platform::engine::WaitForSeconds{FadeSeconds};
    AnimateWin(win);
    co_await platform::engine::WaitForSeconds{ShowSeconds - FadeSeconds};
    Finished.Raise();
}

void StageUpView::AnimateWin(std::int64_t amount) {
    // The callback holds its own copy of the label reference and so does not need the view.
    const platform::engine::Ref<foundation::SkinableText> label = winText;
    _tweens.push_back(foundation::GelvUtils::NumberStreamEffect(
        0, amount, static_cast<float>(INCREMENT_TWEEN_TIME), [label](std::int64_t value) {
            if (auto* text = label.Get()) {
                text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value, true));
            }
        }));
}

void StageUpView::OnDestroy() {
    for (auto& tween : _tweens) {
        if (tween.IsActive()) {
            tween.Kill();
        }
    }
    Component::OnDestroy();
}

}  // namespace features::leagues::ChipOlymp::Scenes
