#pragma once
// The achievements' records as the backend sends them (namespace
// features::profile::Achievements). JSON keys are the member names, matched without regard to
// case; "openRewards", "hasUpdates", "maximum" and "bought" are wire keys of their own. A
// missing key keeps the default; optional numbers stay empty when missing or null.
//
//   Achievement   one achievement of the player: stages, progress, open stages and rewards
//   StageConfig   one stage: goal, points, gems, further rewards
//   Category      a category or sub-category ("features:slots") with the player's totals
//   User          the player's achievement totals and rank
//   ShopData      the gem shop's offer: items, its end (Unix ms), the rank it sees
//   ShopInitData  the wallet of a purchase answer: "currencies" [{"amount", "currency"}]
//
// Percentages: a Goal of 0 or a category with TotalAchievementPoints 0 reads as 0 %.
//
// Rules: plain data; the derived values that translate read the running localization.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::profile::Achievements {

using core::data::SerializedReward;
using core::data::RewardHelper::Reward;

inline constexpr std::string_view GemsRewardType = "gems";
inline constexpr std::string_view PointsRewardType = "achievement-points";

struct StageConfig {
    std::int32_t Stage = 0;
    std::int64_t Goal = 0;
    std::int64_t Points = 0;
    std::int64_t Gems = 0;
    std::vector<SerializedReward> Rewards;
    std::optional<std::int32_t> Finished;
    std::optional<std::int32_t> Collected;

    // Points / Goal in whole numbers, times 100; 0 for a Goal of 0.
    std::int64_t ProgressPercent() const { return Goal == 0 ? 0 : Points / Goal * 100; }

    static void Map(foundation::json::Mapper<StageConfig>& m);
};

struct Achievement {
    std::vector<SerializedReward> _openRewards;
    std::string AchievementSlug;
    std::string CategorySlug;
    std::string Status;
    std::string GameSlug;
    std::optional<std::vector<StageConfig>> Stages;
    std::int32_t Stage = 0;
    std::int64_t Goal = 0;
    bool IsNew = false;
    std::int32_t StagesTotal = 0;
    std::int32_t StagesAchieved = 0;
    std::int64_t PointsTotal = 0;
    std::int64_t PointsAchieved = 0;
    std::int64_t GemsTotal = 0;
    std::int64_t GemsAchieved = 0;
    std::int64_t Progress = 0;
    std::optional<std::int32_t> FinishingRate;
    std::int32_t SortDefault = 0;
    std::optional<std::vector<std::int32_t>> OpenStages;
    std::int32_t Created = 0;
    std::optional<std::int32_t> Finished;
    foundation::json::Value Collected;

    // "achievements.achievement_<slug>_name" translated; empty without slug or translation.
    std::string AchievementTranslation() const;
    std::string CategoryContentSlug() const;
    bool IsUnlocked() const { return PointsAchieved == PointsTotal; }
    float ProgressPercent() const;
    // Gems, then points of the open stages, then every entry of _openRewards.
    std::vector<Reward> OpenRewards() const;
    // Whether OpenRewards would be non-empty, without building the rewards.
    bool HasOpenRewards() const;
    // Slug, category slug and game slug, each when not empty, without separator.
    std::string AchievementDictId() const;

    static void Map(foundation::json::Mapper<Achievement>& m);

private:
    // Gems and points of the open stages.
    std::pair<std::int64_t, std::int64_t> OpenStageSums() const;
};

struct Category {
    std::string CategorySlug;
    bool TopLevel = false;
    std::int32_t TotalAchievementStages = 0;
    std::int32_t TotalAchievementAmount = 0;
    std::int32_t TotalAchievementPoints = 0;
    std::int32_t UserAchievementStages = 0;
    std::int32_t UserAchievementAmount = 0;
    std::int32_t UserAchievementPoints = 0;
    std::int32_t UserAchievementGems = 0;
    std::int32_t TotalAchievementGems = 0;
    bool _hasUpdates = false;
    std::int32_t SortDefault = 0;
    std::int32_t Created = 0;
    std::string GameSlug;
    std::string GameName;

    std::string CategoryContentSlug() const;
    bool HasUpdates() const { return _hasUpdates; }
    // Rounded to the nearest whole number, ties to even.
    std::int32_t ProgressPercent() const;

    static void Map(foundation::json::Mapper<Category>& m);
};

struct User {
    std::string UserId;
    std::int32_t AchievementAmount = 0;
    std::int32_t AchievementStages = 0;
    std::int64_t AchievementPoints = 0;
    std::int64_t AchievementGems = 0;
    bool HasUpdates = false;
    std::int32_t Rank = 0;
    std::int32_t RankNext = 0;
    std::int32_t RankNextPoints = 0;
    std::optional<std::int32_t> InitialAchievementGems;

    static void Map(foundation::json::Mapper<User>& m);
};

struct ShopItemRequirements {
    std::int32_t UserLevel = 0;
    std::int32_t AchievementRank = 0;

    static void Map(foundation::json::Mapper<ShopItemRequirements>& m);
};

struct ShopItem {
    std::int32_t Id = 0;
    std::int32_t Composition = 0;
    std::string Title;
    std::string Description;
    std::int32_t Prize = 0;
    std::string Created;
    std::string Image;
    std::string Currency;
    std::int32_t Slug = 0;
    ShopItemRequirements Requirements;
    std::vector<SerializedReward> Rewards;
    std::int32_t AmountAvailable = 0;
    std::int32_t AmountBought = 0;

    bool IsAmountLimited() const { return AmountAvailable > 0; }

    static void Map(foundation::json::Mapper<ShopItem>& m);
};

struct ShopData {
    std::vector<ShopItem> Items;
    std::int64_t CompositionEnd = 0;
    std::int32_t AchievementsRank = 0;

    static void Map(foundation::json::Mapper<ShopData>& m);
};

struct CurrenciesData {
    std::int64_t Amount = 0;
    std::string Currency;

    static void Map(foundation::json::Mapper<CurrenciesData>& m);
};

struct ShopInitData {
    std::int64_t Amount = 0;
    std::string UserId;
    std::optional<std::vector<CurrenciesData>> Currencies;

    static void Map(foundation::json::Mapper<ShopInitData>& m);
};

// A category slug as content addresses and text keys use it: every ":" becomes "_".
std::string ContentSlug(std::string slug);
// ASCII letters in lower case, as slugs enter addresses and text keys.
std::string LowerSlug(std::string slug);
// "achievements.achievement_<slug in lower case>_<part>" ("name", "stage").
std::string AchievementTextKey(const std::string& achievementSlug, std::string_view part);

}  // namespace features::profile::Achievements
