#pragma once
// The mailbox scene's rules as plain functions (namespace
// features::social::Mailbox::ViewRules): the list order, the filters, the view height, the
// remaining-time text, the refund's reward line and the delete window's text.
//
//   std::stable_sort(views.begin(), views.end(), ViewRules::ShowsBefore);
//   view.SetActive(ViewRules::Passes(Scenes::FilterStates::Gift, record));

#include <optional>
#include <string>

#include "core/data/RewardHelper.h"
#include "features/social/mailbox/MailboxData.h"
#include "foundation/UnixTime.h"

namespace features::social::Mailbox {

namespace Scenes {
enum class FilterStates { All = 0, Gift = 1, Info = 2 };
}

namespace ViewRules {

// Pinned first, then by sending time, newest first (a message without one last); a strict weak
// order for a stable sort.
bool ShowsBefore(const FeatureData::Message& a, const FeatureData::Message& b);
bool Passes(Scenes::FilterStates filter, const FeatureData::Message& message);
// The filter's name in the player line: "all", "gift" or "info".
std::string FilterName(Scenes::FilterStates filter);
double ViewHeight(double backgroundHeight, double bodyHeight, bool expanded);
// Days and hours from now to the expiry ("2 days 5 hours "); "" under one hour or past it.
std::string RemainingTime(const foundation::DateTime& expiry, const foundation::DateTime& now);
// "+ <short chips> <name>" of a refund's first reward.
std::string RewardLine(const core::data::RewardHelper::Reward& reward);
// The delete window's question for a message with rewards; "" for none.
std::string DeleteTextSlug(int rewardCount);

}  // namespace ViewRules

}  // namespace features::social::Mailbox
