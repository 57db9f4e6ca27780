/*
 * Runs the claim screen as a chain of callbacks. Open fades the object in, the end of that fade
 * reveals the text and the button and schedules CountUp, and the end of the count records the
 * amount shown. Close runs the fade the other way and deactivates the object at its end. Both
 * directions go through _fade, so a new fade takes the place of the running one. Each callback
 * holds a Ref to the view and checks it again before touching anything.
 */
#include "features/minigames/richspoils/ClaimView.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RichSpoils {

namespace {

// Adds the group on first use, so callers get a reference without a null check.
platform::ui::CanvasGroup& Group(platform::engine::Object& object) {
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : object.AddComponent<platform::ui::CanvasGroup>();
}

void Show(platform::engine::Object* object) {
    if (object) {
        object->SetActive(true);
    }
}

}  // namespace

void ClaimView::Initialize() {
    _isOpen = false;
    if (auto* button = claimBtn.Get()) {
        const platform::engine::Ref<ClaimView> self(this);
        _clicked = button->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapClaim();
            }
        });
    }
    GetObject().SetActive(false);
}

void ClaimView::Fade(double to, std::function<void()> done) {
    auto& group = Group(GetObject());
    // Starting at the current alpha avoids a jump: a Close at alpha 0.4 fades from 0.4 to 0, still
    // over the full FadeSeconds.
    const double from = group.Alpha();
    const platform::engine::Ref<ClaimView> self(this);
    // Killed before the next tween starts, or two tweens would write the same alpha.
    _fade.Kill();
    _fade = platform::tween::Tweens::Float(from, to, FadeSeconds,
                                           [self](double alpha) {
                                               if (auto* view = self.Get()) {
                                                   Group(view->GetObject()).SetAlpha(alpha);
                                               }
                                           })
                .SetTarget(GetObject())
                .OnComplete(std::move(done));
}

void ClaimView::Open() {
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    _counted.reset();
    if (auto* button = claimBtn.Get()) {
        // OnTapClaim switches the button off, so each opening has to switch it on again.
        button->SetInteractable(true);
    }
    GetObject().SetActive(true);
    // Must come before Fade, which takes the alpha it finds as its starting value.
    Group(GetObject()).SetAlpha(0);
    if (auto* icon = chipsIcon.Get()) {
        // The icon stays invisible until the end of CountUp sets its alpha to 1.
        icon->SetAlpha(0);
    }
    const platform::engine::Ref<ClaimView> self(this);
    Fade(1, [self] {
        auto* view = self.Get();
        if (!view) {
            return;
        }
        Show(view->claimTxt.Get());
        Show(view->claimBtn ? &view->claimBtn->GetObject() : nullptr);
        // CountUp starts from this value and does not write it back.
        view->_reward = 0;
        SoundController::Play(SfxMapping::DealCoinUpUp, false);
        if (auto* text = view->winAmountTxt.Get()) {
            text->SetText("0");
        }
        foundation::ExtensionMethods::DelayAction(
            *view,
            [self] {
                if (auto* claim = self.Get()) {
                    claim->CountUp();
                }
            },
            CountDelay);
    });
}

void ClaimView::CountUp() {
    const auto* event = Event::Instance();
    // Read once when the count starts; a missing event or record gives 0. With Chips at 1500 the
    // text runs from 0 to 1500 and _counted becomes 1500. OutBack overshoots before it settles,
    // which is why _counted takes the target and not a tween value.
    const std::int64_t target = event && event->Data() ? event->Data()->Chips : 0;
    const platform::engine::Ref<ClaimView> self(this);
    foundation::GelvUtils::TweenBetween(
        _reward, target, static_cast<float>(CountSeconds), platform::tween::Ease::OutBack,
        [self](std::int64_t value) {
            if (auto* view = self.Get()) {
                if (auto* text = view->winAmountTxt.Get()) {
                    text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value));
                }
            }
        })
        .SetTarget(GetObject())
        .OnComplete([self, target] {
            auto* view = self.Get();
            if (!view) {
                return;
            }
            view->_counted = target;
            SoundController::Play(SfxMapping::DealCoinsKling, false);
            if (auto* icon = view->chipsIcon.Get()) {
                icon->SetAlpha(1);
            }
            Show(view->amountHolder.Get());
        });
}

void ClaimView::Close() {
    if (!_isOpen) {
        return;
    }
    // Cleared when the fade-out begins, not when it ends: a second Close returns early, while an
    // Open during the fade-out is accepted.
    _isOpen = false;
    const platform::engine::Ref<ClaimView> self(this);
    Fade(0, [self] {
        if (auto* view = self.Get()) {
            view->GetObject().SetActive(false);
        }
    });
}

// The button goes off first, so a second tap cannot send another request. OnClaim is raised
// without waiting for an answer, and also when there is no event; the claimed amount is then 0.
void ClaimView::OnTapClaim() {
    if (auto* button = claimBtn.Get()) {
        button->SetInteractable(false);
    }
    auto* event = Event::Instance();
    _claimed = event && event->Data() ? event->Data()->Chips : 0;
    if (event) {
        event->SendClaimRequest();
    }
    OnClaim.Raise();
}

void ClaimView::Clear() {
    _clicked.Reset();
    OnClaim.Clear();
}

}  // namespace features::minigames::RichSpoils
