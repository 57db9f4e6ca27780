#pragma once
// SubscriptionShopCard: the daily chips or jokers subscription (namespace features::shop::ShopV2):
// the old-amount text is a header, the text secondaries say what comes per day, the amount is
// the total, and the buy button buys the subscription product (the package's Id). Without
// its Subscription or Meta data the card logs an error and stays as the base set-up made it.
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopCard.h"

namespace features::shop::ShopV2 {

class TextSecondaries;

class SubscriptionShopCard : public ShopCard {
public:
    void Initialize(const CardInitData& init) override;
    void GenerateExtra(bool hideAll) override;
    TextSecondaries* TxtSecondaries();
    bool IsJokerSubscription() const { return _isJokerSubscription; }

private:
    void SetDescriptions();

    platform::engine::Ref<TextSecondaries> _txtSecondaries;
    bool _secondariesLooked = false;
    bool _isJokerSubscription = false;
};

}  // namespace features::shop::ShopV2
