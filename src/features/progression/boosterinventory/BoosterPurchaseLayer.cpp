/*
 * Fills a purchase dialog from the booster in its scene parameter, then hands over to the concrete
 * layer. Control runs one way through Initialize: read the booster, wire cancel, check the booster
 * and its purchase options, fill the shared widgets, and call SetUp last. A derived SetUp can
 * therefore rely on _data and _data->Buy being non-null. Widgets missing from the content are
 * skipped one by one.
 */
#include "features/progression/boosterinventory/BoosterPurchaseLayer.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "features/progression/boosterinventory/BoosterIcon.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::progression::BoosterInventoryV2 {

void BoosterPurchaseLayer::Initialize(const foundation::SceneParameter& parameter) {
    if (!parameter.ContainsKey("booster")) {
        return;
    }
    foundation::ExtensionMethods::TryGetValueAs(parameter, "booster", _data);
    const platform::engine::Ref<BoosterPurchaseLayer> self(*this);
    // Wired before the booster is checked, so the cancel button works whatever the check finds.
    // The handler holds a Ref and does nothing once the layer is gone.
    if (cancelBtn) {
        cancelBtn->Clicked.Subscribe([self] {
            if (auto* layer = self.Get()) {
                layer->CloseScene();
            }
        });
    }
    if (!_data || !_data->Buy) {
        foundation::Log::Error("BoosterData must be not null : " + (_data ? _data->Type : ""),
                               LogChannelName);
        CloseScene();
        return;
    }
    const bool sale = Feature::HasSaleBooster();
    if (saleArrow) {
        saleArrow->SetActive(sale);
    }
    if (oldSpinAmountTxt) {
        // Without a former count there is nothing to strike through.
        const bool shown = sale && _data->Buy->SpinsWas;
        // Set on both paths, so the text is also hidden when there is no sale. In a sale with
        // SpinsWas 50 and Spins 80, this text gets 50 and spinsAmountTxt gets 80.
        oldSpinAmountTxt->GetObject().SetActive(shown);
        if (shown) {
            oldSpinAmountTxt->AddReplacement("amount", std::to_string(*_data->Buy->SpinsWas));
        }
    }
    if (spinsAmountTxt) {
        spinsAmountTxt->AddReplacement("amount", std::to_string(_data->Buy->Spins));
    }
    const auto reward = _data->ToReward();
    if (boosterIcon) {
        boosterIcon->SetReward(reward);
    }
    if (boosterName) {
        boosterName->SetText(reward.Name());
    }
    SetUp();
}

}  // namespace features::progression::BoosterInventoryV2
