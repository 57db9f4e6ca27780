/*
 * Defines how the bail-out data is read from and written to JSON. Most types list their keys in a
 * Map method, while Secondary has its own codec, because it combines an inherited reward with
 * extra fields in one flat object.
 */
#include "features/shop/bailout/BailoutData.h"

namespace features::shop::Bailout {

void Network::PricePoint::Map(foundation::json::Mapper<PricePoint>& m) {
    // The strings are the JSON keys: renaming a member is free, but changing a string changes the
    // format.
    m.Field("ShoppingCartId", &PricePoint::ShoppingCartId);
    m.Field("UniqueOfferId", &PricePoint::UniqueOfferId);
    m.Field("Position", &PricePoint::Position);
    m.Field("Price", &PricePoint::Price);
    m.Field("Currency", &PricePoint::Currency);
    m.Field("CurrencySymbol", &PricePoint::CurrencySymbol);
    m.Field("PriceMobile", &PricePoint::PriceMobile);
    m.Field("Primary", &PricePoint::Primary);
    m.Field("Secondaries", &PricePoint::Secondaries);
    m.Field("Multipliers", &PricePoint::Multipliers);
}

void OfferData::Map(foundation::json::Mapper<OfferData>& m) {
    m.Field("OfferName", &OfferData::OfferName);
    m.Field("TemplateSlug", &OfferData::TemplateSlug);
    m.Field("TemplateTheme", &OfferData::TemplateTheme);
    m.Field("AdditionalParams", &OfferData::AdditionalParams);
    m.Field("UniqueOfferSetId", &OfferData::UniqueOfferSetId);
    m.Field("PriceFormat", &OfferData::PriceFormat);
    m.Field("PricePoints", &OfferData::PricePoints);
}

}  // namespace features::shop::Bailout

namespace foundation::json {

namespace {

using features::shop::Bailout::Network::Secondary;

// Holds just the fields that Secondary adds to SerializedReward, so that a Mapper can read them
// without listing the inherited ones. A field added to Secondary needs a place here, in Read and
// in Write.
struct AddedToSecondary {
    std::string RawSubType;
    Value Source;
    std::optional<std::int32_t> XpBoosterType;

    static void Map(Mapper<AddedToSecondary>& m) {
        m.Field("RawSubType", &AddedToSecondary::RawSubType);
        m.Field("Source", &AddedToSecondary::Source);
        m.Field("XpBoosterType", &AddedToSecondary::XpBoosterType);
    }
};

}  // namespace

Secondary Codec<Secondary>::Read(const Value& v, ReadContext& c) {
    Secondary data;
    // Assigning through the base reference fills the inherited part alone; the added fields are
    // set afterwards.
    static_cast<core::data::SerializedReward&>(data) =
        Codec<core::data::SerializedReward>::Read(v, c);
    // Reads the same value a second time, since the added keys lie beside the reward's own and not
    // in a nested object.
    auto added = Codec<AddedToSecondary>::Read(v, c);
    data.RawSubType = std::move(added.RawSubType);
    data.Source = std::move(added.Source);
    data.XpBoosterType = added.XpBoosterType;
    return data;
}

Value Codec<Secondary>::Write(const Secondary& data) {
    // Starts from the reward's object and adds the extra keys to it, mirroring Read.
    Value object = Codec<core::data::SerializedReward>::Write(data);
    object.Set("RawSubType", Value(data.RawSubType));
    object.Set("Source", data.Source);
    // An empty booster type is not skipped here; the optional codec decides how it is written.
    object.Set("XpBoosterType", Codec<std::optional<std::int32_t>>::Write(data.XpBoosterType));
    return object;
}

}  // namespace foundation::json

namespace features::shop::Bailout::Network {

void Primary::Map(foundation::json::Mapper<Primary>& m) {
    m.Field("Type", &Primary::Type);
    m.Field("Amount", &Primary::Amount);
    m.Field("AmountWas", &Primary::AmountWas);
}

void Multipliers::Map(foundation::json::Mapper<Multipliers>& m) {
    m.Field("Total", &Multipliers::Total);
    m.Field("Shop", &Multipliers::Shop);
    m.Field("Loyalty", &Multipliers::Loyalty);
    m.Field("Sale", &Multipliers::Sale);
    m.Field("Expire", &Multipliers::Expire);
}

}  // namespace features::shop::Bailout::Network

namespace features::shop::Bailout {

void AdditionalParams::Map(foundation::json::Mapper<AdditionalParams>& m) {
    m.Field("AddMobileDelay", &AdditionalParams::AddMobileDelay);
    m.Field("Type", &AdditionalParams::Type);
}

// The root of the answer, and the type BailoutBaseScene expects as its scene parameter.
void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("Step", &DataResponse::Step);
    m.Field("Chips", &DataResponse::Chips);
    m.Field("Offer", &DataResponse::Offer);
}

}  // namespace features::shop::Bailout
