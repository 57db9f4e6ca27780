/*
 * Joins the free and the paid side of the layout in one chips flight. Once the base has set up the
 * scene, a free collect goes out as a request and comes back through OnFreeChipsCollected, while a
 * tap on buy waits for the next payment success in OnPaymentSuccess. Both paths end in
 * PlayCollectAnimation, which differs only in what it marks as done and where the chips start. The
 * callbacks hold a Ref and look the scene up when they run, so a late one finds null and does
 * nothing.
 */
#include "features/shop/bailout/BailoutDoubleScene.h"

#include "features/shop/bailout/BailoutFeature.h"
#include "features/shop/bailout/BailoutPayments.h"
#include "features/shop/bailout/OfferView.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuyButton.h"
#include "ui/effects/FountainAnimation.h"

namespace features::shop::Bailout {

void BailoutDoubleScene::Initialize(const core::scenes::SceneParameter& parameter) {
    BailoutBaseScene::Initialize(parameter);
    if (!Data()) {
        return;
    }
    if (purchaseCheckmark) {
        purchaseCheckmark->SetActive(false);
    }
    if (offerView) {
        offerView->Initialize(Data()->Offer);
    }
    if (buyBtn) {
        platform::engine::Ref<BailoutDoubleScene> self(this);
        _buyClick = buyBtn->Clicked.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->OnTapBuy();
            }
        });
    }
}

void BailoutDoubleScene::CollectChips() {
    if (collectBtn) {
        // Blocks a second request while this one is pending; here only a refusal switches the
        // button back on.
        collectBtn->SetInteractable(false);
    }
    platform::engine::Ref<BailoutDoubleScene> self(this);
    Feature::SendCollectBailoutRequest([self](bool collected) {
        if (auto* scene = self.Get()) {
            scene->OnFreeChipsCollected(collected);
        }
    }).Forget(Feature::LogTag);
}

void BailoutDoubleScene::OnFreeChipsCollected(bool collected) {
    if (!collected) {
        if (collectBtn) {
            collectBtn->SetInteractable(true);
        }
        return;
    }
    PlayCollectAnimation(true);
}

void BailoutDoubleScene::OnTapBuy() {
    // A live subscription is kept, so three taps still give one handler and one flight.
    if (_paymentSuccess.Active()) {
        return;
    }
    platform::engine::Ref<BailoutDoubleScene> self(this);
    _paymentSuccess = SubscribePaymentSuccess([self](platform::device::StoreProduct& product) {
        if (auto* scene = self.Get()) {
            scene->OnPaymentSuccess(product);
        }
    });
}

void BailoutDoubleScene::OnPaymentSuccess(platform::device::StoreProduct&) {
    // Ends the listening before the animation, so a further success does not replay it.
    _paymentSuccess.Reset();
    PlayCollectAnimation(false);
}

void BailoutDoubleScene::PlayCollectAnimation(bool isFree) {
    if (isFree) {
        UpdateFreeCheckmark();
    } else {
        if (purchaseCheckmark) {
            purchaseCheckmark->SetActive(true);
        }
        if (buyBtn) {
            buyBtn->GetObject().SetActive(false);
        }
    }
    if (chipsStartPos) {
        auto position = chipsStartPos->AnchoredPosition();
        // With the defaults, free chips start at x = -250 and bought ones at 250; the anchored y
        // is kept.
        position.x = isFree ? startPositions.x : startPositions.y;
        chipsStartPos->SetAnchoredPosition(position);
    }
    PlayChipsFlight(false);
}

void BailoutDoubleScene::OnDestroy() {
    _buyClick.Reset();
    BailoutBaseScene::OnDestroy();
    _paymentSuccess.Reset();
}

}  // namespace features::shop::Bailout
