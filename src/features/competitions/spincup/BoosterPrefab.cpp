/*
 * Keeps one booster tile in step with the booster inventory. Each refresh looks the booster up
 * again through Booster(), so none is stored here. Enabling fills the item and subscribes to its
 * taps and to three inventory events that all lead back to UpdateBoosterData; disabling or
 * destroying drops those subscriptions.
 */
#include "features/competitions/spincup/BoosterPrefab.h"

#include <string>

#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoosterTypes.h"
#include "platform/engine/Object.h"

namespace features::competitions::SpinCup {

namespace Boosters = progression::BoosterInventoryV2;

// Null without an inventory, so callers need one check for both a missing inventory and a missing
// booster.
Boosters::BoosterPtr BoosterPrefab::Booster() {
    const auto* inventory = Boosters::Feature::Instance();
    return inventory ? inventory->GetBooster(std::string(Boosters::BoosterTypes::SpincupBooster),
                                             Multiplier)
                     : nullptr;
}

void BoosterPrefab::Awake() {
    UpdateBoosterData();
}

void BoosterPrefab::UpdateBoosterData() {
    auto* item = boosterItemView.Get();
    if (!item) {
        return;
    }
    const auto booster = Booster();
    // Hides the item's object, not this component's. With the item on a child object the
    // subscriptions stay alive, and a booster that turns up later shows the item again.
    item->GetObject().SetActive(booster != nullptr);
    if (booster) {
        item->DefineState(booster->Status());
        item->UpdateView(booster);
    }
}

void BoosterPrefab::OnEnable() {
    auto* item = boosterItemView.Get();
    if (!item) {
        return;
    }
    if (const auto booster = Booster()) {
        item->Initialize(booster, "");
    }
    // Clearing first keeps a repeated enable from leaving two handlers per event, which would send
    // a tap's request twice.
    _subscriptions.clear();
    _subscriptions.push_back(item->OnTap.SubscribeScoped(
        [this](Boosters::BoosterItemV2& tapped) { OnSelectItem(tapped); }));
    _subscriptions.push_back(item->OnBuy.SubscribeScoped(
        [this](Boosters::BoosterItemV2& tapped, Boosters::BoosterPurchaseTypes type) {
            OnTapMoreSpins(tapped, type);
        }));
    if (auto* inventory = Boosters::Feature::Instance()) {
        _subscriptions.push_back(inventory->OnBoosterStatusChanged.SubscribeScoped(
            [this](const Boosters::CategoryMap&) { UpdateBoosterData(); }));
        _subscriptions.push_back(inventory->Updated.SubscribeScoped(
            [this](Boosters::Feature&) { UpdateBoosterData(); }));
        _subscriptions.push_back(inventory->OnBoosterSpinsDecreased.SubscribeScoped(
            [this](const Boosters::BoosterList&) { UpdateBoosterData(); }));
    }
}

void BoosterPrefab::OnDisable() {
    _subscriptions.clear();
}

void BoosterPrefab::OnDestroy() {
    _subscriptions.clear();
}

void BoosterPrefab::OnSelectItem(Boosters::BoosterItemV2& item) {
    auto* inventory = Boosters::Feature::Instance();
    // A tap in another status, or on an item without data, sends nothing.
    if (inventory && item.Data && item.Data->Status() == Boosters::BoosterStatus::Open) {
        inventory->SendActivateUserBoosterRequest(item.Data->Type, item.Data->Multiplier);
    }
}

void BoosterPrefab::OnTapMoreSpins(Boosters::BoosterItemV2& item,
                                   Boosters::BoosterPurchaseTypes purchaseType) {
    if (auto* inventory = Boosters::Feature::Instance(); inventory && item.Data) {
        inventory->OpenBuySpinsLayer(item.Data, purchaseType);
    }
}

}  // namespace features::competitions::SpinCup
