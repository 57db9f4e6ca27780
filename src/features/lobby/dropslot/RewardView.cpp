/*
 * Shows the reward with its header and collect button, and makes the icon bob. Prepare fills the
 * content and hides the view; Show places the icon, starts the effects and turns on _wobble;
 * Update then moves the icon each time it runs until Hide turns the flag off. Show and Update
 * share _restY, the height the icon swings around.
 */
#include "features/lobby/dropslot/RewardView.h"

#include <cmath>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/lobby/dropslot/DropSlotTweens.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"

namespace features::lobby::DropSlot {

std::string RewardView::HeaderText(const core::data::RewardHelper::Reward& reward) {
    auto* localization = core::l10n::LocalizationManager::Running();
    std::string text = localization ? localization->GetTranslatedText(HeaderSlug)
                                    : "###" + std::string(HeaderSlug) + "###";
    text += " ";
    // The amount is written only from 2 up: a reward of 1 reads as header and name, one of 250000
    // has the chip string between them.
    if (reward.Amount() >= 2) {
        text += core::l10n::CoreExtensionMethods::ToChipString(reward.Amount(), false, true) + " ";
    }
    return text + reward.Name();
}

void RewardView::Prepare(const core::data::RewardHelper::Reward& reward) {
    if (auto* icon = rewardIcon.Get()) {
        icon->SetAddress(reward.ImageAddress());
    }
    if (auto* button = collectBtn.Get()) {
        const platform::engine::Ref<RewardView> self(this);
        // Subscribing again replaces the earlier subscription, so a second Prepare does not make
        // one tap raise Collect twice.
        _click = button->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->Collect.Raise();
            }
        });
    }
    if (auto* header = headerTxt.Get()) {
        header->SetText(HeaderText(reward));
    }
    Hide();
}

void RewardView::Show() {
    auto* header = headerTxt.Get();
    if (auto* icon = rewardIcon.Get()) {
        if (auto* rect = platform::ui::AsRect(icon->GetObject())) {
            // The icon's height depends on the header's text, so Prepare must have set it before.
            // A missing header counts as one line.
            const bool oneLine = !header || header->PreferredHeight() < OneLineHeight;
            _restY = oneLine ? OneLineIconY : TwoLinesIconY;
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, _restY});
        }
    }
    _wobble = true;
    GetObject().SetActive(true);
    if (auto* system = particles.Get()) {
        system->GetObject().SetActive(true);
        system->Play();
    }
    if (header) {
        header->GetObject().SetActive(true);
        RestartTweens(header->GetObject());
    }
    if (auto* icon = rewardIcon.Get()) {
        RestartTweens(icon->GetObject());
    }
    if (auto* button = collectBtn.Get()) {
        RestartTweens(button->GetObject());
    }
    if (auto* parent = GetObject().Parent()) {
        Bounce(*parent, 1.05, 0.25, 0.35);
    }
}

void RewardView::Hide() {
    if (auto* system = particles.Get()) {
        system->GetObject().SetActive(false);
    }
    _wobble = false;
    GetObject().SetActive(false);
    // The header is switched separately from the view's own object, here and in Show.
    if (auto* header = headerTxt.Get()) {
        header->GetObject().SetActive(false);
    }
}

void RewardView::Update() {
    if (!_wobble) {
        return;
    }
    auto* icon = rewardIcon.Get();
    auto* rect = icon ? platform::ui::AsRect(icon->GetObject()) : nullptr;
    if (!rect) {
        return;
    }
    const double x = rect->AnchoredPosition().x;
    const double t = platform::engine::Time::Now();
    // The height is worked out from _restY and not from the current position, so the offset never
    // adds up and stays within strength either way. As x is written back unchanged, x * xVal only
    // shifts the phase, and time alone drives the movement.
    rect->SetAnchoredPosition({x, _restY + strength * std::sin(x * xVal + speed * t)});
}

}  // namespace features::lobby::DropSlot
