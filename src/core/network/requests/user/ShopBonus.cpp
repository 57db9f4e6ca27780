#include "core/network/requests/user/ShopBonus.h"

#include "core/data/DataManager.h"

namespace core::network {

std::chrono::seconds ShopBonus::NextBookIn() const {
    return NextBookDate.reading - data::DataManager::CurrentServerTime().reading;
}

std::shared_ptr<data::Data::Game> ShopBonus::Game() const {
    auto* manager = data::DataManager::Running();
    if (TargetValue.empty() || !manager) {
        return nullptr;
    }
    return manager->Games().GetGame(TargetValue);
}

void ShopBonus::Set(const DailyShopBonusResponse::ShopBonusData& shopBonus) {
    if (!shopBonus.TargetValue.empty()) {
        TargetValue = shopBonus.TargetValue;
    }
    Slug = shopBonus.Slug;
    NextBookTime = shopBonus.NextBookTime;
    Amount = shopBonus.Amount;
    NextBookDate = data::DataManager::CurrentServerTime();
    NextBookDate.reading += std::chrono::seconds(shopBonus.NextBook);
}

}  // namespace core::network
