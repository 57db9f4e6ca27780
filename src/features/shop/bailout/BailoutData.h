#pragma once
// The bail-out as the backend pushes it on "suite_user_bailout2" (namespace
// features::shop::Bailout): the step (1 to 3) that picks the layout, the free chips, and the
// paid offer that only the step-3 layout shows. Read by the JSON mapping without regard to
// case; unknown keys are ignored, missing ones keep their defaults.
//
//   auto data = foundation::json::Read<DataResponse>(payload, "suite_user_bailout2");
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::Bailout {

namespace Network {

struct Primary {
    std::string Type;
    std::int64_t Amount = 0;
    std::int64_t AmountWas = 0;

    static void Map(foundation::json::Mapper<Primary>& m);
};

struct Multipliers {
    foundation::json::Value Total;
    std::int32_t Shop = 0;
    foundation::json::Value Loyalty;
    foundation::json::Value Sale;
    foundation::json::Value Expire;

    static void Map(foundation::json::Mapper<Multipliers>& m);
};

// One additional good: a reward record with a few members of its own.
struct Secondary : core::data::SerializedReward {
    std::string RawSubType;
    foundation::json::Value Source;
    std::optional<std::int32_t> XpBoosterType;
};

struct PricePoint {
    std::string ShoppingCartId;
    std::string UniqueOfferId;
    std::int32_t Position = 0;
    double Price = 0;
    std::string Currency;
    std::string CurrencySymbol;
    std::int32_t PriceMobile = 0;
    Network::Primary Primary;
    std::vector<Secondary> Secondaries;
    Network::Multipliers Multipliers;

    static void Map(foundation::json::Mapper<PricePoint>& m);
};

}  // namespace Network

struct AdditionalParams {
    bool AddMobileDelay = false;
    std::string Type;

    static void Map(foundation::json::Mapper<AdditionalParams>& m);
};

struct OfferData {
    std::string OfferName;
    foundation::json::Value TemplateSlug;
    foundation::json::Value TemplateTheme;
    Bailout::AdditionalParams AdditionalParams;
    std::string UniqueOfferSetId;
    std::string PriceFormat;
    std::vector<Network::PricePoint> PricePoints;

    static void Map(foundation::json::Mapper<OfferData>& m);
};

struct DataResponse {
    std::int32_t Step = 0;
    std::int64_t Chips = 0;
    std::optional<OfferData> Offer;

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

}  // namespace features::shop::Bailout

namespace foundation::json {

template <>
struct Codec<features::shop::Bailout::Network::Secondary> {
    static features::shop::Bailout::Network::Secondary Read(const Value& v, ReadContext& c);
    static Value Write(const features::shop::Bailout::Network::Secondary& data);
};

}  // namespace foundation::json
