/*
 * Reads the reward type of a level-up card from a name or a number and maps the card's fields.
 * Both ways fall back to Reward for a value they do not know.
 */
#include "core/base/LevelUpRewardParams.h"

#include <string_view>

namespace core::data::RewardHelper {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Adding 32 turns an ASCII capital into its small letter, 'A' (65) into 'a' (97); other
        // characters stay as they are.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

RewardType RewardTypeFromName(std::string_view name) {
    return SameIgnoringCase(name, "feature") ? RewardType::Feature : RewardType::Reward;
}

}  // namespace core::data::RewardHelper

namespace foundation::json {

core::data::RewardHelper::RewardType Codec<core::data::RewardHelper::RewardType>::Read(
    const Value& v, ReadContext& c) {
    if (v.IsString()) {
        const auto& text = v.AsString();
        // The first character alone decides: "Feature" is taken as a name, while "1" and "-1" go
        // on to the integer codec, as does an empty string.
        if (!text.empty() && (text[0] < '0' || text[0] > '9') && text[0] != '-') {
            return core::data::RewardHelper::RewardTypeFromName(text);
        }
    }
    // Only 1 means Feature; 0, 2 or a negative number gives Reward.
    return Codec<std::int64_t>::Read(v, c) == 1 ? RewardType::Feature : RewardType::Reward;
}

}  // namespace foundation::json

namespace core::data::RewardHelper {

void LevelUpRewardParams::Map(foundation::json::Mapper<LevelUpRewardParams>& m) {
    m.Field("rewardType", &LevelUpRewardParams::rewardType);
    m.Field("amount", &LevelUpRewardParams::amount);
    m.Field("diffPercentage", &LevelUpRewardParams::diffPercentage);
    m.Field("difference", &LevelUpRewardParams::difference);
    m.Field("slug", &LevelUpRewardParams::slug);
}

}  // namespace core::data::RewardHelper
