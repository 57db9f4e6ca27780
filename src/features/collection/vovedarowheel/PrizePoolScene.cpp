/*
 * Opens the list of prizes that one inventory item can win. Initialize reads the item's type and
 * rarity from the scene parameter, asks the feature for the possible rewards, picks a name block
 * to suit the screen, and hands the rewards to the spawner.
 */
#include "features/collection/vovedarowheel/PrizePoolScene.h"

#include <string>

#include "core/config/Device.h"
#include "core/data/OfferManager.h"
#include "features/collection/vovedarowheel/InventoryItem.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::collection::VovedaroWheel {

void PrizePoolScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(20);
    }
    using foundation::ExtensionMethods::GetValueAs;
    const auto type = GetValueAs<CreditType>(parameter, "type");
    const auto rarity = GetValueAs<Rarity>(parameter, "rarity");
    const auto* feature = Feature::Instance();
    // Without a feature the prize list is empty, but the item's name and pictures are still set.
    const auto prizes = feature ? feature->GetPotentialRewards(type, rarity)
                                : std::vector<core::data::RewardHelper::Reward>{};
    // Exactly one layout is chosen: 16:9 is about 1.78 and uses the centre block, while 2:1 uses
    // the corner block.
    const bool wide = core::app::Device::AspectRatio() >= 1.8;
    if (auto* corner = nameBlockCorner.Get()) {
        corner->SetActive(wide);
    }
    if (auto* centre = nameBlockCenter.Get()) {
        centre->SetActive(!wide);
        const platform::engine::Ref<platform::engine::Object> block(*centre);
        // The row layout is switched on one frame after the centre block's state is set. The block
        // is held by a Ref, as it may be gone by then.
        foundation::ExtensionMethods::DelayActionByFrame(
            *this,
            [block] {
                auto* shown = block.Get();
                auto* row =
                    shown ? shown->GetComponent<platform::ui::HorizontalLayoutGroup>() : nullptr;
                if (row) {
                    row->SetEnabled(true);
                }
            },
            1);
    }
    // The declared letter case ("Token", "R1"); addresses match in lower case.
    const std::string animated = "vovedarowheel/graphics/inventory/animated/" +
                                 ToDeclaredString(type) + "/" + ToDeclaredString(rarity);
    // Both icons, and below them both names, are filled whatever the aspect ratio, so neither
    // depends on which block is shown.
    for (auto* icon : {iconAnim1.Get(), iconAnim2.Get()}) {
        if (icon) {
            icon->SetAddress(animated);
        }
    }
    for (auto* name : {name1.Get(), name2.Get()}) {
        if (name) {
            name->SetTranslationSlug(ItemNameSlug(type, rarity));
        }
    }
    if (auto* list = spawner.Get()) {
        list->SpawnRewards(prizes);
    }
}

}  // namespace features::collection::VovedaroWheel
