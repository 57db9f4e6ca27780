/*
 * Maps the backend's JSON onto the achievement, category, user and shop records and derives the
 * values that the cards and lines show. The Map functions bind keys to members, while the other
 * methods compute from those members on each call and store nothing. Within an Achievement,
 * OpenStageSums is the shared base of HasOpenRewards and OpenRewards, which keeps the two in
 * agreement. The slug helpers put slugs into the form that text keys and content addresses need.
 */
#include "features/profile/achievements/AchievementsModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/l10n/LocalizationManager.h"

namespace features::profile::Achievements {

namespace {

// Goes through a SerializedReward, with the amount as text, so that summed gems and points become
// rewards by the same conversion as the entries sent by the backend.
Reward Sum(std::string_view type, std::int64_t amount) {
    SerializedReward reward;
    reward.Type = std::string(type);
    reward.Amount = std::to_string(amount);
    return core::data::RewardHelper::ToReward(reward);
}

}  // namespace

std::string LowerSlug(std::string slug) {
    std::transform(slug.begin(), slug.end(), slug.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return slug;
}

std::string AchievementTextKey(const std::string& achievementSlug, std::string_view part) {
    // Slug "Big_Win" with part "name" gives "achievements.achievement_big_win_name".
    return "achievements.achievement_" + LowerSlug(achievementSlug) + "_" + std::string(part);
}

std::string ContentSlug(std::string slug) {
    // "features:slots" becomes "features_slots"; letter case is left alone, so a caller that needs
    // lower case has to apply LowerSlug as well.
    std::replace(slug.begin(), slug.end(), ':', '_');
    return slug;
}

void StageConfig::Map(foundation::json::Mapper<StageConfig>& m) {
    m.Field("Stage", &StageConfig::Stage);
    m.Field("Goal", &StageConfig::Goal);
    m.Field("Points", &StageConfig::Points);
    m.Field("Gems", &StageConfig::Gems);
    m.Field("Rewards", &StageConfig::Rewards);
    m.Field("Finished", &StageConfig::Finished);
    m.Field("Collected", &StageConfig::Collected);
}

std::string Achievement::AchievementTranslation() const {
    // An empty slug would otherwise build the key "achievements.achievement__name" and look that
    // up.
    if (AchievementSlug.empty()) {
        return {};
    }
    auto* localization = core::l10n::LocalizationManager::Running();
    const std::string key = AchievementTextKey(AchievementSlug, "name");
    if (!localization || !localization->KeyExists(key)) {
        return {};
    }
    return localization->GetTranslatedText(key);
}

std::string Achievement::CategoryContentSlug() const {
    return ContentSlug(CategorySlug);
}

float Achievement::ProgressPercent() const {
    if (Goal == 0) {
        return 0;
    }
    // Both operands are converted before dividing, since integer division would drop the fraction.
    // Progress 30 of Goal 40 gives 75; nothing caps the result, so 50 of 40 gives 125.
    return static_cast<float>(Progress) / static_cast<float>(Goal) * 100.0f;
}

std::pair<std::int64_t, std::int64_t> Achievement::OpenStageSums() const {
    std::int64_t gems = 0;
    std::int64_t points = 0;
    if (OpenStages && Stages) {
        for (const auto open : *OpenStages) {
            for (const auto& stage : *Stages) {
                // OpenStages holds stage numbers, not positions in Stages, hence the search by
                // Stage. With open stages 2 and 3 worth 5 and 10 gems, the gem sum is 15. A number
                // without a matching stage adds nothing, and one listed twice is added twice.
                if (stage.Stage == open) {
                    gems += stage.Gems;
                    points += stage.Points;
                }
            }
        }
    }
    return {gems, points};
}

bool Achievement::HasOpenRewards() const {
    const auto [gems, points] = OpenStageSums();
    // These tests mirror the three sources of OpenRewards; a new source there must be added here
    // too, or the collect marks and counts would disagree with the rewards.
    return gems != 0 || points != 0 || !_openRewards.empty();
}

std::vector<Reward> Achievement::OpenRewards() const {
    std::vector<Reward> rewards;
    const auto [gems, points] = OpenStageSums();
    // A zero sum is left out, so the list has no entry with amount 0 from the stages.
    if (gems != 0) {
        rewards.push_back(Sum(GemsRewardType, gems));
    }
    if (points != 0) {
        rewards.push_back(Sum(PointsRewardType, points));
    }
    for (const auto& reward : _openRewards) {
        rewards.push_back(core::data::RewardHelper::ToReward(reward));
    }
    return rewards;
}

std::string Achievement::AchievementDictId() const {
    // AchievementsLine passes this id to GetAchievementData, so the order of the parts is part of
    // the lookup key and must stay the same wherever ids are built.
    return AchievementSlug + CategorySlug + GameSlug;
}

void Achievement::Map(foundation::json::Mapper<Achievement>& m) {
    // The explicit key is needed because the member's leading underscore is not in the JSON.
    m.Field("_openRewards", &Achievement::_openRewards).Key("openRewards");
    m.Field("AchievementSlug", &Achievement::AchievementSlug);
    m.Field("CategorySlug", &Achievement::CategorySlug);
    m.Field("Status", &Achievement::Status);
    m.Field("GameSlug", &Achievement::GameSlug);
    m.Field("Stages", &Achievement::Stages);
    m.Field("Stage", &Achievement::Stage);
    m.Field("Goal", &Achievement::Goal);
    m.Field("IsNew", &Achievement::IsNew);
    m.Field("StagesTotal", &Achievement::StagesTotal);
    m.Field("StagesAchieved", &Achievement::StagesAchieved);
    m.Field("PointsTotal", &Achievement::PointsTotal);
    m.Field("PointsAchieved", &Achievement::PointsAchieved);
    m.Field("GemsTotal", &Achievement::GemsTotal);
    m.Field("GemsAchieved", &Achievement::GemsAchieved);
    m.Field("Progress", &Achievement::Progress);
    m.Field("FinishingRate", &Achievement::FinishingRate);
    m.Field("SortDefault", &Achievement::SortDefault);
    m.Field("OpenStages", &Achievement::OpenStages);
    m.Field("Created", &Achievement::Created);
    m.Field("Finished", &Achievement::Finished);
    // Collected is kept as a raw JSON value here, unlike the optional number in StageConfig, so a
    // reader must check its type first.
    m.Field("Collected", &Achievement::Collected);
}

std::string Category::CategoryContentSlug() const {
    return ContentSlug(CategorySlug);
}

std::int32_t Category::ProgressPercent() const {
    if (TotalAchievementPoints == 0) {
        return 0;
    }
    const float percent = static_cast<float>(UserAchievementPoints) /
                          static_cast<float>(TotalAchievementPoints) * 100.0f;
    // Rounds before the cast, which alone would cut the fraction off. In the default rounding mode
    // 1 of 8 points is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    return static_cast<std::int32_t>(std::nearbyint(percent));
}

void Category::Map(foundation::json::Mapper<Category>& m) {
    m.Field("CategorySlug", &Category::CategorySlug);
    m.Field("TopLevel", &Category::TopLevel);
    m.Field("TotalAchievementStages", &Category::TotalAchievementStages);
    m.Field("TotalAchievementAmount", &Category::TotalAchievementAmount);
    m.Field("TotalAchievementPoints", &Category::TotalAchievementPoints);
    m.Field("UserAchievementStages", &Category::UserAchievementStages);
    m.Field("UserAchievementAmount", &Category::UserAchievementAmount);
    m.Field("UserAchievementPoints", &Category::UserAchievementPoints);
    m.Field("UserAchievementGems", &Category::UserAchievementGems);
    m.Field("TotalAchievementGems", &Category::TotalAchievementGems);
    m.Field("_hasUpdates", &Category::_hasUpdates).Key("hasUpdates");
    m.Field("SortDefault", &Category::SortDefault);
    m.Field("Created", &Category::Created);
    m.Field("GameSlug", &Category::GameSlug);
    m.Field("GameName", &Category::GameName);
}

void User::Map(foundation::json::Mapper<User>& m) {
    // The profile card treats an empty UserId as no user data, so an answer without this key
    // leaves a fresh record unavailable there.
    m.Field("UserId", &User::UserId);
    m.Field("AchievementAmount", &User::AchievementAmount);
    m.Field("AchievementStages", &User::AchievementStages);
    m.Field("AchievementPoints", &User::AchievementPoints);
    m.Field("AchievementGems", &User::AchievementGems);
    m.Field("HasUpdates", &User::HasUpdates);
    m.Field("Rank", &User::Rank);
    m.Field("RankNext", &User::RankNext);
    m.Field("RankNextPoints", &User::RankNextPoints);
    m.Field("InitialAchievementGems", &User::InitialAchievementGems);
}

void ShopItemRequirements::Map(foundation::json::Mapper<ShopItemRequirements>& m) {
    m.Field("UserLevel", &ShopItemRequirements::UserLevel);
    m.Field("AchievementRank", &ShopItemRequirements::AchievementRank);
}

void ShopItem::Map(foundation::json::Mapper<ShopItem>& m) {
    m.Field("Id", &ShopItem::Id);
    m.Field("Composition", &ShopItem::Composition);
    m.Field("Title", &ShopItem::Title);
    m.Field("Description", &ShopItem::Description);
    m.Field("Prize", &ShopItem::Prize);
    m.Field("Created", &ShopItem::Created);
    m.Field("Image", &ShopItem::Image);
    m.Field("Currency", &ShopItem::Currency);
    m.Field("Slug", &ShopItem::Slug);
    m.Field("Requirements", &ShopItem::Requirements);
    m.Field("Rewards", &ShopItem::Rewards);
    // A missing "maximum" keeps 0, which IsAmountLimited reads as no limit on the item.
    m.Field("AmountAvailable", &ShopItem::AmountAvailable).Key("maximum");
    m.Field("AmountBought", &ShopItem::AmountBought).Key("bought");
}

void ShopData::Map(foundation::json::Mapper<ShopData>& m) {
    m.Field("Items", &ShopData::Items);
    m.Field("CompositionEnd", &ShopData::CompositionEnd);
    m.Field("AchievementsRank", &ShopData::AchievementsRank);
}

void CurrenciesData::Map(foundation::json::Mapper<CurrenciesData>& m) {
    m.Field("Amount", &CurrenciesData::Amount);
    m.Field("Currency", &CurrenciesData::Currency);
}

void ShopInitData::Map(foundation::json::Mapper<ShopInitData>& m) {
    m.Field("Amount", &ShopInitData::Amount);
    m.Field("UserId", &ShopInitData::UserId);
    // Being optional, Currencies lets a reader tell an answer without a wallet list from one with
    // an empty list; check it before iterating.
    m.Field("Currencies", &ShopInitData::Currencies);
}

}  // namespace features::profile::Achievements
