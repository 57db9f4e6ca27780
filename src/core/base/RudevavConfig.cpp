/*
 * Maps a rudevav and its nested joker, jumbo and amount records to JSON. The joker and jumbo
 * records derive from the same spin state and map it through the inherited MapExtraData, so a
 * change there affects both.
 */
#include "core/base/RudevavConfig.h"

namespace core::network {

void RudevavConfig::JokerDataConfig::Map(foundation::json::Mapper<JokerDataConfig>& m) {
    m.Field("Spins", &JokerDataConfig::Spins);
    m.Field("Cost", &JokerDataConfig::Cost);
}

void RudevavConfig::JokerData::Map(foundation::json::Mapper<JokerData>& m) {
    // The template deduces JokerData from the mapper and casts the base's member pointers to it.
    // The spin fields therefore sit in the same JSON object as "config", not in a nested one.
    MapExtraData(m);
    m.Field("Config", &JokerData::Config);
}

void RudevavConfig::ShopItem::Map(foundation::json::Mapper<ShopItem>& m) {
    m.Field("Slug", &ShopItem::Slug);
    m.Field("Price", &ShopItem::Price);
    m.Field("PriceFormat", &ShopItem::PriceFormat);
    m.Field("Currency", &ShopItem::Currency);
    m.Field("CurrencyIso", &ShopItem::CurrencyIso);
    m.Field("MobileUsdPrice", &ShopItem::MobileUsdPrice);
}

void RudevavConfig::JumboConfig::Map(foundation::json::Mapper<JumboConfig>& m) {
    m.Field("Spins", &JumboConfig::Spins);
    // Optional, so that an absent shop item can be told from one whose fields are all at their
    // defaults.
    m.Field("ShopItem", &JumboConfig::ShopItem);
}

void RudevavConfig::JumboData::Map(foundation::json::Mapper<JumboData>& m) {
    MapExtraData(m);
    // Unlike the joker's config, this one is optional; code that reads it must check that it is
    // present first.
    m.Field("Config", &JumboData::Config);
}

void RudevavConfig::AmountDataConfig::Map(foundation::json::Mapper<AmountDataConfig>& m) {
    m.Field("Type", &AmountDataConfig::Type);
    m.Field("Unit", &AmountDataConfig::Unit);
    m.Field("Amount", &AmountDataConfig::Amount);
}

void RudevavConfig::Map(foundation::json::Mapper<RudevavConfig>& m) {
    m.Field("Active", &RudevavConfig::Active);
    m.Field("Currency", &RudevavConfig::Currency);
    m.Field("Style", &RudevavConfig::Style);
    m.Field("Slug", &RudevavConfig::Slug);
    m.Field("Type", &RudevavConfig::Type);
    m.Field("Amount", &RudevavConfig::Amount);
    m.Field("MinBetAmount", &RudevavConfig::MinBetAmount);
    m.Field("MinUserLevel", &RudevavConfig::MinUserLevel);
    m.Field("LobbyIncrement", &RudevavConfig::LobbyIncrement);
    m.Field("Game", &RudevavConfig::Game);
    m.Field("Progress", &RudevavConfig::Progress);
    // These last three members are optional records, each with its own Map; an empty one means
    // that the rudevav carries no such data.
    m.Field("Joker", &RudevavConfig::Joker);
    m.Field("Jumbo", &RudevavConfig::Jumbo);
    m.Field("AmountData", &RudevavConfig::AmountData);
}

}  // namespace core::network
