/*
 * Maps the native offer response between JSON and its structs, and converts the loosely typed
 * bonus values on demand. The Map functions tie members to JSON fields, while the codecs further
 * down handle the two structs built on SerializedReward. Bonus and expiry values stay raw JSON
 * until a getter such as SaleValue parses them, so a malformed one throws there and not in the
 * mapping.
 */
#include "features/shop/nativeoffers/NativeOfferResponse.h"

#include <charconv>
#include <stdexcept>

#include "core/data/RewardHelper.h"

namespace features::shop::NativeOffers {

namespace {

// The scalar's text as a whole number; 0 when absent.
template <class N>
N WholeNumber(const foundation::json::Value& value) {
    if (value.IsNull()) {
        return 0;
    }
    // Going through text lets a number and a string holding the same digits give the same result.
    const std::string text = value.ToText();
    N number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both checks are needed: the error code catches text without leading digits and values too
    // large for N, the end pointer catches leftovers. "25" gives 25, while "12.5" stops after 12
    // and throws.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("'" + text + "' is no whole number");
    }
    return number;
}

}  // namespace

std::int32_t MultipliersOfferData::SaleValue() const {
    return WholeNumber<std::int32_t>(SaleObj);
}

std::int32_t MultipliersOfferData::ShopValue() const {
    return WholeNumber<std::int32_t>(ShopObj);
}

std::int32_t MultipliersOfferData::LoyaltyValue() const {
    return WholeNumber<std::int32_t>(LoyaltyObj);
}

// Parsed with 64 bits, unlike the bonuses: 3000000000 is accepted here but would exceed the 32-bit
// limit of 2147483647 and throw.
std::int64_t MultipliersOfferData::ExpireValue() const {
    return WholeNumber<std::int64_t>(ExpireObj);
}

void MultipliersOfferData::Map(foundation::json::Mapper<MultipliersOfferData>& m) {
    // The values sit under lower-case keys, so each field names its key explicitly. Changing a key
    // here cuts the link to the data even though the code still compiles.
    m.Field("SaleObj", &MultipliersOfferData::SaleObj).Key("sale");
    m.Field("ExpireObj", &MultipliersOfferData::ExpireObj).Key("expire");
    m.Field("ShopObj", &MultipliersOfferData::ShopObj).Key("shop");
    m.Field("LoyaltyObj", &MultipliersOfferData::LoyaltyObj).Key("loyalty");
    m.Field("TotalOBj", &MultipliersOfferData::TotalOBj).Key("total");
}

void PricePointData::Map(foundation::json::Mapper<PricePointData>& m) {
    m.Field("Multipliers", &PricePointData::Multipliers);
    m.Field("Secondaries", &PricePointData::Secondaries);
    m.Field("SecondariesHidden", &PricePointData::SecondariesHidden);
    m.Field("Primary", &PricePointData::Primary);
    m.Field("ShoppingCartId", &PricePointData::ShoppingCartId);
    m.Field("UniqueOfferId", &PricePointData::UniqueOfferId);
    m.Field("CurrencySymbol", &PricePointData::CurrencySymbol);
    m.Field("Currency", &PricePointData::Currency);
    m.Field("PriceWas", &PricePointData::PriceWas);
    m.Field("Price", &PricePointData::Price);
    m.Field("PriceMobile", &PricePointData::PriceMobile);
    m.Field("WasPriceMobile", &PricePointData::WasPriceMobile);
    m.Field("Position", &PricePointData::Position);
    m.Field("HighestPayout", &PricePointData::HighestPayout).Key("highestPayout");
    m.Field("ShowPriceWas", &PricePointData::ShowPriceWas);
    m.Field("Theme", &PricePointData::Theme);
}

void NativeOfferResponse::Map(foundation::json::Mapper<NativeOfferResponse>& m) {
    m.Field("PricePoints", &NativeOfferResponse::PricePoints);
    m.Field("OfferName", &NativeOfferResponse::OfferName);
    m.Field("UniqueOfferSetId", &NativeOfferResponse::UniqueOfferSetId);
    m.Field("PriceFormat", &NativeOfferResponse::PriceFormat);
    m.Field("TemplateTheme", &NativeOfferResponse::TemplateTheme);
    m.Field("TemplateSlug", &NativeOfferResponse::TemplateSlug);
}

std::int64_t PrimaryAmount(const PricePointData& pricePoint) {
    // An offer may lack a primary reward, and 0 then stands for no amount. Otherwise the
    // conversion goes through RewardHelper, as for the gift box prize.
    if (!pricePoint.Primary) {
        return 0;
    }
    return core::data::RewardHelper::ToReward(*pricePoint.Primary).Amount();
}

}  // namespace features::shop::NativeOffers

namespace foundation::json {

namespace {

using features::shop::NativeOffers::OfferGoodsData;
using features::shop::NativeOffers::PrimaryOfferData;

// Carries only the field that PrimaryOfferData adds to a SerializedReward, so that it can be read
// by a mapper of its own.
struct AddedToPrimary {
    std::optional<std::int64_t> AmountWas;

    static void Map(Mapper<AddedToPrimary>& m) { m.Field("AmountWas", &AddedToPrimary::AmountWas); }
};

}  // namespace

PrimaryOfferData Codec<PrimaryOfferData>::Read(const Value& v, ReadContext& c) {
    PrimaryOfferData data;
    // Assigns just the base part of data. The same JSON object is then read a second time for
    // AmountWas, since both sets of fields lie side by side in it.
    static_cast<core::data::SerializedReward&>(data) =
        Codec<core::data::SerializedReward>::Read(v, c);
    data.AmountWas = Codec<AddedToPrimary>::Read(v, c).AmountWas;
    return data;
}

Value Codec<PrimaryOfferData>::Write(const PrimaryOfferData& data) {
    Value object = Codec<core::data::SerializedReward>::Write(data);
    // Added to the object the base codec wrote, which keeps the flat layout that Read expects.
    object.Set("AmountWas", Codec<std::optional<std::int64_t>>::Write(data.AmountWas));
    return object;
}

OfferGoodsData Codec<OfferGoodsData>::Read(const Value& v, ReadContext& c) {
    OfferGoodsData data;
    // Only the reward fields are read; a member added to OfferGoodsData would need its own step
    // here and in Write.
    static_cast<core::data::SerializedReward&>(data) =
        Codec<core::data::SerializedReward>::Read(v, c);
    return data;
}

Value Codec<OfferGoodsData>::Write(const OfferGoodsData& data) {
    return Codec<core::data::SerializedReward>::Write(data);
}

}  // namespace foundation::json

namespace features::shop::NativeOffers {

// Data stays text at this point; HiddenSecondary parses it when a slot of the matching type uses
// it.
void SecondariesHidden::Map(foundation::json::Mapper<SecondariesHidden>& m) {
    m.Field("Type", &SecondariesHidden::Type);
    m.Field("Data", &SecondariesHidden::Data);
}

}  // namespace features::shop::NativeOffers
