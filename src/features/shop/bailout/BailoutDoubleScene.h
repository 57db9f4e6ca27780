#pragma once
// BailoutDoubleScene: the step-3 layout "bailout/scenes/default-double" (namespace
// features::shop::Bailout): the free chips beside a paid offer (OfferView). Collecting works as
// in the single layouts but never closes the overlay: a granted collect shows the free check
// mark and flies the chips from the free side's start; a refused one makes the collect button
// usable again. A tap on the buy button starts listening to purchase successes (once, however
// often it is tapped); the next success shows the purchase check mark, hides the buy button and
// flies the chips from the bought side's start. The player closes the overlay.
//
// Rules: main thread only.

#include "features/shop/bailout/BailoutBaseScene.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class RectTransform;
}
namespace ui {
class BuyButton;
}

namespace features::shop::Bailout {

class OfferView;

class BailoutDoubleScene : public BailoutBaseScene {
public:
    // --- Set in the scene
    OfferView* offerView = nullptr;
    ui::BuyButton* buyBtn = nullptr;
    platform::engine::Object* purchaseCheckmark = nullptr;
    platform::ui::RectTransform* chipsStartPos = nullptr;
    // x: the flight's horizontal start for the free chips, y: for the bought ones.
    platform::engine::Vector2 startPositions{-250, 250};

    void CollectChips() override;
    void PlayCollectAnimation(bool isFree);
    void OnTapBuy();
    void OnPaymentSuccess(platform::device::StoreProduct& product);
    void OnFreeChipsCollected(bool collected);
    bool ListensToPayments() const { return _paymentSuccess.Active(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _buyClick;
    platform::engine::Subscription _paymentSuccess;
};

}  // namespace features::shop::Bailout
