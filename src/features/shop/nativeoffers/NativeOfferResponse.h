#pragma once
// The native offer as the backend sends it on "suite_user_offer" (namespace
// features::shop::NativeOffers). Read by the JSON mapping without regard to case; unknown keys
// ("additionalParams") are ignored and missing ones keep their defaults.
//
//   auto offer = foundation::json::Read<NativeOfferResponse>(payload, "suite_user_offer");
//   if (offer.PricePoints && offer.PricePoints->front().Multipliers.HasExpire()) ...
//
// Multipliers. The five bonus values are any JSON scalar, read through their text, so 230 and
// "230" mean the same; a value that is no whole number throws std::invalid_argument where it
// is read (SaleValue ...), not while the offer is mapped.
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::NativeOffers {

struct MultipliersOfferData {
    foundation::json::Value SaleObj;
    foundation::json::Value ExpireObj;
    foundation::json::Value ShopObj;
    foundation::json::Value LoyaltyObj;
    std::optional<std::int32_t> TotalOBj;

    bool HasSale() const { return !SaleObj.IsNull(); }
    bool HasShop() const { return !ShopObj.IsNull(); }
    bool HasLoyalty() const { return !LoyaltyObj.IsNull(); }
    bool HasExpire() const { return !ExpireObj.IsNull(); }
    std::int32_t SaleValue() const;
    std::int32_t ShopValue() const;
    std::int32_t LoyaltyValue() const;
    std::int64_t ExpireValue() const;
    std::int32_t Total() const { return TotalOBj.value_or(0); }

    static void Map(foundation::json::Mapper<MultipliersOfferData>& m);
};

// The main good: a reward record with its former amount.
struct PrimaryOfferData : core::data::SerializedReward {
    std::optional<std::int64_t> AmountWas;
};

// One additional good of a package.
struct OfferGoodsData : core::data::SerializedReward {};

struct SecondariesHidden {
    std::string Type;
    std::string Data;

    static void Map(foundation::json::Mapper<SecondariesHidden>& m);
};

struct PricePointData {
    MultipliersOfferData Multipliers;
    std::vector<OfferGoodsData> Secondaries;
    std::optional<std::vector<NativeOffers::SecondariesHidden>> SecondariesHidden;
    std::optional<PrimaryOfferData> Primary;
    std::string ShoppingCartId;
    std::string UniqueOfferId;
    std::string CurrencySymbol;
    std::string Currency;
    std::optional<double> PriceWas;
    std::optional<double> Price;
    std::int32_t PriceMobile = 0;
    std::optional<std::int32_t> WasPriceMobile;
    std::int32_t Position = 0;
    std::optional<std::int64_t> HighestPayout;
    bool ShowPriceWas = false;
    std::string Theme;

    static void Map(foundation::json::Mapper<PricePointData>& m);
};

struct NativeOfferResponse {
    std::optional<std::vector<PricePointData>> PricePoints;
    std::string OfferName;
    std::string UniqueOfferSetId;
    std::string PriceFormat;
    std::string TemplateTheme;
    std::string TemplateSlug;

    static void Map(foundation::json::Mapper<NativeOfferResponse>& m);
};

// The display amount of a primary good (0 without one).
std::int64_t PrimaryAmount(const PricePointData& pricePoint);

}  // namespace features::shop::NativeOffers

namespace foundation::json {

// A reward record and its added members are one JSON object.
template <>
struct Codec<features::shop::NativeOffers::PrimaryOfferData> {
    static features::shop::NativeOffers::PrimaryOfferData Read(const Value& v, ReadContext& c);
    static Value Write(const features::shop::NativeOffers::PrimaryOfferData& data);
};

template <>
struct Codec<features::shop::NativeOffers::OfferGoodsData> {
    static features::shop::NativeOffers::OfferGoodsData Read(const Value& v, ReadContext& c);
    static Value Write(const features::shop::NativeOffers::OfferGoodsData& data);
};
}  // namespace foundation::json
