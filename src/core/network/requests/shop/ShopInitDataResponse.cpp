#include "core/network/requests/shop/ShopInitDataResponse.h"

namespace core::network {

using Shop = ShopInitDataResponse;

void Shop::HighrollerShopData::PricePointData::Map(foundation::json::Mapper<PricePointData>& m) {
    m.Field("ShoppingCartId", &PricePointData::ShoppingCartId);
    m.Field("UniqueOfferId", &PricePointData::UniqueOfferId);
    m.Field("Position", &PricePointData::Position);
    m.Field("Price", &PricePointData::Price);
    m.Field("PriceWas", &PricePointData::PriceWas);
    m.Field("PriceBonus", &PricePointData::PriceBonus);
    m.Field("Currency", &PricePointData::Currency);
    m.Field("CurrencySymbol", &PricePointData::CurrencySymbol);
    m.Field("PriceMobile", &PricePointData::PriceMobile);
    m.Field("Primary", &PricePointData::Primary);
    m.Field("Secondaries", &PricePointData::Secondaries);
    m.Field("Multipliers", &PricePointData::Multipliers);
}

void Shop::HighrollerShopData::Map(foundation::json::Mapper<HighrollerShopData>& m) {
    m.Field("OfferName", &HighrollerShopData::OfferName);
    m.Field("TemplateSlug", &HighrollerShopData::TemplateSlug);
    m.Field("TemplateTheme", &HighrollerShopData::TemplateTheme);
    m.Field("AdditionalParams", &HighrollerShopData::AdditionalParams);
    m.Field("UniqueOfferSetId", &HighrollerShopData::UniqueOfferSetId);
    m.Field("PriceFormat", &HighrollerShopData::PriceFormat);
    m.Field("PricePoints", &HighrollerShopData::PricePoints);
}

const Shop::HighrollerShopData::PricePointData* Shop::PackData::Highroller() const {
    if (!HighrollerData || HighrollerData->PricePoints.empty()) {
        return nullptr;
    }
    return &HighrollerData->PricePoints.front();
}

std::optional<std::int32_t> Shop::PackData::FinalPriceTier() const {
    if (PriceTier) {
        return PriceTier;
    }
    if (const auto* highroller = Highroller()) {
        return highroller->PriceMobile;
    }
    return std::nullopt;
}

std::optional<std::string> Shop::PackData::FinalShoppingCardId() const {
    if (!ShoppingCartId.empty()) {
        return ShoppingCartId;
    }
    if (!CartId.empty()) {
        return CartId;
    }
    if (const auto* highroller = Highroller(); highroller && !highroller->ShoppingCartId.empty()) {
        return highroller->ShoppingCartId;
    }
    return std::nullopt;
}

void Shop::PackData::Map(foundation::json::Mapper<PackData>& m) {
    m.Field("ItemSlug", &PackData::ItemSlug);
    m.Field("PriceTier", &PackData::PriceTier).Key("priceMobile");
    m.Field("Price", &PackData::Price);
    m.Field("ShoppingCartId", &PackData::ShoppingCartId);
    m.Field("CartId", &PackData::CartId);
    m.Field("PriceFormat", &PackData::PriceFormat);
    m.Field("Currency", &PackData::Currency);
    m.Field("Title", &PackData::Title);
    m.Field("Type", &PackData::Type);
    m.Field("OriginalCurrency", &PackData::OriginalCurrency);
    m.Field("Amount", &PackData::Amount);
    m.Field("AmountText", &PackData::AmountText);
    m.Field("WasAmount", &PackData::WasAmount).Key("wasAmount");
    m.Field("ItemBonus", &PackData::ItemBonus);
    m.Field("Extras", &PackData::Extras);
    m.Field("HighrollerData", &PackData::HighrollerData).Key("data");
    m.Field("Ios", &PackData::Ios);
    m.Field("BgSlug", &PackData::BgSlug);
    m.Field("EventType", &PackData::EventType);
    m.Field("EventSubtype", &PackData::EventSubtype);
    m.Field("IconSlug", &PackData::IconSlug);
    m.Field("Order", &PackData::Order);
    m.Field("SubType", &PackData::SubType);
    m.Field("Theme", &PackData::Theme);
    m.Field("Size", &PackData::Size).Key("view");
    m.Field("IsOfferLayer", &PackData::IsOfferLayer);
    m.Field("IsHideSecondaries", &PackData::IsHideSecondaries);
    m.Field("IsAssetOnly", &PackData::IsAssetOnly);
    m.Field("HideAmount", &PackData::HideAmount);
    m.Field("HideWasAmount", &PackData::HideWasAmount);
    m.Field("IosAbsence", &PackData::IosAbsence);
    m.Field("BestOffer", &PackData::BestOffer);
    m.Field("MostPopular", &PackData::MostPopular);
    m.Field("IsNew", &PackData::IsNew);
    m.Field("Localized", &PackData::Localized);
    m.Field("Id", &PackData::Id);
    m.Field("UserFavItem", &PackData::UserFavItem);
    m.Field("Meta", &PackData::Meta);
    m.Field("Subscription", &PackData::Subscription);
}

void Shop::Map(foundation::json::Mapper<ShopInitDataResponse>& m) {
    m.Field("HotDeals", &Shop::HotDeals).Key("hotdeals");
    m.Field("Chips", &Shop::Chips);
    m.Field("Jokers", &Shop::Jokers);
    m.Field("Spins", &Shop::Spins);
    m.Field("ShopBonus", &Shop::ShopBonus);
    m.Field("EventShopItems", &Shop::EventShopItems);
    m.Field("PaymentBar", &Shop::PaymentBar);
    m.Field("Bonus", &Shop::Bonus);
}

}  // namespace core::network

