/*
 * Keeps the offer given to a tile, matches the tile's look to it and opens it on a tap.
 */
#include "features/competitions/highroller/OfferTile.h"

#include <string>
#include <utility>

#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "foundation/assets/SkinableImage.h"

namespace features::competitions::Highroller {

void OfferTile::SetOffer(HighrollerNativeOfferResponse offer) {
    // Read before the move below, after which the parameter must not be used.
    const bool enabled = offer.Enabled;
    _offerData = std::move(offer);
    SetInteractable(enabled);
    if (!offerPreview) {
        return;
    }
    std::string address = offerPreview->Address();
    // Checking the present ending keeps repeated calls from stacking suffixes: "card" becomes
    // "card-disabled" once, stays so on a second disabled offer, and an enabled one cuts it back
    // to "card".
    const bool disabledLook = address.ends_with(DisabledSuffix);
    if (enabled && disabledLook) {
        address.resize(address.size() - DisabledSuffix.size());
        offerPreview->SetAddress(address);
    } else if (!enabled && !disabledLook) {
        offerPreview->SetAddress(address + std::string(DisabledSuffix));
    }
}

void OfferTile::ActualClick() {
    // A tap before the first SetOffer does nothing. Enabled is not tested here; SetOffer has
    // turned it into the interactable state.
    if (!_offerData) {
        return;
    }
    if (auto* offers = shop::NativeOffers::Feature::Instance()) {
        offers->OpenOffer(_offerData->Data);
    }
}

}  // namespace features::competitions::Highroller
