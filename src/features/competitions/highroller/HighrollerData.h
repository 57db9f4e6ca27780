#pragma once
// The records of the high-roller calls (namespace features::competitions::Highroller): the
// periodic gift, the exclusive offers with their slot in the offer selection, and the answers
// of "highroller/gifts", "highroller/collect" and "highroller/offers".
//
//   {"Data": {"giftId": 7, "collectableAt": 1700000060}}                      // gifts
//   {"Data": {"Gift": {...}, "reward": {"type": "chips", "amount": "5000"}}}  // collect
//   {"Data": [{"Data": {...}, "Type": "loyalty-points", "Enabled": true}]}    // offers
//
// Keys are matched without regard to case. An offer type is its text ("Chips", "Joker",
// "loyalty-points", "FreeSpins", "booster-pack", "limited-offer") or its number 0 to 5;
// anything else reads as Unknown, which the offer selection skips with its error line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::competitions::Highroller {

struct GiftInfo {
    std::int32_t GiftId = 0;
    std::int32_t collectableAt = 0;  // Unix seconds

    static void Map(foundation::json::Mapper<GiftInfo>& m);
};

struct HighrollerNativeOfferResponse {
    enum class OfferType {
        Chips = 0,
        Joker = 1,
        LoyaltyPoints = 2,
        FreeSpins = 3,
        BoosterPack = 4,
        LimitedOffer = 5,
        Unknown = -1,
    };

    shop::NativeOffers::NativeOfferResponse Data;
    OfferType Type = OfferType::Unknown;
    std::string OfferSlug;
    bool Enabled = false;

    static void Map(foundation::json::Mapper<HighrollerNativeOfferResponse>& m);
};

struct GetGiftsResponse : core::network::BaseResponse {
    std::optional<GiftInfo> Data;
    static void Map(foundation::json::Mapper<GetGiftsResponse>& m);
};

struct CollectGiftResponse : core::network::BaseResponse {
    struct DataClass {
        std::optional<GiftInfo> Gift;
        std::optional<core::data::SerializedReward> Reward;
        static void Map(foundation::json::Mapper<DataClass>& m);
    };
    std::optional<DataClass> Data;
    static void Map(foundation::json::Mapper<CollectGiftResponse>& m);
};

struct GetOffersResponse : core::network::BaseResponse {
    std::optional<std::vector<HighrollerNativeOfferResponse>> Data;
    static void Map(foundation::json::Mapper<GetOffersResponse>& m);
};

}  // namespace features::competitions::Highroller

namespace foundation::json {

template <>
struct Codec<features::competitions::Highroller::HighrollerNativeOfferResponse::OfferType> {
    using Type = features::competitions::Highroller::HighrollerNativeOfferResponse::OfferType;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(Type v) { return Value(static_cast<std::int64_t>(v)); }
};

}  // namespace foundation::json
