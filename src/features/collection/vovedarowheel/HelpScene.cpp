/*
 * Asks the offer manager, if one is running, to hold offers back when the popup opens.
 */
#include "features/collection/vovedarowheel/HelpScene.h"

#include "core/data/OfferManager.h"

namespace features::collection::VovedaroWheel {

void HelpScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(20);
    }
}

}  // namespace features::collection::VovedaroWheel
