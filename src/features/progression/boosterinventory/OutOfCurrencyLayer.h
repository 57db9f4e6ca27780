#pragma once
// OutOfCurrencyLayer: tells the player that the wallet is short and leads to the shop: the
// out-of-chips layer ("boosterinventoryv2/Scenes/NoChipsLayer", shop section "chips") and the
// out-of-jokers layer ("boosterinventoryv2/Scenes/NoJokersLayer", section "joker"), each with
// the wallet's balance in full (namespace features::progression::BoosterInventoryV2).
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::progression::BoosterInventoryV2 {

class OutOfCurrencyLayer : public core::scenes::SceneController {
public:
    // --- Set in the content
    ui::DefaultButton* toShopBtn = nullptr;
    ui::DefaultButton* cancelBtn = nullptr;
    foundation::SkinableText* balance = nullptr;
    // "chips" or "joker": the shop section and the balance shown.
    std::string section = "chips";

    void OnTapShop();

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
};

}  // namespace features::progression::BoosterInventoryV2
