/*
 * Picks the header image once, when the layer initializes, so a sale that starts or ends while the
 * layer is open does not change it.
 */
#include "features/progression/boosterinventory/InfoLayer.h"

#include <string>

#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/assets/SkinableImage.h"

namespace features::progression::BoosterInventoryV2 {

void InfoLayer::Initialize(const foundation::SceneParameter&) {
    if (header) {
        header->SetAddress(
            std::string(Feature::HasSaleBooster() ? SaleHeaderAddress : HeaderAddress));
    }
}

}  // namespace features::progression::BoosterInventoryV2
