/*
 * Spreads the offers held by the feature over the tiles of the selection overlay. Initialize takes
 * the list from the feature, ShowOffers walks it in order, and TileOf picks the tile by offer
 * type.
 */
#include "features/competitions/highroller/OfferSelectScene.h"

#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/HighrollerLogChannel.h"
#include "features/competitions/highroller/OfferTile.h"
#include "foundation/Log.h"

namespace features::competitions::Highroller {

OfferTile* OfferSelectScene::TileOf(HighrollerNativeOfferResponse::OfferType type) const {
    using Type = HighrollerNativeOfferResponse::OfferType;
    // There is no default case, so a compiler can warn when a new offer type is not handled here.
    // The result is also null for a known type whose tile is not set in the scene.
    switch (type) {
        case Type::Chips:
            return chips;
        case Type::Joker:
            return joker;
        case Type::LoyaltyPoints:
            return loyaltyPoints;
        case Type::FreeSpins:
            return freeSpins;
        case Type::BoosterPack:
            return booster;
        case Type::LimitedOffer:
            return limited;
        case Type::Unknown:
            break;
    }
    return nullptr;
}

void OfferSelectScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* feature = Feature::Instance();
    // With no offers held yet, the tiles keep the state of their scene.
    if (!feature || !feature->HighrollerOffers()) {
        return;
    }
    ShowOffers(*feature->HighrollerOffers());
}

// Only tiles named by the list are touched. A second call with a shorter list leaves the earlier
// offers on the others.
void OfferSelectScene::ShowOffers(const std::vector<HighrollerNativeOfferResponse>& offers) {
    for (const auto& offer : offers) {
        // Tested before the lookup so that this case gets logged; a known type without a tile is
        // passed over silently. One unknown entry does not stop the rest.
        if (offer.Type == HighrollerNativeOfferResponse::OfferType::Unknown) {
            foundation::Log::Error("Highroller Offer provided that is not known by the client!",
                                   LogChannelName);
            continue;
        }
        if (auto* tile = TileOf(offer.Type)) {
            tile->SetOffer(offer);
        }
    }
}

}  // namespace features::competitions::Highroller
