/*
 * Shows one booster of the inventory and turns taps on it into events. Initialize takes the
 * record, derives the purchase type and the look from it and binds the buttons; later UpdateView
 * swaps the record and refreshes only the spin count and the buy message. Background and particles
 * follow the state setters, which DefineState picks by status and Select uses directly. The item
 * sends no requests itself: it raises OnTap or OnBuy and leaves the call to the subscriber.
 */
#include "features/progression/boosterinventory/BoosterItemV2.h"

#include <utility>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/boosterinventory/BoosterIcon.h"
#include "features/progression/boosterinventory/Bubble.h"
#include "features/progression/boosterinventory/MoreSpinsButton.h"
#include "features/progression/boosterinventory/SpinCountDisplay.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/SetShown.h"
#include "ui/layout/ImageFX.h"

namespace features::progression::BoosterInventoryV2 {

// Can run again on the same item with another booster. A null booster leaves the item as it was,
// unlike UpdateView, which stores the null.
void BoosterItemV2::Initialize(BoosterPtr booster, const std::string& description) {
    if (!booster) {
        return;
    }
    Data = std::move(booster);
    if (spinCountDisplay) {
        spinCountDisplay->Initialize(Data.get());
    }
    // Must come before the more-spins button is initialized, as that is handed the resulting
    // PurchaseType.
    DefineBuyMethod();
    DefineState(Data->Status());
    DefineInfo(description);
    if (boosterIcon) {
        boosterIcon->SetReward(Data->ToReward());
    }
    if (moreBtn) {
        moreBtn->Initialize(Data->Buy, PurchaseType);
    }
    BindClicks();
    GetObject().SetName("Item [" + Data->Type + ", " + Data->Multiplier + "]");
}

// The first match wins: a shop item goes before jokers, and jokers before chips, so a booster
// offering both jokers and chips is sold for jokers. With no buy data or no match PurchaseType
// keeps its previous value.
void BoosterItemV2::DefineBuyMethod() {
    if (!Data || !Data->Buy) {
        return;
    }
    if (Data->Buy->ShopItem) {
        PurchaseType = BoosterPurchaseTypes::RealMoney;
    } else if (Data->Buy->Joker) {
        PurchaseType = BoosterPurchaseTypes::Jokers;
    } else if (Data->Buy->Chips) {
        PurchaseType = BoosterPurchaseTypes::Chips;
    }
}

void BoosterItemV2::DefineState(BoosterStatus status) {
    switch (status) {
        case BoosterStatus::None:
            SetNone();
            return;
        case BoosterStatus::Open:
            SetOpen();
            return;
        case BoosterStatus::Active:
            SetActive();
            return;
    }
}

void BoosterItemV2::DefineInfo(const std::string& description) {
    if (!infoBtn || !infoBubble) {
        return;
    }
    _description = description;
    infoBtn->GetObject().SetActive(!description.empty());
}

void BoosterItemV2::BindClicks() {
    // These subscriptions are not scoped, so binding again on a second Initialize would stack
    // handlers, and one tap would raise its event twice.
    if (_clicksBound) {
        return;
    }
    _clicksBound = true;
    const platform::engine::Ref<BoosterItemV2> self(*this);
    if (moreBtn) {
        moreBtn->Clicked.Subscribe([self] {
            if (auto* item = self.Get()) {
                item->OnBuyBooster();
            }
        });
    }
    if (boosterBtn) {
        boosterBtn->Clicked.Subscribe([self] {
            if (auto* item = self.Get()) {
                item->OnTapBooster();
            }
        });
    }
    if (infoBtn && infoBubble) {
        infoBtn->Clicked.Subscribe([self] {
            auto* item = self.Get();
            if (item && item->infoBubble) {
                // The description is read at the click, so the bubble shows the text of the latest
                // Initialize.
                item->infoBubble->Open(item->_description);
            }
        });
    }
}

void BoosterItemV2::UpdateView(BoosterPtr booster) {
    // A null record is stored too, after which taps on the booster do nothing; the visuals stay as
    // they were.
    Data = std::move(booster);
    if (!Data) {
        return;
    }
    // A missing count and a count of 0 are treated alike: the counter is hidden and the buy
    // message shown. With 5 spins it is the other way round.
    const bool hasSpins = Data->SpinCount && *Data->SpinCount > 0;
    if (spinCountDisplay) {
        spinCountDisplay->GetObject().SetActive(hasSpins);
        if (hasSpins) {
            spinCountDisplay->UpdateSpinCount(Data.get());
        }
    }
    ui::SetShown(buyNowMessage, !hasSpins);
}

void BoosterItemV2::SetBackground(std::string_view address, double alpha, bool effect) {
    // Particles are switched before the dynamicBackground check, so items with a fixed background
    // still show or hide them.
    ui::SetShown(particles, effect);
    if (!dynamicBackground) {
        return;
    }
    if (background) {
        background->SetAddress(std::string(address));
    }
    if (bgCanvasGroup) {
        bgCanvasGroup->SetAlpha(alpha);
    }
    if (bgImageFx) {
        if (effect) {
            bgImageFx->Play();
        } else {
            bgImageFx->Stop(false);
        }
    }
}

void BoosterItemV2::SetActive() {
    if (spinCountDisplay) {
        spinCountDisplay->SetVisibility(true);
    }
    ui::SetShown(buyNowMessage, false);
    SetBackground(ActivatedBackgroundAddress, 1, true);
}

void BoosterItemV2::SetOpen() {
    if (spinCountDisplay) {
        spinCountDisplay->SetVisibility(true);
    }
    ui::SetShown(buyNowMessage, false);
    SetBackground(NormalBackgroundAddress, 1, false);
    if (boosterIcon) {
        boosterIcon->StopAnimations();
    }
}

void BoosterItemV2::SetNone() {
    if (spinCountDisplay) {
        spinCountDisplay->SetVisibility(false);
    }
    ui::SetShown(buyNowMessage, true);
    // The background is drawn at half opacity, which sets a booster without spins apart from an
    // open one using the same image at full opacity.
    SetBackground(NormalBackgroundAddress, 0.5, false);
    if (boosterIcon) {
        boosterIcon->StopAnimations();
    }
}

// Changes only the look. Data keeps its old status, so taps are still judged by that until
// UpdateView brings a new record.
void BoosterItemV2::Select(bool playAnimation) {
    SetActive();
    if (playAnimation && boosterIcon) {
        boosterIcon->PlaySelectedAnimation();
    }
}

void BoosterItemV2::PlayEnterAnimation() {
    // Only the first child is animated, and the count check keeps Child(0) from being asked of an
    // object without children.
    if (GetObject().ChildCount() > 0) {
        core::l10n::CoreExtensionMethods::PlayChildrenAnimations(GetObject().Child(0), "", false);
    }
}

void BoosterItemV2::OnTapBooster() {
    if (!Data) {
        return;
    }
    // A booster the player does not own leads to buying, an open one asks the subscriber to
    // activate it, and an active one ignores the tap.
    switch (Data->Status()) {
        case BoosterStatus::None:
            OnBuyBooster();
            return;
        case BoosterStatus::Open:
            OnTap.Raise(*this);
            return;
        case BoosterStatus::Active:
            return;
    }
}

void BoosterItemV2::OnBuyBooster() {
    // Both ways to buy, the more-spins button and a tap on an unowned booster, pass this limit. An
    // item without a spin display has no limit here.
    if (spinCountDisplay && spinCountDisplay->IsReachedMax()) {
        return;
    }
    OnBuy.Raise(*this, PurchaseType);
}

}  // namespace features::progression::BoosterInventoryV2
