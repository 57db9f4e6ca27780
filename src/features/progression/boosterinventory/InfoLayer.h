#pragma once
// InfoLayer: the popup that explains the inventory ("boosterinventoryv2/Scenes/InfoLayer");
// its header shows the sale header while the feature reports a sale.
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/SceneController.h"

namespace foundation {
class SkinableImage;
}

namespace features::progression::BoosterInventoryV2 {

class InfoLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view HeaderAddress = "boosterinventoryv2/Images/v3/topbar";
    static constexpr std::string_view SaleHeaderAddress =
        "boosterinventoryv2/Images/v3/topbar-sale";

    // --- Set in the content
    foundation::SkinableImage* header = nullptr;

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
};

}  // namespace features::progression::BoosterInventoryV2
