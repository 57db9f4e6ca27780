#pragma once
// BoosterPurchaseLayer: what the three purchase layers of a booster share: the booster of the
// parameter "booster", the cancel button, the icon and name of the booster's reward and the
// spins texts (the former spins and the sale arrow only while the feature reports a sale).
// Each layer adds its buy button (namespace features::progression::BoosterInventoryV2).
//
// Rules: main thread only. Without the parameter nothing is wired; with one that is no
// booster, or a booster without purchase options, "BoosterData must be not null : <type>" is
// logged and the layer closes.

#include "core/scenes/SceneController.h"
#include "features/progression/boosterinventory/BoosterData.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::progression::BoosterInventoryV2 {

class BoosterIcon;

class BoosterPurchaseLayer : public core::scenes::SceneController {
public:
    // --- Set in the content
    foundation::SkinableText* boosterName = nullptr;
    BoosterIcon* boosterIcon = nullptr;
    ui::DefaultButton* cancelBtn = nullptr;
    platform::engine::Object* saleArrow = nullptr;
    ui::LocalizedText* oldSpinAmountTxt = nullptr;
    ui::LocalizedText* spinsAmountTxt = nullptr;

    const BoosterPtr& Booster() const { return _data; }

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
    // The layer's own buttons and texts, once the booster and its options are there.
    virtual void SetUp() = 0;

    BoosterPtr _data;
};

}  // namespace features::progression::BoosterInventoryV2
