/*
 * Fills the lounge with one icon per high-roller game and plays their entry animations whenever
 * its view is activated. Awake hooks up the view controller and creates the icons; each activation
 * then refreshes the remaining time and starts the animations after a short wait, and each
 * deactivation resets them. The lounge on show is kept in one shared slot that Shown reads. The
 * button handlers pass straight on to the feature.
 */
#include "features/competitions/highroller/HighrollerLounge.h"

#include <chrono>
#include <string>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highroller/EnterAnimation.h"
#include "features/competitions/highroller/GameIcon.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace features::competitions::Highroller {

namespace {

// One slot for all lounges. It holds a Ref and not a raw pointer, so Shown can give null once the
// lounge is gone.
platform::engine::Ref<HighrollerLounge>& ShownLounge() {
    static platform::engine::Ref<HighrollerLounge> shown;
    return shown;
}

}  // namespace

HighrollerLounge* HighrollerLounge::Shown() {
    return ShownLounge().Get();
}

void HighrollerLounge::Awake() {
    _viewController = GetObject().GetComponent<ui::SwitchViewController>();
    if (_viewController) {
        const platform::engine::Ref<HighrollerLounge> self(*this);
        _activated = _viewController->Activated.SubscribeScoped([self](auto&, bool) {
            if (auto* lounge = self.Get()) {
                lounge->LoungeActivated();
            }
        });
        _deactivated = _viewController->Deactivated.SubscribeScoped([self](auto&, bool) {
            if (auto* lounge = self.Get()) {
                lounge->LoungeDeactivated();
            }
        });
    }
    // The subscriptions are already in place here, so a lounge without a feature or a content
    // parent still registers as shown and merely has no icons.
    const auto* feature = Feature::Instance();
    if (!feature || !gamesContent) {
        return;
    }
    for (const auto& game : feature->HighrollerSlots()) {
        const auto& builder = game->HasRudevav() ? highrollerRudevav : highrollerGame;
        if (!builder) {
            continue;
        }
        auto& object = platform::engine::Instantiate(builder, game->Slug(), gamesContent);
        auto* icon = object.GetComponent<GameIcon>();
        if (!icon) {
            continue;
        }
        icon->SetGame(game);
        _icons.push_back(icon);
        // Only icons that have an animation add to items, because the loops that start and reset
        // the animations use its entries without a null check.
        if (auto* animation = icon->Animation()) {
            items.push_back(animation);
        }
    }
}

void HighrollerLounge::LoungeActivated() {
    ShownLounge() = platform::engine::Ref<HighrollerLounge>(*this);
    if (const auto* feature = Feature::Instance(); feature && highrollerTimeRemaining) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(feature->HighrollerTimeLeft());
        highrollerTimeRemaining->SetText(
            core::l10n::CoreExtensionMethods::Readable(left, false, true, true, 1));
    }
    // Drops a start still waiting from an earlier activation, so switching away and back quickly
    // does not start the animations twice.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    const platform::engine::Ref<HighrollerLounge> self(*this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            // The lounge may be gone by the time the wait is over, hence the check through the
            // Ref.
            if (auto* lounge = self.Get()) {
                for (auto* item : lounge->items) {
                    item->Animate(lounge->duration, lounge->ease, lounge->delay);
                }
            }
        },
        AnimationWait);
}

void HighrollerLounge::LoungeDeactivated() {
    // When switching between lounges the other one may already have taken the slot; clearing it
    // only for this lounge keeps that entry.
    if (Shown() == this) {
        ShownLounge() = {};
    }
    // Puts the items back to their starting state, so the next activation plays the entry from the
    // beginning.
    for (auto* item : items) {
        item->ResetAnimation();
    }
}

void HighrollerLounge::OpenHighrollerDuel() {
    Feature::OpenHighrollerDuel();
}

void HighrollerLounge::CollectGift() {
    if (auto* feature = Feature::Instance()) {
        feature->CollectGift();
    }
}

void HighrollerLounge::OpenOfferSelection() {
    Feature::OpenOfferSelection();
}

void HighrollerLounge::OpenInfoLayer() {
    Feature::OpenInfoLayer();
}

}  // namespace features::competitions::Highroller
