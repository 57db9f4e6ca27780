#pragma once
// BuyButton: the piggy bank's buy button (namespace features::shop::Piggybank). It shows the
// stage's price like any ui::BuyButton, and beside it a struck-through former price, but a tap
// only raises BuyButtonClicked: the feature first needs a shopping cart from the backend.
//
//   button.SetBaseDataAndRetrievePrice(offerProductId, "", "");
//   button.SetWasPrice(StoreHelper::GetProductIdentifier(999, true));   // "<s>9,99 € </s>"
//
// The former price loads through the buy-button services; a failed load is tried again after
// productLoadRetryDelay seconds, three times at most, then one error
// ("Buybutton maximum retry count reached"). Without wasPriceLabel nothing of it happens.
//
// Rules: main thread only; late store answers after destruction do nothing.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/BuyButton.h"

namespace features::shop::Piggybank {

class BuyButton : public ui::BuyButton {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> wasPriceLabel;

    platform::engine::Event<> BuyButtonClicked;

    void SetWasPrice(const std::string& wasProductId);
    const std::string& WasProductIdentifier() const { return _wasProductIdentifier; }
    int WasProductReloadCount() const { return _wasProductReloadCount; }

protected:
    void ActualClick() override;
    void OnDestroy() override;

private:
    void UpdateWasProductPrice();
    void LoadWasProduct();
    void SetWasPriceLabel(StoreProduct* product);
    void OnWasProductFetchFailed();

    std::string _wasProductIdentifier;
    int _wasProductReloadCount = 0;
    bool _wasDestroyed = false;
    platform::engine::Subscription _wasProductsLoaded;
};

}  // namespace features::shop::Piggybank
