/*
 * Shows a text bubble that scales and fades in, waits, then closes itself. Open starts the
 * animation, whose completion schedules Close after appearanceDuration; Close can also be called
 * earlier. _isOpen guards both, and the immediate variants put scale, alpha and that flag in a
 * known state before each animation.
 */
#include "features/progression/boosterinventory/Bubble.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

constexpr std::string_view CloseId = "close";

}  // namespace

platform::ui::CanvasGroup& Bubble::Group() {
    // Found or added on first use and then cached, so callers need not care whether the content
    // supplies one.
    if (!_canvasGroup) {
        _canvasGroup = GetObject().GetComponent<platform::ui::CanvasGroup>();
        if (!_canvasGroup) {
            _canvasGroup = &GetObject().AddComponent<platform::ui::CanvasGroup>();
        }
    }
    return *_canvasGroup;
}

void Bubble::Awake() {
    SetTouchable(false);
    CloseImmediately();
}

void Bubble::SetTouchable(bool touchable) {
    Group().SetInteractable(touchable);
    Group().SetBlocksRaycasts(touchable);
}

void Bubble::Open(const std::string& text) {
    if (_isOpen || text.empty()) {
        return;
    }
    // Resets scale and alpha, so reopening during a closing animation starts from zero. It also
    // clears _isOpen, so the flag must be set afterwards.
    CloseImmediately();
    _isOpen = true;
    SetTouchable(true);
    if (descriptionTxt) {
        descriptionTxt->SetText(text);
    }
    Animate(1, 1, true);
}

void Bubble::Close() {
    if (!_isOpen) {
        return;
    }
    // Snaps to full size, so closing during the opening starts from 1. It sets _isOpen to true,
    // which is why the flag is cleared only after it.
    OpenImmediately();
    SetTouchable(false);
    _isOpen = false;
    // Drops a pending automatic close, which could otherwise shut a bubble opened again in the
    // meantime.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    Animate(0, 0, false);
}

void Bubble::Animate(double scale, double alpha, bool closeAfter) {
    auto& group = Group();
    // Earlier tweens are stopped first, or two would write the same scale and alpha.
    platform::tween::Tweens::Kill(GetTransform());
    platform::tween::Tweens::Kill(group);
    platform::tween::Scale(GetTransform(), scale, animationSpeed).SetEase(animationEase);
    auto fade =
        platform::tween::Tweens::Float(group.Alpha(), alpha, animationSpeed, [&group](double a) {
            // The fade is a plain number tween, so it is tied to the group by SetTarget; this is
            // what lets Kill on the group find it.
            group.SetAlpha(a);
        }).SetTarget(group);
    if (closeAfter) {
        const platform::engine::Ref<Bubble> self(*this);
        fade.OnComplete([self] {
            if (auto* bubble = self.Get()) {
                foundation::ExtensionMethods::DelayActionWithId(*bubble, CloseId,
                                                                foundation::Action([self] {
                                                                    if (auto* live = self.Get()) {
                                                                        live->Close();
                                                                    }
                                                                }),
                                                                bubble->appearanceDuration);
            }
        });
    }
}

void Bubble::CloseImmediately() {
    Group().SetAlpha(0);
    GetTransform().SetLocalScale({0, 0, 0});
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    _isOpen = false;
}

void Bubble::OpenImmediately() {
    Group().SetAlpha(1);
    GetTransform().SetLocalScale({1, 1, 1});
    _isOpen = true;
}

void Bubble::OnDestroy() {
    platform::tween::Tweens::Kill(GetTransform());
    // Uses the cached pointer, not Group(), which could add a component during destruction.
    if (_canvasGroup) {
        platform::tween::Tweens::Kill(*_canvasGroup);
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    Component::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
