#pragma once
// BoosterInventoryScene: the full-screen overlay of the booster inventory
// ("boosterinventoryv2/Scenes/BoosterInventory", parameter "startCategory"): the sale header
// and countdown, the free-booster offer, the rows (CategoriesController) and their updates
// from the feature (namespace features::progression::BoosterInventoryV2).
//
// Opening: the very first opening on the device shows the splash layer first and builds the
// rows when it closes; later openings check for free boosters (their layer first, when there
// are some) and set up the sale. When nothing is loaded yet the scene loads first. A failed
// load or free-booster query leaves the loading indicator.
//
// Changes: an activation answer updates the rows (reason Select); Updated updates them with
// the feature's reason, or reloads the scene after a free-booster booking; a store purchase
// reloads the inventory (reason Purchase). Closing loads the inventory again.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class Jukebox;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterSale;
class CategoriesController;

class BoosterInventoryScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view HeaderAddress = "boosterinventoryv2/Images/v3/topbar";
    static constexpr std::string_view SaleHeaderAddress =
        "boosterinventoryv2/Images/v3/topbar-sale";
    static constexpr std::string_view FirstKey = "First";

    // --- Set in the content
    CategoriesController* categoriesController = nullptr;
    BoosterSale* boosterSale = nullptr;
    foundation::SkinableImage* header = nullptr;
    ui::Jukebox* jukebox = nullptr;

    void OnTapInfo();
    const std::string& StartCategory() const { return _startCategory; }

protected:
    void Initialize(const foundation::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void Open();
    void CheckFreeBoosters();
    void SetUpSale();
    void BuildRows();
    void OnFeatureUpdated();
    void PlaySound(std::string_view name);

    std::string _startCategory;
    platform::engine::Subscription _statusChanged;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _paymentSuccess;
};

}  // namespace features::progression::BoosterInventoryV2
