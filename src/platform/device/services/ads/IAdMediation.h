#pragma once
// The ad-mediation service as the program's ad wrapper sees it: initialised once with the app
// id, it makes rewarded and interstitial ad objects for ad units; each object loads one ad,
// shows it and reports what happens through its events.
//
//   mediation.Initialize(appId, {debug}, onSdkInitialised, onAdapterStatuses);
//   auto ad = mediation.CreateRewardedAd(rewardedUnit);
//   ad->Loaded.Subscribe([&] { ad->Show(); });
//   ad->RewardEarned.Subscribe([&](const AdReward&) { earned = true; });
//   ad->Closed.Subscribe([&] { ... earned ? rewarded : cancelled ... });
//   ad->Load();
//
// Rules: calls from the main thread; events are raised on the main thread in a later frame.
// Destroying an ad object drops everything it had still to report.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::device {

struct AdMediationSettings {
    bool debugMode = false;
};

struct AdapterStatus {
    std::string name;
    std::string state;  // "Ready" or "NotReady"
    std::string description;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual const std::string& AdUnit() const = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    engine::Event<> Loaded;
    engine::Event<const AdError&> LoadFailed;
    engine::Event<> Displayed;
    engine::Event<const AdError&> ShowFailed;
    engine::Event<> Clicked;
    engine::Event<const AdReward&> RewardEarned;
    engine::Event<> Closed;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual const std::string& AdUnit() const = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    engine::Event<> Loaded;
    engine::Event<const AdError&> LoadFailed;
    engine::Event<> Displayed;
    engine::Event<const AdError&> ShowFailed;
    engine::Event<> Clicked;
    engine::Event<> Closed;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual void Initialize(const std::string& appId, const AdMediationSettings& settings,
                            std::function<void(bool success, const std::string& description)> onSdk,
                            std::function<void(const std::vector<AdapterStatus>&)> onAdapters) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& adUnit) = 0;
};

}  // namespace platform::device
