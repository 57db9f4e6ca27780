#pragma once
// SpinCup::BoosterPrefab: the spin cup booster's tile beside the ranking (namespace
// features::competitions::SpinCup): the booster inventory's "spincup-booster" x2, or a hidden
// item without it. A tap on an open booster activates it at the backend; the item's buy opens
// the booster's purchase layer. The tile follows the inventory's changes while enabled.
//
// Rules: main thread only.

#include <vector>

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::progression::BoosterInventoryV2 {
class BoosterItemV2;
}

namespace features::competitions::SpinCup {

class BoosterPrefab : public platform::engine::Component {
public:
    static constexpr const char* Multiplier = "2";

    // --- Set in the template
    platform::engine::Ref<progression::BoosterInventoryV2::BoosterItemV2> boosterItemView;

    // The inventory's spin cup booster, or none.
    static progression::BoosterInventoryV2::BoosterPtr Booster();

    void UpdateBoosterData();
    void OnSelectItem(progression::BoosterInventoryV2::BoosterItemV2& item);
    void OnTapMoreSpins(progression::BoosterInventoryV2::BoosterItemV2& item,
                        progression::BoosterInventoryV2::BoosterPurchaseTypes purchaseType);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::competitions::SpinCup
