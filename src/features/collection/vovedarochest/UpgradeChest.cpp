/*
 * Runs the panel that offers two ways to upgrade the chest: a joker spent through the feature's
 * request, or a store purchase. Initialize must come first: it stores the offer, hides the panel
 * and connects the buttons and the purchase signal. Show and Hide then swap the panel with its
 * headline, help and back controls, guarded by one open flag. Both ways of upgrading end in a
 * reload of the current overlay scene, not in an update of this panel. Scene references are
 * checked before use, so a scene may leave some unset.
 */
#include "features/collection/vovedarochest/UpgradeChest.h"

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/ChestTweens.h"
#include "features/collection/vovedarochest/Headline.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"

namespace features::collection::VovedaroChest::Components {

namespace {

void ReloadOverlay() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ReloadCurrentOverlayScene();
    }
}

// The object is made active first and its alpha set to 0, so the fade starts from invisible
// whatever state an earlier fade left.
void Open(platform::ui::CanvasGroup& group, double seconds) {
    group.GetObject().SetActive(true);
    group.SetAlpha(0);
    Fade(group, 1, seconds);
}

// The object is switched off only when the fade has ended, otherwise it would vanish at once. The
// callback holds a Ref because the group may be destroyed during the fade.
void Close(platform::ui::CanvasGroup& group, double seconds) {
    const platform::engine::Ref<platform::ui::CanvasGroup> target(&group);
    Fade(group, 0, seconds).OnComplete([target] {
        if (auto* alive = target.Get()) {
            alive->GetObject().SetActive(false);
        }
    });
}

}  // namespace

void UpgradeChest::Initialize(const std::optional<ChestResponse::UpgradeData>& offer) {
    // Stored before InitButtons runs, since that reads the price from it.
    _upgradeData = offer;
    if (auto* group = holder.Get()) {
        group->SetAlpha(0);
        group->GetObject().SetActive(false);
    }
    if (auto* back = backBtn.Get()) {
        back->GetObject().SetActive(false);
    }
    InitButtons();
    // The callbacks below capture this Ref instead of the raw pointer, so a call that arrives
    // after the panel is gone does nothing.
    const platform::engine::Ref<UpgradeChest> self(this);
    // The purchase service is optional; if it is not set, no purchase triggers a reload.
    if (const auto& subscribe = Feature::GetServices().subscribePurchaseSuccess) {
        _purchase = subscribe([self] {
            if (auto* panel = self.Get()) {
                panel->OnSuccess();
            }
        });
    }
    if (auto* red = redChestBtn.Get()) {
        _redTap = red->onClickEvent.SubscribeScoped([self] {
            if (auto* panel = self.Get()) {
                panel->UpgradeToRedChest();
            }
        });
    }
    if (auto* back = backBtn.Get()) {
        _backTap = back->onClickEvent.SubscribeScoped([self] {
            if (auto* panel = self.Get()) {
                panel->OnTapBack();
            }
        });
    }
}

void UpgradeChest::InitButtons() {
    if (auto* amount = jokerAmountTxt.Get()) {
        amount->SetText(std::to_string(RedChestJokerCost));
    }
    auto* gold = goldChestBtn.Get();
    if (!gold) {
        return;
    }
    // Both an offer and a price inside it are required. Without them the gold button is hidden and
    // its price is not requested.
    const bool offered = _upgradeData && _upgradeData->Price;
    gold->SetHidden(!offered);
    if (offered) {
        gold->SetBaseDataAndRetrievePrice(_upgradeData->Price->PriceCents, _upgradeData->ShopItem,
                                          std::string());
    }
}

void UpgradeChest::Show() {
    // A second call while open would restart the fade and the button animations, so it returns
    // early.
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    if (auto* title = headline.Get()) {
        title->ShowTitle();
    }
    if (auto* help = helpBtn.Get()) {
        help->SetActive(false);
    }
    if (auto* back = backBtn.Get()) {
        back->GetObject().SetActive(true);
    }
    if (auto* group = holder.Get()) {
        Open(*group, FadeSpeed);
    }
    // The two buttons have different types, so both are cast to their common Component base to
    // share one loop; an unset one is skipped.
    for (auto* button : {static_cast<platform::engine::Component*>(redChestBtn.Get()),
                         static_cast<platform::engine::Component*>(goldChestBtn.Get())}) {
        if (button) {
            core::l10n::CoreExtensionMethods::PlayChildrenAnimations(button->GetObject(), "open",
                                                                     false);
        }
    }
}

void UpgradeChest::Hide() {
    // Also makes Hide harmless before the first Show, when the help control must stay as it is.
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    if (auto* title = headline.Get()) {
        title->ShowExplanation();
    }
    if (auto* help = helpBtn.Get()) {
        help->SetActive(true);
    }
    if (auto* back = backBtn.Get()) {
        back->GetObject().SetActive(false);
    }
    if (auto* group = holder.Get()) {
        Close(*group, FadeSpeed);
    }
}

void UpgradeChest::HideChallenges() {
    if (auto* group = challenges.Get()) {
        Close(*group, FadeSpeed);
    }
}

void UpgradeChest::ShowChallenges() {
    if (auto* group = challenges.Get()) {
        Open(*group, FadeSpeed);
    }
}

// The task cards come back even if the panel was already closed, because only Hide checks the open
// flag.
void UpgradeChest::OnTapBack() {
    Hide();
    ShowChallenges();
}

void UpgradeChest::UpgradeToRedChest() {
    auto* feature = Feature::Instance();
    const auto* data = core::data::DataManager::Running();
    if (!feature) {
        return;
    }
    // Missing player data counts as having no joker. With a cost of 1, a wallet of 0 opens the
    // popup and a wallet of 1 goes on to the request.
    if (!data || data->User().WalletJoker() < RedChestJokerCost) {
        feature->OpenNoJokersPopup();
        return;
    }
    const platform::engine::Ref<UpgradeChest> self(this);
    feature->SendIncreaseRewardRequest([self] {
        // The answer may arrive after the player has left. Reloading then would hit whichever
        // overlay is current by that time, so the panel must still exist.
        if (self) {
            ReloadOverlay();
        }
    });
}

void UpgradeChest::OnSuccess() {
    // Dropped before the reload, so a further purchase does not reload the scene again through
    // this panel.
    _purchase = {};
    ReloadOverlay();
}

void UpgradeChest::OnDestroy() {
    _redTap = {};
    _backTap = {};
    _purchase = {};
}

}  // namespace features::collection::VovedaroChest::Components
