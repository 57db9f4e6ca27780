/*
 * Copies a bonus answer into this object and turns its relative wait into a point in server time.
 */
#include "core/network/ShopBonus.h"

#include "core/data/DataManager.h"

namespace core::network {

// Negative once server time has passed NextBookDate; nothing clamps it.
std::chrono::seconds ShopBonus::NextBookIn() const {
    return NextBookDate.reading - data::DataManager::CurrentServerTime().reading;
}

void ShopBonus::Set(const DailyShopBonusResponse::ShopBonusData& shopBonus) {
    // An empty target keeps the previous one.
    if (!shopBonus.TargetValue.empty()) {
        TargetValue = shopBonus.TargetValue;
    }
    Slug = shopBonus.Slug;
    NextBookTime = shopBonus.NextBookTime;
    Amount = shopBonus.Amount;
    // A NextBook of 60 becomes server time now plus 60 seconds.
    NextBookDate = data::DataManager::CurrentServerTime();
    NextBookDate.reading += std::chrono::seconds(shopBonus.NextBook);
}

}  // namespace core::network
