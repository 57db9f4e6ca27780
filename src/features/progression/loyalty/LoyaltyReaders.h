#pragma once
// The readers of the loyalty's outside input (namespace features::progression::Loyalty): the
// heartbeat's four blocks, the tier table of "loyalty/allDetails" and the tier push
// "suite_user_loyalty". They only read; Loyalty::Feature applies what they give.
//
//   HeartbeatBlocks blocks = ReadHeartbeatBlocks(heartbeat.ObjectResponse());
//   for (const auto& problem : blocks.problems) Log::Warning(problem, LogChannelName);
//
// Heartbeat blocks, each absent when its state stays as it is:
// - "loyaltyLayers": an array; [] gives no layers (the previous ones stay); an element of type
//   "monthly-surprise" is the gift, any other an offer whose "data" holds "goods" (this exact
//   key) or else "specialOffer" with "slug" and "goods".
// - "loyalty": an object whose "level" is a tier 0..8; "loyaltyLevelUp" an integer.
// - "loyaltyOffer": present means replace: an object is the offer, anything else no offer.
// A block of the wrong type, or a tier outside 0..8, is absent and named in `problems`.
//
// Rules: pure functions; no reader throws, reads no list out of range and gives a tier outside
// 0..8.

#include <optional>
#include <string>
#include <vector>

#include "features/progression/loyalty/LoyaltyData.h"

namespace foundation::json {
class Value;
}

namespace features::progression::Loyalty {

struct HeartbeatBlocks {
    // None: no (or a wrong) "loyaltyLayers", or an empty one.
    std::optional<std::vector<LoyaltyLayer>> layers;
    std::optional<LoyaltyResponseData> loyalty;
    std::optional<std::int32_t> levelUp;
    // None: no "loyaltyOffer" at all.
    std::optional<LoyaltyOffer> offer;
    std::vector<std::string> problems;
};

HeartbeatBlocks ReadHeartbeatBlocks(const foundation::json::Value& heartbeat);

// The tier table as the client keeps it: at most nine tiers, each with the client's own
// personal-rudevav benefit. How many entries beyond the ninth were left off.
std::size_t FinalizeTierTable(std::vector<LoyaltyLevelDetails>& table);

// The tier of a "suite_user_loyalty" message's payload {"level": n}; none without one.
struct PushLevel {
    std::optional<std::int32_t> level;
    // Why there is none ("" for a message that simply has no "level").
    std::string problem;
};
PushLevel ReadPushLevel(const foundation::json::Value& message);

}  // namespace features::progression::Loyalty
