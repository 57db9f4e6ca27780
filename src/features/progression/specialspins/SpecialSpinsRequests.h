#pragma once
// GetOpenSpinsRequest: "freespins/get", no body fields; with the session, resent on a bad
// connection, no error shown (namespace features::progression::SpecialSpins). Its answer
// replaces the feature's counts (Feature::SetOpenSpins), which the caller applies.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/progression/specialspins/SpecialSpinsData.h"

namespace features::progression::SpecialSpins {

class GetOpenSpinsRequest : public core::network::GenericRequest<GetOpenSpinsResponse> {
public:
    static constexpr std::string_view Path = "freespins/get";
    GetOpenSpinsRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

}  // namespace features::progression::SpecialSpins
