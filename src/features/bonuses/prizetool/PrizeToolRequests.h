#pragma once
// The prize tool's backend calls (namespace features::bonuses::PrizeTool). All carry the
// session, are resent on a bad connection and show no error to the player.
//
//   "prizetool/open"    {}                    -> {"open": <OpenPrize> | null}
//   "prizetool/chips"   {"id"}                -> {"close": true, "user": {"wallet": {"chips"}}}
//   "prizetool/update"  {"id", "firstName", "lastName", "email", "street", "streetNumber",
//                        "city", "postalCode", "state", "country", "birthDay", "birthMonth",
//                        "birthYear"}        -> {"update": true}; error 610 {"missing": [...]}
//
// An open answer with a prize opens the claim popup through the running feature. The update
// body's personal fields are kept out of the logged copy and its breadcrumb; empty texts are
// left out of the body.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/prizetool/PrizeToolData.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::PrizeTool {

struct OpenResponse : core::network::BaseResponse {
    std::optional<OpenPrize> Open;
    static void Map(foundation::json::Mapper<OpenResponse>& m);
};

struct ChipsResponse : core::network::BaseResponse {
    bool Success = false;
    std::optional<std::int64_t> WalletChips;
    static void Map(foundation::json::Mapper<ChipsResponse>& m);
};

struct UpdateResponse : core::network::BaseResponse {
    bool Success = false;
    std::vector<std::string> Missing;
    static void Map(foundation::json::Mapper<UpdateResponse>& m);
};

class OpenRequest : public core::network::GenericRequest<OpenResponse> {
public:
    static constexpr std::string_view Path = "prizetool/open";
    OpenRequest();

protected:
    void HandleResponse(OpenResponse& response) override;
};

class ChipsRequest : public core::network::GenericRequest<ChipsResponse> {
public:
    static constexpr std::string_view Path = "prizetool/chips";
    explicit ChipsRequest(std::int32_t id);

protected:
    std::shared_ptr<ChipsResponse> FinalizeResponse(std::shared_ptr<ChipsResponse> response,
                                                    const foundation::json::Value& object,
                                                    const std::string& text) override;
};

class UpdateRequest : public core::network::GenericRequest<UpdateResponse> {
public:
    static constexpr std::string_view Path = "prizetool/update";
    // The body fields that carry the player's entries.
    static const std::vector<std::string_view>& PersonalFields();
    UpdateRequest(const UserInformation& information, std::int32_t id);
};

}  // namespace features::bonuses::PrizeTool
