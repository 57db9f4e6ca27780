#include "core/data/ShopBonus.h"

#include "core/data/DataManager.h"

namespace core::data::Data {

std::chrono::seconds ShopBonus::NextBookIn() const {
    return NextBookDate.reading - DataManager::CurrentServerTime().reading;
}

std::shared_ptr<Game> ShopBonus::Game() const {
    auto* manager = DataManager::Running();
    if (TargetValue.empty() || !manager) {
        return nullptr;
    }
    return manager->Games().GetGame(TargetValue);
}

void ShopBonus::Set(const network::DailyShopBonusResponse::ShopBonusData& shopBonus) {
    if (!shopBonus.TargetValue.empty()) {
        TargetValue = shopBonus.TargetValue;
    }
    Slug = shopBonus.Slug;
    NextBookTime = shopBonus.NextBookTime;
    Amount = shopBonus.Amount;
    NextBookDate = DataManager::CurrentServerTime();
    NextBookDate.reading += std::chrono::seconds(shopBonus.NextBook);
}

}  // namespace core::data::Data
