#pragma once
// OfferSelectScene: the overlay "highroller/scenes/HighrollerOfferSelect" (namespace
// features::competitions::Highroller) with one tile per offer kind. Each held offer goes to
// the tile of its type, a later one of the same type replacing an earlier; a type outside the
// six logs "Highroller Offer provided that is not known by the client!" and is skipped.
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"
#include "features/competitions/highroller/HighrollerData.h"

namespace features::competitions::Highroller {

class OfferTile;

class OfferSelectScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    OfferTile* chips = nullptr;
    OfferTile* joker = nullptr;
    OfferTile* loyaltyPoints = nullptr;
    OfferTile* freeSpins = nullptr;
    OfferTile* booster = nullptr;
    OfferTile* limited = nullptr;

    // Each offer onto the tile of its type, in order.
    void ShowOffers(const std::vector<HighrollerNativeOfferResponse>& offers);
    // The tile of a type; null outside the six.
    OfferTile* TileOf(HighrollerNativeOfferResponse::OfferType type) const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::Highroller
