/*
 * Binds the chest response's JSON fields to its structs and finds the chest within it. The Map
 * functions nest: the response holds the treasure hunt data and a user, both of which can lead to
 * a chest that in turn holds its tasks and their options. Two accessors hide which of these levels
 * are absent.
 */
#include "features/collection/vovedarochest/ChestResponse.h"

namespace features::collection::VovedaroChest {

void ChestResponse::Options::Map(foundation::json::Mapper<Options>& m) {
    m.Field("Amount", &Options::Amount);
    m.Field("SingleWin", &Options::SingleWin);
    m.Field("GameSlug", &Options::GameSlug);
    // The key is spelled out here because it starts in lower case, unlike the field name.
    m.Field("MinBet", &Options::MinBet).Key("minBet");
    m.Field("Type", &Options::Type);
    m.Field("SymbolName", &Options::SymbolName);
}

// The name and the member pointer are separate arguments, so a renamed member must keep its string
// or the field is no longer found in the JSON.
void ChestResponse::Task::Map(foundation::json::Mapper<Task>& m) {
    m.Field("Id", &Task::Id);
    m.Field("Type", &Task::Type);
    m.Field("Progress", &Task::Progress);
    m.Field("State", &Task::State);
    m.Field("IsGoldenSlotUsable", &Task::IsGoldenSlotUsable);
    m.Field("Options", &Task::Options);
}

void ChestResponse::Chest::Map(foundation::json::Mapper<Chest>& m) {
    m.Field("Id", &Chest::Id);
    m.Field("Progress", &Chest::Progress);
    m.Field("State", &Chest::State);
    m.Field("IsUpgraded", &Chest::IsUpgraded);
    m.Field("LockedUntil", &Chest::LockedUntil);
    m.Field("CanChangeTaskAfter", &Chest::CanChangeTaskAfter);
    m.Field("Tasks", &Chest::Tasks);
}

void ChestResponse::UserObj::Map(foundation::json::Mapper<UserObj>& m) {
    m.Field("Chest", &UserObj::Chest);
}

void ChestResponse::ChestSequence::Map(foundation::json::Mapper<ChestSequence>& m) {
    m.Field("Finished", &ChestSequence::Finished);
    m.Field("Step", &ChestSequence::Step);
}

void ChestResponse::JokerPrices::Map(foundation::json::Mapper<JokerPrices>& m) {
    m.Field("TaskReroll", &JokerPrices::TaskReroll);
    m.Field("ChestClaim", &JokerPrices::ChestClaim);
}

void ChestResponse::UpgradePrice::Map(foundation::json::Mapper<UpgradePrice>& m) {
    m.Field("Price", &UpgradePrice::Price);
    m.Field("CurrencySymbol", &UpgradePrice::CurrencySymbol);
    m.Field("Currency", &UpgradePrice::Currency);
    m.Field("PriceFormat", &UpgradePrice::PriceFormat);
    m.Field("WasPrice", &UpgradePrice::WasPrice);
    m.Field("PriceCents", &UpgradePrice::PriceCents);
}

void ChestResponse::UpgradeData::Map(foundation::json::Mapper<UpgradeData>& m) {
    m.Field("Price", &UpgradeData::Price);
    m.Field("ShopItem", &UpgradeData::ShopItem);
}

// This is the inner level of the response: its User is a separate one from the User next to
// TreasureHunt in the outer object.
void ChestResponse::TreasureHuntData::Map(foundation::json::Mapper<TreasureHuntData>& m) {
    m.Field("User", &TreasureHuntData::User);
    m.Field("ChestSequence", &TreasureHuntData::ChestSequence);
    m.Field("JokerPrices", &TreasureHuntData::JokerPrices);
    m.Field("Rewards", &TreasureHuntData::Rewards);
    m.Field("RealMoneyUpgrade", &TreasureHuntData::RealMoneyUpgrade);
}

// Checks from the outside in, as each level can be read only if the one before it is present. The
// pointer leads into this response, so it must not be used after the response is destroyed or its
// fields are replaced.
const ChestResponse::Chest* ChestResponse::TreasureHuntChest() const {
    if (!TreasureHunt || !TreasureHunt->User || !TreasureHunt->User->Chest) {
        return nullptr;
    }
    return &*TreasureHunt->User->Chest;
}

// Looks only at the outer User and does not fall back to the treasure hunt's chest; a caller that
// accepts either has to ask both. The same lifetime rule applies to the pointer.
const ChestResponse::Chest* ChestResponse::TopLevelChest() const {
    return User && User->Chest ? &*User->Chest : nullptr;
}

// Both parts are optional to the accessors above, so a response carrying just one of them can
// still yield its chest.
void ChestResponse::Map(foundation::json::Mapper<ChestResponse>& m) {
    m.Field("TreasureHunt", &ChestResponse::TreasureHunt);
    m.Field("User", &ChestResponse::User);
}

}  // namespace features::collection::VovedaroChest
