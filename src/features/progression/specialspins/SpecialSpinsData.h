#pragma once
// The records of the special spins (namespace features::progression::SpecialSpins): one grant
// of spins in one game (OpenSpin), the answer of "freespins/get" and the reader of an object of
// grants, the shape of both that answer's "freespins" and the payload of
// "suite_user_freespins-booked".
//
//   {"g1": {"_id": "g1", "variant": "special-spins", "type": "booking", "value": "free-falls",
//           "amount": 5, "betAmount": 50000, "expiresAt": null}}
//
// Rules: value types; ReadOpenSpins never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::progression::SpecialSpins {

// On the wire as text: "spins" and "special-spins".
enum class SpinType : std::int32_t { FreeSpins = 0, SpecialSpins = 1 };

inline constexpr std::string_view FreeSpinsName = "spins";
inline constexpr std::string_view SpecialSpinsName = "special-spins";

struct OpenSpin {
    std::string ID;
    // The wire text; VariantType reads it.
    std::string Variant;
    std::string Type;
    std::string GameSlug;
    std::int32_t Amount = 0;
    std::int64_t BetAmount = 0;
    std::optional<std::int32_t> ExpiresAt;

    // None for a text other than the two names.
    std::optional<SpinType> VariantType() const;

    static void Map(foundation::json::Mapper<OpenSpin>& m);
};

struct GetOpenSpinsResponse : core::network::BaseResponse {
    // The object of grants; none when the answer has no (or a null) "freespins".
    std::optional<foundation::json::Value> Freespins;

    static void Map(foundation::json::Mapper<GetOpenSpinsResponse>& m);
};

// The grants of an object of id -> grant, in document order; a value that cannot be read is
// left out without a line. Anything but an object gives none.
std::vector<OpenSpin> ReadOpenSpins(const foundation::json::Value& grants);

}  // namespace features::progression::SpecialSpins
