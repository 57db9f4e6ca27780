/*
 * Turns pointer events into a throttled click, a hold and press feedback, and animates the
 * disabled and hidden states. A press shrinks the button and starts the hold routine; release or
 * exit cancels the routine and scales the button back. A hold that lasts its full time sets
 * _muteOnClick, so that the click that follows is ignored. The scale animations share
 * OriginalScale and so return to the same resting size. Subclasses add behaviour through the
 * Actual methods, which run after any event raised for the same step.
 */
#include "ui/DefaultButton.h"

#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Jukebox.h"

namespace ui {

namespace {

using platform::engine::Time;
using platform::engine::Vector3;
using platform::tween::Ease;
using platform::tween::Tweens;

// Compared with a squared length, so it stands for a length of 0.00001; a scale of 1, 1, 1 gives
// 3.
constexpr double ZeroScaleSquared = 1e-10;

double SquaredLength(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

}  // namespace

void DefaultButton::Awake() {
    if (disabled) {
        if (auto* image = TargetImage()) {
            // Duration 0 shows the grey at once. SetDisabled cannot do this, since it returns
            // early when the flag already has the value.
            foundation::ImgFX::FadeToGrey(*image, 0, Ease::OutQuad);
        }
    }
}

// --- State

void DefaultButton::SetInteractable(bool value) {
    interactable = value;
    if (value && disabled) {
        SetDisabled(false);
    }
}

void DefaultButton::SetDisabled(bool value) {
    if (value == disabled) {
        return;
    }
    // The flag must change before SetInteractable is called: SetInteractable(true) calls
    // SetDisabled(false) while disabled is still true, and the two would otherwise call each other
    // without end.
    disabled = value;
    SetInteractable(!value);
    if (auto* image = TargetImage()) {
        if (value) {
            foundation::ImgFX::FadeToGrey(*image, AnimationSeconds, Ease::OutQuad);
        } else {
            foundation::ImgFX::FadeFromGrey(*image, AnimationSeconds, Ease::OutQuad);
        }
    }
}

void DefaultButton::SetHidden(bool value) {
    hidden = value;
    auto& transform = GetTransform();
    // Taken before any hide shrinks the transform.
    const Vector3 resting = OriginalScale();
    if (value) {
        platform::engine::Ref<DefaultButton> self(this);
        _hideTween = platform::tween::Scale(transform, 0.0, AnimationSeconds)
                         .SetEase(Ease::InBack)
                         .OnComplete([self] {
                             if (auto* button = self.Get()) {
                                 // Reads hidden when the tween ends, not when it began, so a
                                 // button shown again in the meantime stays active.
                                 button->GetObject().SetActive(!button->hidden);
                             }
                         });
        return;
    }
    if (_hideTween.IsActive()) {
        // Finishes the shrink so that it does not compete with the growth below; hidden is already
        // false here, so the completion step leaves the object active.
        _hideTween.Complete();
    }
    GetObject().SetActive(true);
    platform::tween::Scale(transform, resting, AnimationSeconds).SetEase(Ease::OutBack);
}

Vector3 DefaultButton::OriginalScale() {
    // Stores the first scale that is not close to zero and keeps it from then on, so calls during
    // a later press or hide animation still give the resting size. If the transform is near zero,
    // nothing is stored and the next call tries again.
    if (SquaredLength(_originalScale) < ZeroScaleSquared) {
        const Vector3 current = GetTransform().LocalScale();
        if (SquaredLength(current) >= ZeroScaleSquared) {
            _originalScale = current;
        }
    }
    return _originalScale;
}

// --- Parts

platform::ui::Image* DefaultButton::TargetImage() {
    if (!_targetImage) {
        _targetImage = GetObject().GetComponentInChildren<platform::ui::Image>(true);
    }
    return _targetImage.Get();
}

foundation::SkinableImage* DefaultButton::TargetSkinableImage() {
    auto* image = TargetImage();
    return image ? image->GetObject().GetComponent<foundation::SkinableImage>() : nullptr;
}

platform::ui::Text* DefaultButton::TargetText() {
    if (!_targetText) {
        _targetText = GetObject().GetComponentInChildren<platform::ui::Text>(true);
    }
    return _targetText.Get();
}

foundation::SkinableText* DefaultButton::TargetSkinableText() {
    auto* text = TargetText();
    return text ? text->GetObject().GetComponent<foundation::SkinableText>() : nullptr;
}

// --- Pointer events

void DefaultButton::OnPointerDown(platform::ui::PointerEventData& eventData) {
    if (eventData.dragging || !interactable) {
        return;
    }
    if (animate) {
        // Ends a running tween first, so that OriginalScale cannot take a half-way size for the
        // resting one.
        Tweens::Complete(GetTransform());
        const Vector3 resting = OriginalScale();
        platform::tween::Scale(
            GetTransform(),
            Vector3{resting.x * PressedScale, resting.y * PressedScale, resting.z * PressedScale},
            AnimationSeconds);
    }
    CancelHoldDown();
    _holdDown = StartRoutine(HoldDownAfter(holdThreshold));
    Pressed.Raise();
    ActualPointerDown();
}

void DefaultButton::OnPointerUp(platform::ui::PointerEventData& eventData) {
    if (!interactable) {
        return;
    }
    CancelHoldDown();
    ScaleBack();
    // A drag still gets the timer and scale cleanup above but does not count as a release.
    if (eventData.dragging || !interactable) {
        return;
    }
    Released.Raise();
    ActualPointerUp();
}

void DefaultButton::OnPointerExit(platform::ui::PointerEventData& /*eventData*/) {
    if (!interactable) {
        return;
    }
    CancelHoldDown();
    ScaleBack();
    ActualPointerExit();
}

void DefaultButton::OnPointerClick(platform::ui::PointerEventData& /*eventData*/) {
    if (minTimeBetweenClicks > 0) {
        const double now = Time::RealtimeSinceStartup();
        if (_nextAllowedClick > now) {
            return;
        }
        // The window opens before the checks below, so an ignored click uses it up as well: with
        // 0.5 seconds, a click at 10.0 blocks those before 10.5.
        _nextAllowedClick = now + minTimeBetweenClicks;
    }
    if (_muteOnClick) {
        _muteOnClick = false;
        return;
    }
    if (!interactable || hidden || disabled) {
        return;
    }
    if (triggerOnce) {
        // Cleared before the handlers run, so a handler that calls SetInteractable(true) can arm
        // the button again.
        interactable = false;
    }
    Clicked.Raise();
    onClickEvent.Raise();
    ActualClick();
    if (clickSound) {
        PlayClickSound();
    }
    if (hideOnClick) {
        SetHidden(true);
    }
}

// --- Inner steps

platform::engine::Routine DefaultButton::HoldDownAfter(double seconds) {
    // Hosted by the button: it stops when the button goes.
    co_await platform::engine::WaitForSeconds{seconds};
    HoldDownTriggered();
}

void DefaultButton::HoldDownTriggered() {
    _muteOnClick = true;
    HoldDown.Raise();
    onHoldDownEvent.Raise();
    ActualPointerHoldDown();
}

void DefaultButton::CancelHoldDown() {
    if (_holdDown) {
        StopRoutine(_holdDown);
        _holdDown = {};
    }
}

void DefaultButton::ScaleBack() {
    if (!animate) {
        return;
    }
    Tweens::Complete(GetTransform());
    platform::tween::Scale(GetTransform(), OriginalScale(), AnimationSeconds);
}

void DefaultButton::PlayClickSound() {
    Jukebox::PlayOneShot(ClickSoundAddress(), Jukebox::Channel::SFX, ClickSoundVolume, 1.0)
        .Forget();
}

}  // namespace ui
