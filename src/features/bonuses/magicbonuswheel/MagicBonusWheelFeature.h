#pragma once
// MagicBonusWheel::Feature: the free chip bonus of a 20-field wheel, claimable at intervals
// (namespace features::bonuses::MagicBonusWheel; log channel "magicwheel").
//
//   auto* wheel = MagicBonusWheel::Feature::Instance();
//   if (wheel->IsCollectAble()) wheel->OpenMainLayer();
//   wheel->Collect(/*doubleReward=*/true);      // "bonus", not awaited
//
// The backend decides everything: every heartbeat's "magicwheelBonus" block brings the
// field amounts ("allFields" "1".."20"), the winning field, the parts of the win and
// "nextBook", the seconds until the next claim. Only the keys "1".."20" are read, into their
// places; a missing one leaves 0 with a warning, further entries are left off with a warning.
// A heartbeat without the block changes nothing.
//
// State:
// - NextCollectAble: server time at receipt plus SecondsUntilNextCollect; the smallest time
//   point before the first block (so the wheel reads collectable). Only a heartbeat or a
//   claim answer moves it; IsCollectAble compares strictly, TimeUntilCollect is never
//   negative, and both run on DataManager's server clock.
// - HasData: set by the first wheel block, never cleared.
// - ReduceTimeEnabled: the heartbeat's Advertisements.MagicWheelRefreshReduce while the remote
//   switch "video_timereducing_disabled" is off; kept while it is on.
// Every setter of the ten data fields marks the feature dirty (Updated once per frame).
//
// Claim: Collect sends "bonus"; its answer sets TotalBonus, SecondsUntilNextCollect and the
// wallet's chips, then the feedback overlay may open (ShouldShowFeedback). A failed claim is
// logged by the request framework and changes nothing but FailedCollects. A rewarded video of the
// placement Reduction sends "video/magicWheel", whose answer asks for a session reload (no force).
//
// Rules: main thread only. The heartbeat and video subscriptions start in InitializeAsync and
// end with the feature; answers after it are dropped.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Event.h"
#include "services/ads/RewardedVideoPlacement.h"

namespace core::network {
class HeartbeatRequest;
}
namespace services::ads {
class VideoAdManager;
}

namespace features::bonuses::MagicBonusWheel {

struct BonusResponse;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using Clock = std::chrono::system_clock;
    using Placement = services::ads::RewardedVideoAd::PlacementType;

    static constexpr std::size_t FieldCount = 20;
    static constexpr std::string_view MainLayerAddress = "magicbonuswheel/scenes/MagicBonusWheel";
    static constexpr std::string_view BarTeaserAddress = "magicbonuswheel/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress =
        "magicbonuswheel/teaser/Feature Teaser";
    static constexpr std::string_view FeedbackAddress = "feedback/scenes/Feedback";
    static constexpr int FeedbackMaxLevel = 99;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // App::VideoAds. Empty: VideoAdManager::Running(); null: no video is offered or
        // followed.
        std::function<services::ads::VideoAdManager*()> videoAds;
        // Session::Reload(force). Empty: the current session's.
        std::function<void(bool force)> reloadSession;
        // StartUp::TotalAppStartsSinceInstall. Empty: the settings store's count.
        std::function<int()> appStarts;
        // Device::RunningOnWindows. Empty: the build's platform (false when it has none).
        std::function<bool()> runningOnWindows;
    };
    static void SetServices(Services services);
    static const Services& GetServices();
    // Session::Reload(force) through the hook.
    static void ReloadSession(bool force);
    // The video manager through the hook.
    static services::ads::VideoAdManager* VideoAds();

    // What decides the feedback overlay after a claim.
    struct FeedbackFacts {
        bool onWindows = false;
        bool hasUser = true;
        int level = 1;
        int appStarts = 1;
        int firstShowAfter = 0;
        int showAfterEach = 0;
    };
    static bool ShouldShowFeedback(const FeedbackFacts& facts);

    // --- Data, as last received
    int LoyaltyBonusAmount() const { return _loyaltyBonusAmount; }
    void SetLoyaltyBonusAmount(int value);
    int PremiumBonusAmount() const { return _premiumBonusAmount; }
    void SetPremiumBonusAmount(int value);
    float PremiumBonusMultiplier() const { return _premiumBonusMultiplier; }
    void SetPremiumBonusMultiplier(float value);
    int WinningFieldAmount() const { return _winningFieldAmount; }
    void SetWinningFieldAmount(int value);
    int TotalBonus() const { return _totalBonus; }
    void SetTotalBonus(int value);
    int SecondsUntilNextCollect() const { return _secondsUntilNextCollect; }
    // Also sets NextCollectAble from the server time now.
    void SetSecondsUntilNextCollect(int seconds);
    Clock::time_point NextCollectAble() const { return _nextCollectAble; }
    void SetNextCollectAble(Clock::time_point instant);
    int LastEarned() const { return _lastEarned; }
    void SetLastEarned(int value);
    int WinningFieldIndex() const { return _winningFieldIndex; }
    void SetWinningFieldIndex(int value);
    // A copy.
    std::vector<std::int64_t> AllFields() const;
    void SetAllFields(const std::array<std::int64_t, FieldCount>& fields);
    bool HasData() const { return _hasData; }
    bool ReduceTimeEnabled() const { return _reduceTimeEnabled; }

    // --- State on the server clock
    bool IsCollectAble() const;
    std::chrono::seconds TimeUntilCollect() const;
    static Clock::time_point ServerNow();

    // --- Operations
    // The popup MainLayerAddress once a wheel block arrived; nothing before.
    void OpenMainLayer();
    // OpenMainLayer from the player's activation level on; the parameter is not read.
    void OpenMainScene(const std::string& parameter) override;
    void Collect(bool doubleReward);
    // Claims whose answer failed since the feature started (the player view tells them).
    int FailedCollects() const { return _failedCollects; }
    // One heartbeat's answer (the handler of DataManager::HeartbeatReceived).
    void ApplyHeartbeat(const core::network::HeartbeatRequest& heartbeat);
    void OnRewardedVideoSuccess(Placement placement);

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void OnBonusAnswer(const BonusResponse& response);
    void CheckFeedback();
    void ReadAllFields(const core::network::HeartbeatRequest& heartbeat);

    int _loyaltyBonusAmount = 0;
    int _premiumBonusAmount = 0;
    float _premiumBonusMultiplier = 0;
    int _winningFieldAmount = 0;
    int _totalBonus = 0;
    int _secondsUntilNextCollect = 0;
    int _failedCollects = 0;
    Clock::time_point _nextCollectAble = Clock::time_point::min();
    int _lastEarned = 0;
    int _winningFieldIndex = 0;
    std::array<std::int64_t, FieldCount> _allFields{};
    bool _hasData = false;
    bool _reduceTimeEnabled = false;
    platform::engine::Subscription _heartbeat;
    platform::engine::Subscription _videoSuccess;
};

}  // namespace features::bonuses::MagicBonusWheel
