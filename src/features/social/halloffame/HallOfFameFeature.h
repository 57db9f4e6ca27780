#pragma once
// HallOfFame::Feature: the leaderboards of players and clubs (namespace
// features::social::HallOfFame; log channel "halloffame").
//
//   auto* hall = HallOfFame::Feature::Instance();
//   hall->RequestOverview(Feature::RankingTypes::Clubs, [](const auto& ranking) { ... });
//   if (hall->HasOpenReward("clubs")) ShowBadge();
//
// Start-up: InitializeAsync starts "leaderboard2/ranking/status" and registers the bar and
// feature teasers. Every status or collect answer replaces the status and marks the feature
// dirty; a failed call changes nothing. Overview, details and more entries hand their data to
// the callback, then load the users and clubs they name into the avatar and club caches; an
// overview with a waiting reward opens the collect popup with "place" and "type".
// OpenMainScene() is called directly; the contract's OpenMainScene(parameter), the mailbox's
// way in through the registry, reads no parameter.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/social/halloffame/HallOfFameData.h"
#include "foundation/SceneParameter.h"

namespace features::social::HallOfFame {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainSceneAddress = "halloffame/scenes/halloffame scene";
    static constexpr std::string_view CollectSceneAddress = "halloffame/scenes/collect scene";
    static constexpr std::string_view BarTeaserAddress = "halloffame/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "halloffame/teaser/Feature Teaser";

    struct RankingTypes {
        static constexpr std::string_view Winnings = "winnings";
        static constexpr std::string_view Multipliers = "multipliers";
        static constexpr std::string_view Clubs = "clubs";
        static constexpr std::string_view ClubMembers = "club-members";
        static constexpr std::string_view Achievements = "achievements";
    };
    struct RankingPeriods {
        static constexpr std::string_view Month = "month";
        static constexpr std::string_view Week = "week";
        static constexpr std::string_view Year = "year";
    };

    struct Services {
        // Opens the collect popup. Empty: a child of the main scene through the running manager.
        std::function<void(const std::string& address, foundation::SceneParameter parameters)>
            showCollectPopup;
    };
    static void SetServices(Services services);

    using ItemsCallback = std::function<void(const std::vector<Item>&)>;

    void RequestOverview(const std::string& type,
                         std::function<void(const RankingOverviewResponse::Ranking&)> callback);
    void RequestDetails(const std::string& type, const std::string& period,
                        std::function<void(const RankingDetailResponse::RankingData&)> callback);
    void RequestMoreRankingItems(const std::string& type, const std::string& period, int skipAmount,
                                 ItemsCallback callback);
    void RequestStatus();
    void Collect(const std::string& type);
    bool HasUserNotification() const override;
    bool HasOpenReward(const std::string& type) const;
    const std::optional<std::vector<RankingStatusResponse::Status>>& Status() const {
        return _status;
    }
    void OpenMainScene();
    // The registry's way in, for the mailbox's "hall-of-fame" action: no parameter is read.
    void OpenMainScene(const std::string& parameter) override;

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // Loads the users and clubs the items name into the avatar and club caches.
    static void LoadIds(const std::vector<const Item*>& items);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> RequestStatusAsync(bool collect, std::string type);
    platform::engine::Task<void> RequestOverviewAsync(
        std::string type, std::function<void(const RankingOverviewResponse::Ranking&)> callback);
    platform::engine::Task<void> RequestDetailsAsync(
        std::string type, std::string period,
        std::function<void(const RankingDetailResponse::RankingData&)> callback);
    platform::engine::Task<void> RequestMoreAsync(std::string type, std::string period,
                                                  int skipAmount, ItemsCallback callback);

    std::optional<std::vector<RankingStatusResponse::Status>> _status;
};

}  // namespace features::social::HallOfFame
