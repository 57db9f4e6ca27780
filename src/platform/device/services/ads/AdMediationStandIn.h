#pragma once
// AdMediationStandIn: an ad-mediation service that shows no ads. Initialisation answers in the
// next frame (success with one ready adapter unless the test set otherwise, or a throw when
// SetInitializeThrows is set); ad objects do what the test makes them do, each step raised in
// the next frame.
//
//   AdMediationStandIn mediation(loop);
//   auto ad = mediation.CreateRewardedAd("rewarded-unit");
//   ad->Load();
//   auto* standIn = mediation.LatestRewardedAd();
//   standIn->SimulateLoaded();                       // next frame: Loaded
//   standIn->SimulateWatchedToEnd({"chips", 1});     // Displayed, RewardEarned, Closed
//   standIn->SimulateClosedEarly();                  // Displayed, Closed
//
// Show on an ad that has not loaded raises ShowFailed {-1, "The ad is not loaded"}. The
// stand-in keeps track of the ad objects that still exist (ads the caller destroyed drop out).
//
// Answered rewarded videos (a development run's --watch-video): with SetRewardedOutcome every
// rewarded ad loads when asked and ends its show as told, each step in a later frame:
//
//   mediation.SetRewardedOutcome(RewardedOutcome::Watched);   // Displayed, RewardEarned, Closed
//   RewardedOutcome::Closed                                    // Displayed, Closed
//   RewardedOutcome::Failed                                    // ShowFailed {-2, ...}
//
// Answered ads of both kinds (a run's --ad-answer): SetAnswer makes every rewarded and
// interstitial ad load when asked and end its show as told; loading takes that many seconds of
// engine time, and so does a shown ad until its end (reward and close). An interstitial
// watched or closed is displayed, then closed.
//
//   mediation.SetAnswer(RewardedOutcome::Watched, 1.0);
// Rules: main thread only; the loop must outlive the stand-in and its ads.

#include <optional>

#include "platform/device/services/ads/IAdMediation.h"
#include "platform/device/services/ads/RewardedOutcome.h"
#include "platform/device/services/internal/MainThread.h"

namespace platform::device {

class AdMediationStandIn;

class RewardedAdStandIn final : public IRewardedAd {
public:
    RewardedAdStandIn(AdMediationStandIn& owner, engine::Loop& loop, std::string adUnit);
    ~RewardedAdStandIn() override;

    const std::string& AdUnit() const override { return _adUnit; }
    void Load() override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    void SimulateLoaded();
    void SimulateLoadFailed(AdError error);
    void SimulateDisplayed();
    void SimulateShowFailed(AdError error);
    void SimulateClicked();
    void SimulateRewardEarned(AdReward reward);
    void SimulateClosed();
    void SimulateWatchedToEnd(AdReward reward);
    void SimulateClosedEarly();

    int LoadRequests() const { return _loadRequests; }
    int ShowRequests() const { return _showRequests; }

private:
    friend class AdMediationStandIn;
    AdMediationStandIn* _owner;
    internal::MainThread _main;
    std::string _adUnit;
    bool _loaded = false;
    int _loadRequests = 0;
    int _showRequests = 0;
};

class InterstitialAdStandIn final : public IInterstitialAd {
public:
    InterstitialAdStandIn(AdMediationStandIn& owner, engine::Loop& loop, std::string adUnit);
    ~InterstitialAdStandIn() override;

    const std::string& AdUnit() const override { return _adUnit; }
    void Load() override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    void SimulateLoaded();
    void SimulateLoadFailed(AdError error);
    void SimulateDisplayed();
    void SimulateShowFailed(AdError error);
    void SimulateClicked();
    void SimulateClosed();

    int LoadRequests() const { return _loadRequests; }
    int ShowRequests() const { return _showRequests; }

private:
    friend class AdMediationStandIn;
    AdMediationStandIn* _owner;
    internal::MainThread _main;
    std::string _adUnit;
    bool _loaded = false;
    int _loadRequests = 0;
    int _showRequests = 0;
};

class AdMediationStandIn final : public IAdMediation {
public:
    explicit AdMediationStandIn(engine::Loop& loop);
    ~AdMediationStandIn() override;

    void Initialize(const std::string& appId, const AdMediationSettings& settings,
                    std::function<void(bool success, const std::string& description)> onSdk,
                    std::function<void(const std::vector<AdapterStatus>&)> onAdapters) override;
    bool IsInitialized() const override { return _initialized; }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnit) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& adUnit) override;

    // --- The test's side
    void SetInitializationResult(bool success, std::string description);
    void SetAdapters(std::vector<AdapterStatus> adapters) { _adapters = std::move(adapters); }
    void SetInitializeThrows(std::optional<std::string> message) { _throws = std::move(message); }
    // How every rewarded ad's show ends from now on; none: as each test makes it.
    void SetRewardedOutcome(std::optional<RewardedOutcome> outcome) { _rewardedOutcome = outcome; }
    // How every ad's show ends from now on, and how long a shown ad lasts; none: as each test
    // makes it.
    void SetAnswer(std::optional<RewardedOutcome> outcome, double showSeconds) {
        _rewardedOutcome = outcome;
        _interstitialOutcome = outcome;
        _showSeconds = showSeconds;
    }

    // --- What it holds
    const std::string& AppId() const { return _appId; }
    const AdMediationSettings& Settings() const { return _settings; }
    int InitializeCalls() const { return _initializeCalls; }
    // The ad objects that still exist, oldest first; nullptr when there is none.
    const std::vector<RewardedAdStandIn*>& RewardedAds() const { return _rewarded; }
    const std::vector<InterstitialAdStandIn*>& InterstitialAds() const { return _interstitials; }
    RewardedAdStandIn* LatestRewardedAd() const;
    InterstitialAdStandIn* LatestInterstitialAd() const;
    int RewardedAdsCreated() const { return _rewardedCreated; }
    int InterstitialAdsCreated() const { return _interstitialsCreated; }

private:
    friend class RewardedAdStandIn;
    friend class InterstitialAdStandIn;

    internal::MainThread _main;
    bool _initialized = false;
    bool _success = true;
    std::string _description = "Initialization complete";
    std::vector<AdapterStatus> _adapters{{"StandInAdapter", "Ready", "Stand-in adapter"}};
    std::optional<std::string> _throws;
    std::optional<RewardedOutcome> _rewardedOutcome;
    std::optional<RewardedOutcome> _interstitialOutcome;
    double _showSeconds = 0;
    std::string _appId;
    AdMediationSettings _settings;
    int _initializeCalls = 0;
    std::vector<RewardedAdStandIn*> _rewarded;
    std::vector<InterstitialAdStandIn*> _interstitials;
    int _rewardedCreated = 0;
    int _interstitialsCreated = 0;
};

}  // namespace platform::device
