/*
 * Ties the action kinds to their backend texts and maps the JSON members of the event's answers.
 * Both lookups walk one table, so the two directions can't disagree.
 */
#include "features/bonuses/useractions/UserActionsData.h"

#include <array>
#include <utility>

namespace features::bonuses::UserActions {

namespace {

// A new kind needs a row here and a higher count. Without a row it has no text and its text reads
// as None. None has no row on purpose of the lookups' fallbacks.
constexpr std::array<std::pair<UserActions, std::string_view>, 7> kTexts{{
    {UserActions::IncentiveLayer, "incentive-layer"},
    {UserActions::WelcomeZq2Layer, "welcome-zq2-layer"},
    {UserActions::AddressLayerNonPay, "address-layer-non-pay"},
    {UserActions::AddressLayerLowPay, "address-layer-low-pay"},
    {UserActions::AddressLayerMidPay, "address-layer-mid-pay"},
    {UserActions::AddressLayerHighPay, "address-layer-high-pay"},
    {UserActions::Xmas23, "xmas23"},
}};

}  // namespace

// The returned view points into a string literal, so callers may keep it.
std::string_view ActionText(UserActions action) {
    for (const auto& [kind, text] : kTexts) {
        if (kind == action) {
            return text;
        }
    }
    return {};
}

// The match is exact and case-sensitive: "xmas23" gives Xmas23, "Xmas23" gives None.
UserActions ActionFromText(std::string_view text) {
    for (const auto& [kind, known] : kTexts) {
        if (known == text) {
            return kind;
        }
    }
    return UserActions::None;
}

}  // namespace features::bonuses::UserActions

namespace features::bonuses::UserActions {

void RewardsGroupData::Map(foundation::json::Mapper<RewardsGroupData>& m) {
    m.Field("Id", &RewardsGroupData::Id);
    m.Field("Rewards", &RewardsGroupData::Rewards);
}

// SelectableRewards is optional, unlike Rewards, so readers must check it before use.
void ActionResponse::Map(foundation::json::Mapper<ActionResponse>& m) {
    m.Field("Status", &ActionResponse::Status);
    m.Field("UserParticipated", &ActionResponse::UserParticipated);
    m.Field("Rewards", &ActionResponse::Rewards);
    m.Field("SelectableRewards", &ActionResponse::SelectableRewards);
}

}  // namespace features::bonuses::UserActions

namespace features::bonuses::UserActions::Network {

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("Data", &DataResponse::Data);
}

}  // namespace features::bonuses::UserActions::Network
