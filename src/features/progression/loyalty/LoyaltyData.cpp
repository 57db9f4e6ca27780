/*
 * Describes to the JSON mapper how each loyalty record is read, and turns the read layers into the
 * forms the client holds. Every field goes through Quiet, which gives it an optional wire key and
 * silences its reading error. The two records that describe a tier share helper templates for
 * their common fields. After reading, ToOffer and ToGift copy what the client needs and convert
 * the goods through ToRewards.
 */
#include "features/progression/loyalty/LoyaltyData.h"

#include "foundation/extensions/Text.h"

namespace features::progression::Loyalty {

namespace {

// field may be a member of a base of T.
template <class T, class M, class Owner>
void Quiet(foundation::json::Mapper<T>& m, std::string name, M Owner::*field,
           std::string key = {}) {
    // For an inherited field, &R::Name has the type of a pointer to a member of LoyaltyTierPerks,
    // so Owner is deduced as that base and not as T. The cast turns it into a pointer to a member
    // of T, which a mapper of T takes.
    auto member = m.Field(std::move(name), static_cast<M T::*>(field));
    if (!key.empty()) {
        member.Key(std::move(key));
    }
    member.SuppressErrorLogging();
}

// Name, Points, the hourly bonus (each record names it its own way), the purchase and the
// points bonus.
template <class R, class M>
void MapTierHead(foundation::json::Mapper<R>& m, std::string hourlyName, M R::*hourly) {
    // The hourly field is passed in because the two records name it differently; both read it from
    // the one key "bonus_level_hourly_dlb".
    Quiet(m, "Name", &R::Name);
    Quiet(m, "Points", &R::Points);
    Quiet(m, std::move(hourlyName), hourly, "bonus_level_hourly_dlb");
    Quiet(m, "BonusPurchase", &R::BonusPurchase, "bonus_purchase");
    Quiet(m, "BonusLoyaltyPoints", &R::BonusLoyaltyPoints, "bonus_loyalty_points");
}

// The flags from SpecialSlots to StatusDrop, then StatusDropThreshold.
template <class R>
void MapTierFlags(foundation::json::Mapper<R>& m) {
    Quiet(m, "SpecialSlots", &R::SpecialSlots, "special_slots");
    Quiet(m, "SpecialRudevavs", &R::SpecialRudevavs, "special_rudevavs");
    Quiet(m, "PhoneService", &R::PhoneService, "phone_service");
    Quiet(m, "MonthlySurprise", &R::MonthlySurprise, "monthly_surprise");
    Quiet(m, "StatusDrop", &R::StatusDrop, "status_drop");
    // Not a member of the shared base, since it is a float in one record and an integer in the
    // other. Naming it through R picks the right one for each.
    Quiet(m, "StatusDropThreshold", &R::StatusDropThreshold, "status_drop_threshold");
}

}  // namespace

void LoyaltyResponseData::Map(foundation::json::Mapper<LoyaltyResponseData>& m) {
    using R = LoyaltyResponseData;
    MapTierHead(m, "BonusLevelHourlyDlb", &R::BonusLevelHourlyDlb);
    MapTierFlags(m);
    Quiet(m, "SpecialShopItem", &R::SpecialShopItem, "special_shop_item");
    Quiet(m, "CurrentPoints", &R::CurrentPoints);
    Quiet(m, "MonthlyPoints", &R::MonthlyPoints, "monthlyPoints");
    Quiet(m, "Level", &R::Level);
    Quiet(m, "MonthlyGoalReached", &R::MonthlyGoalReached);
    Quiet(m, "MonthlyGoalPoints", &R::MonthlyGoalPoints, "monthlyGoalPoints");
    Quiet(m, "MonthlyGoalPosition", &R::MonthlyGoalPosition);
    Quiet(m, "MonthlyGoalShow", &R::MonthlyGoalShow, "monthlyGoalShow");
}

void LoyaltyLevelDetails::Map(foundation::json::Mapper<LoyaltyLevelDetails>& m) {
    using R = LoyaltyLevelDetails;
    MapTierHead(m, "BonusLevelHourly", &R::BonusLevelHourly);
    // Read to keep the record whole; the client's own table, MyRudevavBenefits, takes its place.
    Quiet(m, "BonusPersonalRudevav", &R::BonusPersonalRudevav, "bonus_personal_rudevav");
    MapTierFlags(m);
}

void LoyaltyOfferResponseData::Map(foundation::json::Mapper<LoyaltyOfferResponseData>& m) {
    using R = LoyaltyOfferResponseData;
    Quiet(m, "Slug", &R::Slug);
    Quiet(m, "Price", &R::Price);
    Quiet(m, "Currency", &R::Currency);
    Quiet(m, "PriceFormat", &R::PriceFormat);
    Quiet(m, "Goods", &R::Goods);
}

void LoyaltyLayerResponseData::Map(foundation::json::Mapper<LoyaltyLayerResponseData>& m) {
    // Only the type is read here, which is enough to tell a gift layer from an offer layer before
    // its data is read in the matching form.
    Quiet(m, "Type", &LoyaltyLayerResponseData::Type);
}

void LoyaltyGiftResponseData::DetailClass::Map(foundation::json::Mapper<DetailClass>& m) {
    Quiet(m, "Items", &DetailClass::Items);
}

void LoyaltyGiftResponseData::DataClass::Map(foundation::json::Mapper<DataClass>& m) {
    Quiet(m, "Level", &DataClass::Level);
    Quiet(m, "Subtype", &DataClass::Subtype);
    Quiet(m, "CollectedPoints", &DataClass::CollectedPoints);
    Quiet(m, "Countdown", &DataClass::Countdown);
    // A nested record has a Map of its own, so quieting this field does not replace quieting the
    // fields inside it.
    Quiet(m, "Details", &DataClass::Details);
}

void LoyaltyGiftResponseData::Map(foundation::json::Mapper<LoyaltyGiftResponseData>& m) {
    Quiet(m, "Type", &LoyaltyGiftResponseData::Type);
    Quiet(m, "Data", &LoyaltyGiftResponseData::Data);
}

void LoyaltyLayersOfferResponseData::DataClass::Map(foundation::json::Mapper<DataClass>& m) {
    Quiet(m, "Slug", &DataClass::Slug);
    Quiet(m, "MissingPoints", &DataClass::MissingPoints);
    Quiet(m, "CollectedPoints", &DataClass::CollectedPoints);
    Quiet(m, "CurrentLevel", &DataClass::CurrentLevel);
    Quiet(m, "NewLevel", &DataClass::NewLevel);
    Quiet(m, "Goods", &DataClass::Goods);
}

void LoyaltyLayersOfferResponseData::Map(
    foundation::json::Mapper<LoyaltyLayersOfferResponseData>& m) {
    Quiet(m, "Type", &LoyaltyLayersOfferResponseData::Type);
    Quiet(m, "Data", &LoyaltyLayersOfferResponseData::Data);
}

OfferType OfferTypeOf(const std::string& layerType) {
    // The comparison is exact and minds case: "Level-Dropped" would give Default.
    if (layerType == "level-dropped") {
        return OfferType::StateDown;
    }
    if (layerType == "regulation-drop") {
        return OfferType::HoldState;
    }
    if (layerType == "regulation-offer") {
        return OfferType::LastChance;
    }
    return OfferType::Default;
}

std::vector<Reward> ToRewards(const std::vector<SerializedReward>& goods) {
    // Gives one reward for each good in the same order; no goods give an empty list.
    std::vector<Reward> rewards;
    rewards.reserve(goods.size());
    for (const auto& good : goods) {
        rewards.push_back(core::data::RewardHelper::ToReward(good));
    }
    return rewards;
}

LoyaltyOffer ToOffer(const LoyaltyLayersOfferResponseData& layer) {
    LoyaltyOffer offer;
    offer.OfferType = OfferTypeOf(layer.Type);
    offer.OfferSlug = layer.Data.Slug;
    // The slug serves twice, kept as text above and read as a number here, so a slug "5" gives
    // price tier 5.
    offer.PriceTier = foundation::ExtensionMethods::ToInt(layer.Data.Slug);
    // Sets the optional even when there are no goods. The result then counts as an offer with an
    // empty list, not as no offer.
    offer.Rewards = ToRewards(layer.Data.Goods);
    offer.MissingPoints = layer.Data.MissingPoints;
    offer.CurrentLevel = layer.Data.CurrentLevel;
    offer.CollectedPoints = layer.Data.CollectedPoints;
    offer.NewLevel = layer.Data.NewLevel;
    return offer;
}

MonthlyGift ToGift(const LoyaltyGiftResponseData& layer) {
    // Only the items are carried over; the layer's level, subtype, points and countdown are
    // dropped.
    return MonthlyGift{ToRewards(layer.Data.Details.Items)};
}

}  // namespace features::progression::Loyalty