namespace foundation::json {
namespace {

using Shop = core::network::ShopInitDataResponse;

// The members an extra has beside the reward record's own.
struct ExtraLabel {
    std::string Title;
    std::string IconUrl;
    static void Map(Mapper<ExtraLabel>& m) {
        m.Field("Title", &ExtraLabel::Title);
        m.Field("IconUrl", &ExtraLabel::IconUrl).Key("icon");
    }
};

// The members a spins package has beside the package's own; its "meta" names the game.
struct SpinsPart {
    std::int32_t NextBook = 0;
    std::int64_t NextBookTime = 0;
    std::string TargetValue;
    std::optional<Shop::SpinsMetaData> Meta;
    static void Map(Mapper<SpinsPart>& m) {
        m.Field("NextBook", &SpinsPart::NextBook);
        m.Field("NextBookTime", &SpinsPart::NextBookTime);
        m.Field("TargetValue", &SpinsPart::TargetValue);
        m.Field("Meta", &SpinsPart::Meta);
    }
};

}  // namespace

Shop::ShopPackExtra Codec<Shop::ShopPackExtra>::Read(const Value& v, ReadContext& c) {
    Shop::ShopPackExtra extra;
    ReadInto(v, static_cast<core::data::SerializedReward&>(extra), c);
    ExtraLabel label;
    ReadInto(v, label, c);
    extra.Title = std::move(label.Title);
    extra.IconUrl = std::move(label.IconUrl);
    return extra;
}

Value Codec<Shop::ShopPackExtra>::Write(const Shop::ShopPackExtra& extra) {
    Value object = Codec<core::data::SerializedReward>::Write(extra);
    object.Set("Title", Value(extra.Title));
    object.Set("icon", Value(extra.IconUrl));
    return object;
}

Shop::SpinsPack Codec<Shop::SpinsPack>::Read(const Value& v, ReadContext& c) {
    Shop::SpinsPack pack;
    ReadInto(v, static_cast<Shop::PackData&>(pack), c);
    SpinsPart part;
    ReadInto(v, part, c);
    pack.NextBook = part.NextBook;
    pack.NextBookTime = part.NextBookTime;
    pack.TargetValue = std::move(part.TargetValue);
    pack.SpinsMeta = std::move(part.Meta);
    return pack;
}

Value Codec<Shop::SpinsPack>::Write(const Shop::SpinsPack& pack) {
    Value object = Codec<Shop::PackData>::Write(pack);
    object.Set("NextBook", Value(pack.NextBook));
    object.Set("NextBookTime", Value(pack.NextBookTime));
    object.Set("TargetValue", Value(pack.TargetValue));
    if (pack.SpinsMeta) {
        object.Set("Meta", Codec<Shop::SpinsMetaData>::Write(*pack.SpinsMeta));
    }
    return object;
}

}  // namespace foundation::json

namespace core::network {

void ShopInitDataResponse::SubscriptionMetaData::Map(
    foundation::json::Mapper<SubscriptionMetaData>& m) {
    m.Field("Total", &SubscriptionMetaData::Total);
    m.Field("PerDay", &SubscriptionMetaData::PerDay);
}

void ShopInitDataResponse::SubscriptionData::Map(foundation::json::Mapper<SubscriptionData>& m) {
    m.Field("PayIntervalUnit", &SubscriptionData::PayIntervalUnit);
    m.Field("PayIntervalAmount", &SubscriptionData::PayIntervalAmount);
    m.Field("BookIntervalUnit", &SubscriptionData::BookIntervalUnit);
    m.Field("BookIntervalAmount", &SubscriptionData::BookIntervalAmount);
    m.Field("Type", &SubscriptionData::Type);
}

void ShopInitDataResponse::HighrollerShopData::Params::Map(foundation::json::Mapper<Params>& m) {
    m.Field("AddMobileDelay", &Params::AddMobileDelay);
    m.Field("Type", &Params::Type);
}

void ShopInitDataResponse::HighrollerShopData::PrimaryData::Map(
    foundation::json::Mapper<PrimaryData>& m) {
    m.Field("Type", &PrimaryData::Type);
    m.Field("Amount", &PrimaryData::Amount);
    m.Field("AmountWas", &PrimaryData::AmountWas);
}

void ShopInitDataResponse::HighrollerShopData::MultipliersData::Map(
    foundation::json::Mapper<MultipliersData>& m) {
    m.Field("Total", &MultipliersData::Total);
    m.Field("Shop", &MultipliersData::Shop);
    m.Field("Loyalty", &MultipliersData::Loyalty);
    m.Field("Sale", &MultipliersData::Sale);
    m.Field("Expire", &MultipliersData::Expire);
}

void ShopInitDataResponse::SpinsMetaData::Map(foundation::json::Mapper<SpinsMetaData>& m) {
    m.Field("BetAmount", &SpinsMetaData::BetAmount);
    m.Field("BetAmountWas", &SpinsMetaData::BetAmountWas);
    m.Field("TargetType", &SpinsMetaData::TargetType);
    m.Field("TargetValue", &SpinsMetaData::TargetValue);
    m.Field("TargetTitle", &SpinsMetaData::TargetTitle);
}

void ShopInitDataResponse::EventShopItem::Map(foundation::json::Mapper<EventShopItem>& m) {
    m.Field("Slug", &EventShopItem::Slug);
    m.Field("ShoppingCardId", &EventShopItem::ShoppingCardId);
    m.Field("Extras", &EventShopItem::Extras);
}

void ShopInitDataResponse::ShopBonusData::Map(foundation::json::Mapper<ShopBonusData>& m) {
    m.Field("NextBook", &ShopBonusData::NextBook);
    m.Field("Amount", &ShopBonusData::Amount);
}

}  // namespace core::network
