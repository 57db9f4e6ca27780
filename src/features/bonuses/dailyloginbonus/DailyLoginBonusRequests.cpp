/*
 * Replaces an empty list with an empty map in raw answer text, wherever that exact key and value
 * occur.
 */
#include "features/bonuses/dailyloginbonus/DailyLoginBonusRequests.h"

namespace features::bonuses::DailyLoginBonus {

std::string EmptySubscriptionRewardsToMap(std::string text) {
    static constexpr std::string_view From = "\"subscriptionRewards\":[]";
    static constexpr std::string_view To = "\"subscriptionRewards\":{}";
    // Searching on from behind the inserted text keeps the loop moving forward.
    for (auto at = text.find(From); at != std::string::npos; at = text.find(From, at + To.size())) {
        text.replace(at, From.size(), To);
    }
    return text;
}

}  // namespace features::bonuses::DailyLoginBonus
