#pragma once
// The slot rent offers (namespace features::collection::Symbols): three views of the feature's
// card extension that open the slot rent popup and follow the feature's Updated from creation
// until destruction.
// - OfferSlotBar: a button shown only while the rent is not active.
// - OfferSlotCard: the views "Bought" (rent active, with its time left) and "Buyable" (price and
//   days, "symbols.card_unlock_card_day" or "symbols.card_unlock_card_days").
// - OfferSlotCardLobby: shown only while the rent is not active, with price and days
//   ("symbols.card_slot_unlock_day" or "..._days"); without extension data it logs
//   "OfferSlotCardLobby - FeatureUpdated Data not valid".
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class Feature;

class OfferSlotBar : public ui::DefaultButton {
public:
    void FeatureUpdated(const Feature& feature);

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _updated;
};

class OfferSlotCard : public ui::SwitchViewManager {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> days;
    platform::engine::Ref<foundation::SkinableText> jokerPrice;
    platform::engine::Ref<foundation::SkinableText> timeLeft;

    void FeatureUpdated(const Feature& feature);
    void BuyExtraSlots();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

class OfferSlotCardLobby : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> days;
    platform::engine::Ref<foundation::SkinableText> jokerPrice;

    void FeatureUpdated(const Feature& feature);
    void BuyExtraSlots();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
