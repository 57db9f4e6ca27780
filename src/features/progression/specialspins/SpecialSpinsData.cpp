/*
 * Turns the JSON of spin grants into OpenSpin records and their wire variant into an enum. The
 * answer keeps its grants as raw JSON, so ReadOpenSpins can serve both the request's answer and
 * the booked push.
 */
#include "features/progression/specialspins/SpecialSpinsData.h"

#include <exception>

namespace features::progression::SpecialSpins {

std::optional<SpinType> OpenSpin::VariantType() const {
    if (Variant == FreeSpinsName) {
        return SpinType::FreeSpins;
    }
    if (Variant == SpecialSpinsName) {
        return SpinType::SpecialSpins;
    }
    return std::nullopt;
}

void OpenSpin::Map(foundation::json::Mapper<OpenSpin>& m) {
    // Key is given where the wire name is unlike the field's: "_id" for ID and "value" for the
    // game's slug.
    m.Field("ID", &OpenSpin::ID).Key("_id").SuppressErrorLogging();
    m.Field("Variant", &OpenSpin::Variant).SuppressErrorLogging();
    m.Field("Type", &OpenSpin::Type).SuppressErrorLogging();
    m.Field("GameSlug", &OpenSpin::GameSlug).Key("value").SuppressErrorLogging();
    m.Field("Amount", &OpenSpin::Amount).SuppressErrorLogging();
    m.Field("BetAmount", &OpenSpin::BetAmount).SuppressErrorLogging();
    m.Field("ExpiresAt", &OpenSpin::ExpiresAt).SuppressErrorLogging();
}

void GetOpenSpinsResponse::Map(foundation::json::Mapper<GetOpenSpinsResponse>& m) {
    m.Field("Freespins", &GetOpenSpinsResponse::Freespins).Key("freespins");
}

std::vector<OpenSpin> ReadOpenSpins(const foundation::json::Value& grants) {
    std::vector<OpenSpin> spins;
    if (!grants.IsObject()) {
        return spins;
    }
    // The member's name is dropped, since the grant carries its own "_id".
    grants.ForEachMember([&spins](const std::string&, const foundation::json::Value& value) {
        if (!value.IsObject()) {
            return;
        }
        // The try sits inside the loop, so a grant that throws drops only itself: with g2
        // unreadable among g1, g2 and g3, the result is g1 and g3.
        try {
            spins.push_back(foundation::json::Read<OpenSpin>(value, "freespins"));
        } catch (const std::exception&) {
            // Unreadable grants are left out quietly, as the backend's other entries count.
        }
    });
    return spins;
}

}  // namespace features::progression::SpecialSpins
