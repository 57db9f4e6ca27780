#include "platform/device/services/ads/AdMediationStandIn.h"

#include <algorithm>
#include <stdexcept>

namespace platform::device {
namespace {

const AdError kNotLoaded{-1, "The ad is not loaded"};
const AdError kFailedAsTold{-2, "The stand-in ad failed as told"};
const AdReward kStandInReward{"reward", 1};

template <class T>
void Forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// --- Rewarded

RewardedAdStandIn::RewardedAdStandIn(AdMediationStandIn& owner, engine::Loop& loop,
                                     std::string adUnit)
    : _owner(&owner), _main(loop), _adUnit(std::move(adUnit)) {}

RewardedAdStandIn::~RewardedAdStandIn() {
    if (_owner) {
        Forget(_owner->_rewarded, this);
    }
}

void RewardedAdStandIn::Load() {
    ++_loadRequests;
    if (_owner && _owner->_rewardedOutcome) {
        _main.PostAfter(_owner->_showSeconds, [this] {
            _loaded = true;
            Loaded.Raise();
        });
    }
}

void RewardedAdStandIn::Show() {
    ++_showRequests;
    if (!_loaded) {
        SimulateShowFailed(kNotLoaded);
        return;
    }
    if (!_owner || !_owner->_rewardedOutcome) {
        return;
    }
    const RewardedOutcome outcome = *_owner->_rewardedOutcome;
    if (outcome == RewardedOutcome::Failed) {
        SimulateShowFailed(kFailedAsTold);
        return;
    }
    SimulateDisplayed();
    _main.PostAfter(_owner->_showSeconds, [this, outcome] {
        if (outcome == RewardedOutcome::Watched) {
            RewardEarned.Raise(kStandInReward);
        }
        _loaded = false;
        Closed.Raise();
    });
}

void RewardedAdStandIn::SimulateLoaded() {
    _main.Post([this] {
        _loaded = true;
        Loaded.Raise();
    });
}

void RewardedAdStandIn::SimulateLoadFailed(AdError error) {
    _main.Post([this, error] { LoadFailed.Raise(error); });
}

void RewardedAdStandIn::SimulateDisplayed() {
    _main.Post([this] { Displayed.Raise(); });
}

void RewardedAdStandIn::SimulateShowFailed(AdError error) {
    _main.Post([this, error] { ShowFailed.Raise(error); });
}

void RewardedAdStandIn::SimulateClicked() {
    _main.Post([this] { Clicked.Raise(); });
}

void RewardedAdStandIn::SimulateRewardEarned(AdReward reward) {
    _main.Post([this, reward] { RewardEarned.Raise(reward); });
}

void RewardedAdStandIn::SimulateClosed() {
    _main.Post([this] {
        _loaded = false;  // an ad is shown once
        Closed.Raise();
    });
}

void RewardedAdStandIn::SimulateWatchedToEnd(AdReward reward) {
    SimulateDisplayed();
    SimulateRewardEarned(std::move(reward));
    SimulateClosed();
}

void RewardedAdStandIn::SimulateClosedEarly() {
    SimulateDisplayed();
    SimulateClosed();
}

// --- Interstitial

InterstitialAdStandIn::InterstitialAdStandIn(AdMediationStandIn& owner, engine::Loop& loop,
                                             std::string adUnit)
    : _owner(&owner), _main(loop), _adUnit(std::move(adUnit)) {}

InterstitialAdStandIn::~InterstitialAdStandIn() {
    if (_owner) {
        Forget(_owner->_interstitials, this);
    }
}

void InterstitialAdStandIn::Load() {
    ++_loadRequests;
    if (_owner && _owner->_interstitialOutcome) {
        _main.PostAfter(_owner->_showSeconds, [this] {
            _loaded = true;
            Loaded.Raise();
        });
    }
}

void InterstitialAdStandIn::Show() {
    ++_showRequests;
    if (!_loaded) {
        SimulateShowFailed(kNotLoaded);
        return;
    }
    if (!_owner || !_owner->_interstitialOutcome) {
        return;
    }
    if (*_owner->_interstitialOutcome == RewardedOutcome::Failed) {
        SimulateShowFailed(kFailedAsTold);
        return;
    }
    SimulateDisplayed();
    _main.PostAfter(_owner->_showSeconds, [this] {
        _loaded = false;
        Closed.Raise();
    });
}

void InterstitialAdStandIn::SimulateLoaded() {
    _main.Post([this] {
        _loaded = true;
        Loaded.Raise();
    });
}

void InterstitialAdStandIn::SimulateLoadFailed(AdError error) {
    _main.Post([this, error] { LoadFailed.Raise(error); });
}

void InterstitialAdStandIn::SimulateDisplayed() {
    _main.Post([this] { Displayed.Raise(); });
}

void InterstitialAdStandIn::SimulateShowFailed(AdError error) {
    _main.Post([this, error] { ShowFailed.Raise(error); });
}

void InterstitialAdStandIn::SimulateClicked() {
    _main.Post([this] { Clicked.Raise(); });
}

void InterstitialAdStandIn::SimulateClosed() {
    _main.Post([this] {
        _loaded = false;
        Closed.Raise();
    });
}

// --- Mediation

AdMediationStandIn::AdMediationStandIn(engine::Loop& loop) : _main(loop) {}

AdMediationStandIn::~AdMediationStandIn() {
    for (auto* ad : _rewarded) {
        ad->_owner = nullptr;
    }
    for (auto* ad : _interstitials) {
        ad->_owner = nullptr;
    }
}

void AdMediationStandIn::Initialize(
    const std::string& appId, const AdMediationSettings& settings,
    std::function<void(bool success, const std::string& description)> onSdk,
    std::function<void(const std::vector<AdapterStatus>&)> onAdapters) {
    ++_initializeCalls;
    if (_throws) {
        throw std::runtime_error(*_throws);
    }
    _appId = appId;
    _settings = settings;
    _main.Post([this, onSdk = std::move(onSdk), onAdapters = std::move(onAdapters)] {
        _initialized = _success;
        if (onSdk) {
            onSdk(_success, _description);
        }
        if (onAdapters) {
            onAdapters(_adapters);
        }
    });
}

void AdMediationStandIn::SetInitializationResult(bool success, std::string description) {
    _success = success;
    _description = std::move(description);
}

std::unique_ptr<IRewardedAd> AdMediationStandIn::CreateRewardedAd(const std::string& adUnit) {
    auto ad = std::make_unique<RewardedAdStandIn>(*this, _main.Loop(), adUnit);
    _rewarded.push_back(ad.get());
    ++_rewardedCreated;
    return ad;
}

std::unique_ptr<IInterstitialAd> AdMediationStandIn::CreateInterstitialAd(
    const std::string& adUnit) {
    auto ad = std::make_unique<InterstitialAdStandIn>(*this, _main.Loop(), adUnit);
    _interstitials.push_back(ad.get());
    ++_interstitialsCreated;
    return ad;
}

RewardedAdStandIn* AdMediationStandIn::LatestRewardedAd() const {
    return _rewarded.empty() ? nullptr : _rewarded.back();
}

InterstitialAdStandIn* AdMediationStandIn::LatestInterstitialAd() const {
    return _interstitials.empty() ? nullptr : _interstitials.back();
}

}  // namespace platform::device
