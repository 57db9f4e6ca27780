/*
 * Slides and fades a panel in, holds it for displayTime, then takes it out the same way and runs
 * the caller's callback. Control passes from Show through the slide-in's completion to a delayed
 * action, then to Hide and the slide-out's completion. _showing spans that whole chain, so a
 * message requested meanwhile is dropped together with its callback. Shown is static, so its
 * listeners hear every instance.
 */
#include "features/profile/profile/ToastMessage.h"

#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace features::profile::ProfileV2 {

namespace {

constexpr std::string_view HideId = "profile-toast-hide";

}  // namespace

platform::engine::Event<const std::string&, bool>& ToastMessage::Shown() {
    static platform::engine::Event<const std::string&, bool> event;
    return event;
}

void ToastMessage::Awake() {
    if (auto* panel = toast.Get()) {
        panel->SetActive(false);
    }
}

// Null only when the panel is missing, which is why Show and Hide test the panel first and then
// use the result unchecked.
platform::ui::CanvasGroup* ToastMessage::Group() const {
    auto* panel = toast.Get();
    if (!panel) {
        return nullptr;
    }
    auto* group = panel->GetComponent<platform::ui::CanvasGroup>();
    return group ? group : &panel->AddComponent<platform::ui::CanvasGroup>();
}

void ToastMessage::SetPanelY(double y) {
    if (auto* panel = toast.Get()) {
        auto& rect = platform::ui::EnsureRect(*panel);
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }
}

void ToastMessage::StopAll() {
    // The delay has to go along with the tweens, or a leftover one could hide a later toast early.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    platform::tween::Tweens::Kill(*this);
}

void ToastMessage::Show(const std::string& message, bool error, std::function<void()> onHidden) {
    if (_showing) {
        return;
    }
    auto* panel = toast.Get();
    // Checked before _showing is set; with no panel there would be no slide-out to clear the flag,
    // and later calls would be refused.
    if (!panel) {
        return;
    }
    _showing = true;
    if (auto* image = icon.Get()) {
        image->SetAddress(std::string(error ? ErrorMark : ValidMark));
    }
    if (auto* text = messageTxt.Get()) {
        text->SetText(message);
    }
    _onHidden = std::move(onHidden);
    panel->SetActive(true);
    StopAll();
    Shown().Raise(message, error);

    const platform::engine::Ref<ToastMessage> self(this);
    auto* group = Group();
    // The fade may start late, so the alpha is zeroed at once to keep the panel from appearing at
    // its old value.
    group->SetAlpha(0);
    const platform::engine::Ref<platform::ui::CanvasGroup> fade(*group);
    // The fade waits speed / fadeMultiplier: speed 0.4 and multiplier 2 give 0.2, so it ends at
    // 0.6 while the slide ends at 0.4. A multiplier of zero or less means no wait and avoids the
    // division.
    platform::tween::Tweens::Float(0, 1, speed,
                                   [fade](double alpha) {
                                       if (auto* g = fade.Get()) {
                                           g->SetAlpha(alpha);
                                       }
                                   })
        .SetDelay(fadeMultiplier > 0 ? speed / fadeMultiplier : 0)
        .SetEase(easeIn)
        .SetTarget(*this);
    SetPanelY(outOfScreen.y);
    platform::tween::Tweens::Float(outOfScreen.y, 0, speed,
                                   [self](double y) {
                                       if (auto* t = self.Get()) {
                                           t->SetPanelY(y);
                                       }
                                   })
        .SetEase(easeIn)
        .SetTarget(*this)
        .OnComplete([self] {
            if (auto* t = self.Get()) {
                // displayTime counts from the end of the slide, not from the call to Show.
                foundation::ExtensionMethods::DelayActionWithId(
                    *t, HideId,
                    [self] {
                        if (auto* live = self.Get()) {
                            live->Hide();
                        }
                    },
                    t->displayTime);
            }
        });
}

void ToastMessage::Hide() {
    // Also cancels the pending delayed hide, so a direct call to Hide is not followed by a second
    // one.
    StopAll();
    auto* panel = toast.Get();
    if (!panel) {
        return;
    }
    const platform::engine::Ref<ToastMessage> self(this);
    auto* group = Group();
    const platform::engine::Ref<platform::ui::CanvasGroup> fade(*group);
    // Both tweens start from the present state, so hiding midway does not jump. Speed 0.4 and
    // multiplier 2 give a fade of 0.4, as long as the slide; a larger multiplier ends the fade
    // first.
    platform::tween::Tweens::Float(group->Alpha(), 0,
                                   fadeMultiplier > 0 ? 2 * speed / fadeMultiplier : 0,
                                   [fade](double alpha) {
                                       if (auto* g = fade.Get()) {
                                           g->SetAlpha(alpha);
                                       }
                                   })
        .SetEase(easeOut)
        .SetTarget(*this);
    const double from = platform::ui::EnsureRect(*panel).AnchoredPosition().y;
    platform::tween::Tweens::Float(from, outOfScreen.y, speed,
                                   [self](double y) {
                                       if (auto* t = self.Get()) {
                                           t->SetPanelY(y);
                                       }
                                   })
        .SetEase(easeOut)
        .SetTarget(*this)
        .OnComplete([self] {
            auto* t = self.Get();
            if (!t) {
                return;
            }
            // Cleared before the callback runs, so the callback can call Show for the next
            // message.
            t->_showing = false;
            if (auto* p = t->toast.Get()) {
                p->SetActive(false);
            }
            // The member is emptied before the call, so a callback stored by a nested Show is not
            // wiped afterwards.
            if (auto action = std::exchange(t->_onHidden, {})) {
                action();
            }
        });
}

void ToastMessage::OnDestroy() {
    StopAll();
    // A toast destroyed midway drops its callback without running it.
    _onHidden = {};
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
