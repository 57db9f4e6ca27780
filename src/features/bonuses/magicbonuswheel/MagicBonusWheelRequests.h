#pragma once
// The magic bonus wheel's backend calls (namespace features::bonuses::MagicBonusWheel). Both
// carry the session, are resent on a bad connection and show no error to the player.
//
//   "bonus"             {"type": "magicwheel", "doubleReward": true}
//   "video/magicWheel"  {}
//   both answer         {"magicwheelBonus": {"amount", "nextBook"}, "user": {"wallet": {"chips"}}}
//
// The answer is read by hand: an answer without "magicwheelBonus"."amount" and "nextBook"
// fails the claim (logged by the framework) and changes nothing; the claim also needs
// "user"."wallet"."chips". The time cut's answer is read the same way when it has the block.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::MagicBonusWheel {

struct BonusResponse : core::network::BaseResponse {
    std::int32_t NextBook = 0;
    std::int32_t Amount = 0;
    std::int64_t Chips = 0;

    static void Map(foundation::json::Mapper<BonusResponse>&);
};

class BonusRequest : public core::network::GenericRequest<BonusResponse> {
public:
    static constexpr std::string_view Path = "bonus";
    static constexpr std::string_view Type = "magicwheel";
    explicit BonusRequest(bool doubleReward);

protected:
    std::shared_ptr<BonusResponse> FinalizeResponse(std::shared_ptr<BonusResponse> response,
                                                    const foundation::json::Value& object,
                                                    const std::string& text) override;
};

class BonusVideoReductionRequest : public core::network::GenericRequest<BonusResponse> {
public:
    static constexpr std::string_view Path = "video/magicWheel";
    BonusVideoReductionRequest();

protected:
    std::shared_ptr<BonusResponse> FinalizeResponse(std::shared_ptr<BonusResponse> response,
                                                    const foundation::json::Value& object,
                                                    const std::string& text) override;
};

}  // namespace features::bonuses::MagicBonusWheel
