/*
 * Drives the visible behaviour of the two template roots: the delayed entrance of a big offer and
 * the help panel of a card. The template's parts are optional pointers, so each is checked before
 * use.
 */
#include "features/shop/nativeoffers/OfferPrefab.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/Multipliers.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedImage.h"
#include "ui/RewardPrefab.h"
#include "ui/RewardSpawner.h"

namespace features::shop::NativeOffers {

void CloseSceneOf(const platform::engine::Object& object) {
    auto* controller = core::l10n::CoreExtensionMethods::GetSceneController(object.GetScene());
    // A scene without a controller leaves the request without effect.
    if (controller) {
        controller->CloseScene();
    }
}

// --- OfferPrefab

void OfferPrefab::Awake() {
    // Hidden until PlayEnterAnimation switches it on.
    if (headline) {
        headline->GetObject().SetActive(false);
    }
}

void OfferPrefab::Start() {
    // The wait runs as a routine, so Start returns at once and the slots can still be filled
    // during the delay.
    StartRoutine(EnterAfterDelay());
}

platform::engine::Routine OfferPrefab::EnterAfterDelay() {
    co_await platform::engine::WaitForSeconds{EnterDelay};
    PlayEnterAnimation();
}

void OfferPrefab::PlayEnterAnimation() {
    _entered = true;
    if (headline) {
        headline->GetObject().SetActive(true);
    }
    for (auto* slot : pricePoints) {
        if (slot) {
            slot->PlayEnterAnimation();
        }
    }
    // The badges come last: the bonus panel receives this as a callback and runs it in its own
    // time, and without a panel they show at once. It captures this, so it must not run once the
    // component is gone.
    auto showBadges = [this] {
        for (auto* slot : pricePoints) {
            if (slot) {
                slot->ShowButtonBadge();
            }
        }
    };
    if (multipliers) {
        multipliers->PlayEnterAnimation(showBadges);
    } else {
        showBadges();
    }
}

void OfferPrefab::CloseScene() {
    // After OnDestroy the object is no longer asked for its scene, so a late call does nothing.
    if (!_destroyed) {
        CloseSceneOf(GetObject());
    }
}

void OfferPrefab::OnDestroy() {
    _destroyed = true;
    Component::OnDestroy();
}

// --- CardOfferPrefab

void CardOfferPrefab::Awake() {
    if (closeBtn) {
        closeBtn->GetObject().SetActive(false);
    }
    if (helpContentBackground) {
        // Transparency alone would leave the hidden panel catching clicks, so input is switched
        // off as well. This matches _isHelpPanelOpen, which starts as false.
        helpContentBackground->SetAlpha(0);
        helpContentBackground->SetBlocksRaycasts(false);
        helpContentBackground->SetInteractable(false);
    }
}

void CardOfferPrefab::OnHelpButtonClick() {
    if (spawner) {
        // Runs on opening and closing alike and wakes rewards that were switched off; a reward
        // that no longer exists gives null and is skipped.
        for (const auto& reward : spawner->SpawnedRewards()) {
            if (auto* item = reward.Get(); item && !item->GetObject().ActiveSelf()) {
                item->GetObject().SetActive(true);
            }
        }
    }
    // Flipped before the parts are set, as they all follow the new value: the close button shows
    // while the panel is open, the help button while it is closed.
    _isHelpPanelOpen = !_isHelpPanelOpen;
    if (closeBtn) {
        closeBtn->GetObject().SetActive(_isHelpPanelOpen);
    }
    if (helpBtn) {
        helpBtn->GetObject().SetActive(!_isHelpPanelOpen);
    }
    if (helpContentBackground) {
        helpContentBackground->SetBlocksRaycasts(_isHelpPanelOpen);
        helpContentBackground->SetInteractable(_isHelpPanelOpen);
        helpContentBackground->SetAlpha(_isHelpPanelOpen ? 1 : 0);
    }
}

void CardOfferPrefab::CloseScene() {
    if (!_destroyed) {
        CloseSceneOf(GetObject());
    }
}

void CardOfferPrefab::OnDestroy() {
    _destroyed = true;
    Component::OnDestroy();
}

}  // namespace features::shop::NativeOffers
