/*
 * Stateless rules that the mailbox scene and its components use to order, filter, size and label
 * messages.
 */
#include "features/social/mailbox/MailboxViewRules.h"

#include <chrono>

#include "core/l10n/CoreExtensionMethods.h"

namespace features::social::Mailbox::ViewRules {

namespace {

// Dates are compared in whole seconds, so two within the same second count as equal.
std::chrono::seconds Instant(const foundation::DateTime& date) {
    return std::chrono::seconds(foundation::UnixTime::ToTimestamp(date));
}

}  // namespace

bool ShowsBefore(const FeatureData::Message& a, const FeatureData::Message& b) {
    if (a.Pinned != b.Pinned) {
        return a.Pinned;
    }
    // When both times are missing this is false in either direction, which makes the two equal;
    // answering true would break the strict weak order that sorting needs.
    if (!a.SentAt || !b.SentAt) {
        return a.SentAt.has_value() && !b.SentAt.has_value();
    }
    return Instant(*a.SentAt) > Instant(*b.SentAt);
}

bool Passes(Scenes::FilterStates filter, const FeatureData::Message& message) {
    switch (filter) {
        case Scenes::FilterStates::Gift:
            return message.HasRewards();
        case Scenes::FilterStates::Info:
            return message.IsSystemMessage();
        case Scenes::FilterStates::All:
            break;
    }
    return true;
}

std::string FilterName(Scenes::FilterStates filter) {
    switch (filter) {
        case Scenes::FilterStates::Gift:
            return "gift";
        case Scenes::FilterStates::Info:
            return "info";
        case Scenes::FilterStates::All:
            break;
    }
    return "all";
}

// With a background of 120 and a body of 300 this gives 420 expanded and 120 collapsed.
double ViewHeight(double backgroundHeight, double bodyHeight, bool expanded) {
    return expanded ? backgroundHeight + bodyHeight : backgroundHeight;
}

std::string RemainingTime(const foundation::DateTime& expiry, const foundation::DateTime& now) {
    const auto left = Instant(expiry) - Instant(now);
    // A past expiry gives a negative difference and ends here too. 59 minutes give "", exactly one
    // hour gives a text.
    if (left < std::chrono::hours(1)) {
        return {};
    }
    return core::l10n::CoreExtensionMethods::Readable(left, false, false, true, 4);
}

std::string RewardLine(const core::data::RewardHelper::Reward& reward) {
    return "+ " + core::l10n::CoreExtensionMethods::ToChipString(reward.Amount(), false, true) +
           " " + reward.Name();
}

std::string DeleteTextSlug(int rewardCount) {
    // 0 gives no slug, 1 the singular text, 2 and more the plural one.
    if (rewardCount < 1) {
        return {};
    }
    return rewardCount == 1 ? "mailbox.delete_message_with_reward"
                            : "mailbox.delete_message_with_reward_plural";
}

}  // namespace features::social::Mailbox::ViewRules
