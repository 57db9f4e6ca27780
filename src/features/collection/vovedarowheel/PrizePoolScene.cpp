#include "features/collection/vovedarowheel/PrizePoolScene.h"

#include "content/SceneSkeleton.h"
#include "core/config/Device.h"
#include "core/data/OfferManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarowheel/InventoryItem.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"

namespace features::collection::VovedaroWheel {

void PrizePoolScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(20);
    }
    using foundation::ExtensionMethods::GetValueAs;
    const auto type = GetValueAs<CreditType>(parameter, "type");
    const auto rarity = GetValueAs<Rarity>(parameter, "rarity");
    const auto* feature = Feature::Instance();
    const auto prizes = feature ? feature->GetPotentialRewards(type, rarity)
                                : std::vector<core::data::RewardHelper::Reward>{};
    const bool wide = core::app::Device::AspectRatio() >= 1.8;
    if (auto* corner = nameBlockCorner.Get()) {
        corner->SetActive(wide);
    }
    if (auto* centre = nameBlockCenter.Get()) {
        centre->SetActive(!wide);
    }
    for (auto* name : {name1.Get(), name2.Get()}) {
        if (name) {
            name->SetTranslationSlug(ItemNameSlug(type, rarity));
        }
    }
    auto* list = spawner.Get();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const auto& prize = prizes[i];
        _rows.push_back(
            core::l10n::CoreExtensionMethods::ToChipString(prize.Amount(), false, true, false) +
            " " + prize.Name());
        if (!list) {
            continue;
        }
        const int column = static_cast<int>(i % 5);
        const int row = static_cast<int>(i / 5);
        auto& cell = content::AddBox(*list, "Prize " + std::to_string(i), -320 + column * 160,
                                     60 - row * 170, 150, 160, {0.25, 0.15, 0.35, 1});
        content::AddRect(cell, "Icon", 0, 20, 100, 100)
            .AddComponent<foundation::SkinableImage>()
            .SetAddress(Feature::GetWheelRewardAddress(prize));
        auto& label = content::AddLabel(cell, "Amount", -50, 145, 18);
        platform::ui::EnsureRect(label.GetObject()).SetSizeDelta({145, 60});
        label.SetText(_rows.back());
    }
}

}  // namespace features::collection::VovedaroWheel
