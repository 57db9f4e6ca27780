/*
 * Binds the members of the high-roller records to their JSON keys and reads the offer type from
 * either of its two forms. Each Map hands its record's members to the mapper, and nested records
 * such as the gift inside a collect answer bring their own Map. The offer type goes through its
 * codec, which turns anything unfamiliar into Unknown instead of failing the read.
 */
#include "features/competitions/highroller/HighrollerData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace features::competitions::Highroller {

void HighrollerNativeOfferResponse::Map(
    foundation::json::Mapper<HighrollerNativeOfferResponse>& m) {
    m.Field("Data", &HighrollerNativeOfferResponse::Data);
    m.Field("Type", &HighrollerNativeOfferResponse::Type);
    m.Field("OfferSlug", &HighrollerNativeOfferResponse::OfferSlug);
    m.Field("Enabled", &HighrollerNativeOfferResponse::Enabled);
}

}  // namespace features::competitions::Highroller

namespace foundation::json {

namespace {

// The four-iterator form of std::equal also compares lengths, so "Chip" does not match "Chips".
// The casts are needed because std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

using OfferType = features::competitions::Highroller::HighrollerNativeOfferResponse::OfferType;

OfferType Codec<OfferType>::Read(const Value& v, ReadContext& /*c*/) {
    // The position in this table is cast straight to the enum, so the order must follow the enum's
    // values: "LOYALTY-POINTS" matches index 2 and gives LoyaltyPoints. The table's size also
    // bounds the numeric form, so 5 gives LimitedOffer while 6 and -1 give Unknown.
    static constexpr std::array<std::string_view, 6> Names = {
        "Chips", "Joker", "loyalty-points", "FreeSpins", "booster-pack", "limited-offer"};
    if (v.GetType() == Value::Type::Integer) {
        const auto number = v.AsInt64();
        return number >= 0 && number < static_cast<std::int64_t>(Names.size())
                   ? static_cast<OfferType>(number)
                   : OfferType::Unknown;
    }
    if (v.IsString()) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (SameIgnoringCase(v.AsString(), Names[i])) {
                return static_cast<OfferType>(i);
            }
        }
    }
    return OfferType::Unknown;
}

}  // namespace foundation::json

namespace features::competitions::Highroller {

void GiftInfo::Map(foundation::json::Mapper<GiftInfo>& m) {
    m.Field("GiftId", &GiftInfo::GiftId);
    m.Field("collectableAt", &GiftInfo::collectableAt);
}

void GetGiftsResponse::Map(foundation::json::Mapper<GetGiftsResponse>& m) {
    m.Field("Data", &GetGiftsResponse::Data);
}

void CollectGiftResponse::DataClass::Map(foundation::json::Mapper<DataClass>& m) {
    m.Field("Gift", &DataClass::Gift);
    m.Field("Reward", &DataClass::Reward).Key("reward");
}

void CollectGiftResponse::Map(foundation::json::Mapper<CollectGiftResponse>& m) {
    m.Field("Data", &CollectGiftResponse::Data);
}

void GetOffersResponse::Map(foundation::json::Mapper<GetOffersResponse>& m) {
    m.Field("Data", &GetOffersResponse::Data);
}

}  // namespace features::competitions::Highroller
