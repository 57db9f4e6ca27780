#pragma once
// League::Feature: the player's league (namespace features::leagues::League; log channel
// "league"). Eleven divisions, 1 the best; the backend ranks the players of a division by
// their league points in seasons, promotes the top and relegates the bottom. The client keeps
// the player's division, rank and points of the current season and the previous season's
// result, read from every heartbeat's "league2" block (LeagueData.h).
//
//   auto* league = League::Feature::Instance();
//   league->Updated.Subscribe([](Feature& f) { badge.Show(f.Division(), f.Rank()); });
//   league->OpenLeague();                 // the league overlay, or the locked popup
//
// State:
// - Written by SetLeagueData (the heartbeat listener, from InitializeAsync on): a heartbeat
//   without a usable block changes nothing; otherwise the season's times and the current
//   division, rank and points, and, with a previous season, its division, rank, points,
//   reward and collected flag. An uncollected previous season asks for the finale overlay on
//   every such heartbeat (the scene manager opens a loaded scene only once).
// - ApplyCollectAnswer (the collect call's hook) marks the reward collected and takes
//   "data"."balance", when the answer has it, as the wallet's chips.
// - Before the first block the division is 0 and the season has no times: TimeSpan and
//   RemainingTime are 0, and so is SeasonProgress. A season whose start equals its end has
//   progress 0 as well.
// Every setter marks the feature dirty, so Updated is raised once in the frame's late step.
//
// Administrators get 9999999 from ActivateLevel and UnlockLevel: the league never
// initialises for them, OpenLeague shows the locked popup, OpenMainScene does nothing.
//
// Rules: main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::network {
class BaseRequest;
}
namespace foundation::json {
class Value;
}

namespace features::leagues::League {

struct LeagueDataResponseData;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    enum class Progression { Stagnant = 0, Better = 1, Worse = 2 };
    using Span = std::chrono::milliseconds;

    static constexpr std::string_view LeagueAddress = "league/scenes/League";
    static constexpr std::string_view LockedAddress = "league/scenes/LeagueLocked";
    static constexpr std::string_view SeasonFinaleAddress = "league/scenes/LeagueSeasonFinale";
    static constexpr std::string_view FeatureTeaserAddress = "league/teaser/Feature Teaser";
    static constexpr int AdminLevel = 9999999;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // ScenesManager::ShowPopupScene and ShowOverlayScene (with history). Empty: the
        // running scene manager's.
        std::function<void(const std::string& address)> showPopupScene;
        std::function<void(const std::string& address)> showOverlayScene;
        // The player's level, id and administrator flag. Empty: the running data manager's
        // user (0, "" and false without one).
        std::function<int()> level;
        std::function<std::string()> userId;
        std::function<bool()> isAdmin;
        // DataManager::ServerTime. Empty: DataManager::CurrentServerTime().
        std::function<std::chrono::local_seconds()> serverNow;
        // Data::UserData::SetWalletChips. Empty: the running data manager's user.
        std::function<void(std::int64_t chips)> setWalletChips;
        // Configuration::Config::WebCdn. Empty: the running configuration's ("" without one).
        std::function<std::string()> webCdn;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State
    std::int32_t Division() const { return _division; }
    void SetDivision(std::int32_t value);
    std::int32_t Rank() const { return _rank; }
    void SetRank(std::int32_t value);
    std::int32_t LeaguePoints() const { return _leaguePoints; }
    void SetLeaguePoints(std::int32_t value);
    std::int32_t PreviousDivision() const { return _previousDivision; }
    void SetPreviousDivision(std::int32_t value);
    std::int32_t PreviousRank() const { return _previousRank; }
    void SetPreviousRank(std::int32_t value);
    std::int32_t PreviousScore() const { return _previousScore; }
    void SetPreviousScore(std::int32_t value);
    std::int64_t RankingReward() const { return _rankingReward; }
    void SetRankingReward(std::int64_t value);
    bool RewardCollected() const { return _rewardCollected; }
    void SetRewardCollected(bool value);

    // --- Derived
    Progression DivisionProgression() const;
    Progression RankingProgression() const;
    // The season's length; 0 without a season.
    Span TimeSpan() const;
    // The season's end minus the server time; negative after the end, 0 without a season.
    Span RemainingTime() const;
    // RemainingTime over the season's length; 0 for a season of length 0 or none.
    float SeasonProgress() const;
    static std::string TranslatedDivisionName(std::int32_t division);
    std::string UserDivisionTranslated() const { return TranslatedDivisionName(_division); }

    // --- Player
    static int PlayerLevel();
    static std::string UserId();
    static std::string WebCdn();

    // --- Operations
    void OpenLeague();
    void OpenMainScene(const std::string& parameter) override;
    // The heartbeat listener.
    void SetLeagueData(const core::network::BaseRequest& heartbeat);
    void SetLeagueData(const foundation::json::Value& heartbeat);
    // The collect call's answer (its whole JSON object).
    void ApplyCollectAnswer(const foundation::json::Value& answer);

    // --- Feature contract
    int ActivateLevel() const override;
    int UnlockLevel() const override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    static void ShowPopup(const std::string& address);
    static void ShowOverlay(const std::string& address);

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    void Apply(const LeagueDataResponseData& data);
    template <class V>
    void Write(V& field, V value);

    std::int32_t _division = 0;
    std::int32_t _rank = 0;
    std::int32_t _leaguePoints = 0;
    std::int32_t _previousDivision = 0;
    std::int32_t _previousRank = 0;
    std::int32_t _previousScore = 0;
    std::int64_t _rankingReward = 0;
    bool _rewardCollected = false;
    std::optional<std::chrono::local_seconds> _leagueStartedOn;
    std::optional<std::chrono::local_seconds> _leagueEndsOn;
    platform::engine::Subscription _heartbeat;
};

}  // namespace features::leagues::League
