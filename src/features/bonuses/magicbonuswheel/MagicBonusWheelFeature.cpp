/*
 * Keeps the wheel's last known state and runs its claim, video and opening steps. Heartbeats and
 * claim answers arrive as callbacks and write through the setters, which mark the feature dirty.
 * The wait is stored as an instant on the server clock, so IsCollectAble and TimeUntilCollect work
 * it out on demand and nothing has to tick. Access to the session, the video manager, the start
 * count and the platform goes through one shared set of hooks, each with a fallback when it is
 * empty.
 */
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "core/app/Session.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelLogChannel.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelRequests.h"
#include "features/bonuses/magicbonuswheel/WheelFields.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "services/ads/VideoAdManager.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

using foundation::Log;

// A function-local static is built on first use, so hooks can be set during static initialisation
// of other files without depending on its order.
Feature::Services& ServicesSlot() {
    static Feature::Services services;
    return services;
}

// Halves to the even number, as the backend's amounts are rounded.
int RoundHalfToEven(double value) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return static_cast<int>(std::nearbyint(value));
}

bool OnWindows() {
    if (const auto& hook = Feature::GetServices().runningOnWindows) {
        return hook();
    }
    // A platform query that throws counts as not Windows, so the feedback check after a claim
    // still runs to its end.
    try {
        return core::app::Device::RunningOnWindows();
    } catch (const std::exception&) {
        return false;
    }
}

int AppStarts() {
    if (const auto& hook = Feature::GetServices().appStarts) {
        return hook();
    }
    return foundation::LocalStorage::GetPlayerPref("TotalAppStartsSinceInstall", 0);
}

}  // namespace

void Feature::SetServices(Services services) {
    ServicesSlot() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return ServicesSlot();
}

void Feature::ReloadSession(bool force) {
    if (const auto& reload = GetServices().reloadSession) {
        reload(force);
    } else if (auto* session = core::app::Session::Current()) {
        session->Reload(force);
    }
}

services::ads::VideoAdManager* Feature::VideoAds() {
    const auto& hook = GetServices().videoAds;
    // Only an empty hook falls back to the running manager; a null returned by a set hook is
    // passed on as it is.
    return hook ? hook() : services::ads::VideoAdManager::Running();
}

bool Feature::ShouldShowFeedback(const FeedbackFacts& facts) {
    // Level 99 still passes, 100 does not.
    if (facts.onWindows || !facts.hasUser || facts.level > FeedbackMaxLevel) {
        return false;
    }
    if (facts.appStarts == facts.firstShowAfter) {
        return true;
    }
    // With firstShowAfter 3 and showAfterEach 10, the starts 3, 10, 20 and 30 pass. The test
    // against 0 must stay in front, because a remainder by 0 is undefined; 0 thus switches the
    // repetition off.
    return facts.showAfterEach != 0 && facts.appStarts % facts.showAfterEach == 0;
}

// --- Data

void Feature::SetLoyaltyBonusAmount(int value) {
    _loyaltyBonusAmount = value;
    SetDirty();
}

void Feature::SetPremiumBonusAmount(int value) {
    _premiumBonusAmount = value;
    SetDirty();
}

void Feature::SetPremiumBonusMultiplier(float value) {
    _premiumBonusMultiplier = value;
    SetDirty();
}

void Feature::SetWinningFieldAmount(int value) {
    _winningFieldAmount = value;
    SetDirty();
}

void Feature::SetTotalBonus(int value) {
    _totalBonus = value;
    SetDirty();
}

void Feature::SetSecondsUntilNextCollect(int seconds) {
    _secondsUntilNextCollect = seconds;
    // The seconds count from this call, so it belongs directly after receipt of the answer. With 0
    // the instant equals now, and the strict comparison in IsCollectAble turns true only once the
    // clock has moved past it.
    SetNextCollectAble(ServerNow() + std::chrono::seconds(seconds));
}

void Feature::SetNextCollectAble(Clock::time_point instant) {
    _nextCollectAble = instant;
    SetDirty();
}

void Feature::SetLastEarned(int value) {
    _lastEarned = value;
    SetDirty();
}

void Feature::SetWinningFieldIndex(int value) {
    _winningFieldIndex = value;
    SetDirty();
}

std::vector<std::int64_t> Feature::AllFields() const {
    return {_allFields.begin(), _allFields.end()};
}

void Feature::SetAllFields(const std::array<std::int64_t, FieldCount>& fields) {
    _allFields = fields;
    SetDirty();
}

// --- Clock

Feature::Clock::time_point Feature::ServerNow() {
    if (const auto* data = core::data::DataManager::Running()) {
        return data->ServerTimePoint();
    }
    // Without a DataManager the time comes from UnixTime in whole seconds.
    return Clock::time_point(std::chrono::seconds(foundation::UnixTime::CurrentTime()));
}

bool Feature::IsCollectAble() const {
    return _nextCollectAble < ServerNow();
}

std::chrono::seconds Feature::TimeUntilCollect() const {
    const auto now = ServerNow();
    // Returning here also keeps the initial time_point::min() out of the subtraction below, which
    // would overflow.
    if (_nextCollectAble <= now) {
        return std::chrono::seconds(0);
    }
    // The cast cuts fractions off: with 900 ms left this returns 0 while IsCollectAble is still
    // false. MagicBonusWheelLine handles that gap.
    return std::chrono::duration_cast<std::chrono::seconds>(_nextCollectAble - now);
}

// --- Start

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    if (auto* ads = VideoAds()) {
        // The subscription lives as long as the member holding it. The handler goes through the
        // Ref, so a call after the feature's end finds null and does nothing.
        _videoSuccess = ads->RewardedVideoSuccess.SubscribeScoped([self](Placement placement) {
            if (auto* feature = self.Get()) {
                feature->OnRewardedVideoSuccess(placement);
            }
        });
    }
    if (auto* data = core::data::DataManager::Running()) {
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& heartbeat) {
            auto* feature = self.Get();
            if (feature && heartbeat) {
                feature->ApplyHeartbeat(*heartbeat);
            }
        });
    }
    AddTeaser();
    co_return;
}

// --- Heartbeat

void Feature::ApplyHeartbeat(const core::network::HeartbeatRequest& heartbeat) {
    const auto& response = heartbeat.Response();
    if (!response || !response->MagicWheelBonus) {
        return;
    }
    ReadAllFields(heartbeat);
    const auto* data = core::data::DataManager::Running();
    // Without a DataManager the switch counts as on. While it is on, an answer without
    // Advertisements turns the reduction off.
    const bool reduceSwitch =
        !data || data->RemoteConfig().MagicWheelVideoTimeReduceFeatureEnabled();
    if (reduceSwitch) {
        _reduceTimeEnabled =
            response->Advertisements && response->Advertisements->MagicWheelRefreshReduce;
    }
    const auto& block = *response->MagicWheelBonus;
    // A block without Detail yields default values, so the parts of an earlier win are overwritten
    // instead of lingering beside the new total.
    const auto detail =
        block.Detail.value_or(core::network::MagicWheelBonusResponseData::DetailData{});
    SetPremiumBonusAmount(detail.AmountPremium);
    SetLoyaltyBonusAmount(RoundHalfToEven(detail.AmountLoyalty));
    SetPremiumBonusMultiplier(detail.AmountPremiumBonus);
    SetWinningFieldAmount(RoundHalfToEven(detail.Amount));
    SetTotalBonus(block.Amount);
    SetSecondsUntilNextCollect(block.NextBook);
    SetLastEarned(block.LastEarned);
    // The backend counts fields from 1, the index from 0: field 7 is stored as 6.
    SetWinningFieldIndex(block.WinnerField - 1);
    // Set after the values above, since it is what lets OpenMainLayer and the player line use
    // them.
    _hasData = true;
}

void Feature::ReadAllFields(const core::network::HeartbeatRequest& heartbeat) {
    WheelFields fields;
    // An exception is logged and ends here, so ApplyHeartbeat still takes over the rest of the
    // block.
    try {
        fields = ReadWheelFields(heartbeat.ObjectResponse());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Magic wheel: allFields unreadable: ") + e.what(), LogChannelName);
    }
    if (!fields.found) {
        Log::Warning("Magic wheel: no allFields, the fields read 0", LogChannelName);
    } else if (fields.missing > 0) {
        Log::Warning("Magic wheel: allFields lacks " + std::to_string(fields.missing) +
                         " of the fields 1 to 20",
                     LogChannelName);
    }
    if (fields.leftOff > 0) {
        Log::Warning("Magic wheel: " + std::to_string(fields.leftOff) +
                         " further allFields entries are left off",
                     LogChannelName);
    }
    // Runs after a warning too: the amounts of the previous heartbeat are replaced, not kept.
    SetAllFields(fields.amounts);
}

// --- Opening

void Feature::OpenMainLayer() {
    if (!_hasData) {
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(MainLayerAddress));
    }
}

void Feature::OpenMainScene(const std::string&) {
    if (core::feature::internal::PlayerLevel() >= ActivateLevel()) {
        OpenMainLayer();
    }
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// --- Claim and videos

void Feature::Collect(bool doubleReward) {
    const platform::engine::Ref<Feature> self(this);
    // Sends without asking IsCollectAble. Both handlers look the feature up again, as it may be
    // gone when the answer comes; an empty answer changes nothing and is not counted as failed.
    std::make_shared<BonusRequest>(doubleReward)
        ->Request(
            [self](const auto& response) {
                auto* feature = self.Get();
                if (feature && response) {
                    feature->OnBonusAnswer(*response);
                }
            },
            [self](const auto&) {
                if (auto* feature = self.Get()) {
                    // Does not mark the feature dirty; the player line notices the failure by
                    // comparing this count with its own.
                    ++feature->_failedCollects;
                }
            });
}

void Feature::OnBonusAnswer(const BonusResponse& response) {
    Log::Print("Magic Bonus -> BonusRequest - HandleResponse", LogChannelName);
    // Only the total, the wait and the chips come from a claim answer. The winning field, the
    // parts of the win and LastEarned keep the last heartbeat's values until the next one.
    SetTotalBonus(response.Amount);
    SetSecondsUntilNextCollect(response.NextBook);
    if (auto* data = core::data::DataManager::Running()) {
        data->User().SetWalletChips(response.Chips);
    }
    CheckFeedback();
}

void Feature::CheckFeedback() {
    const auto* data = core::data::DataManager::Running();
    FeedbackFacts facts;
    facts.onWindows = OnWindows();
    // Without a DataManager this is false, which alone makes ShouldShowFeedback refuse, so the
    // zeros filled in below never decide anything.
    facts.hasUser = data != nullptr;
    facts.level = data ? data->User().Level() : 0;
    facts.appStarts = AppStarts();
    facts.firstShowAfter = data ? data->RemoteConfig().FeedbackFirstShowAfterAppStarts() : 0;
    facts.showAfterEach = data ? data->RemoteConfig().FeedbackShowAfterEachAppStarts() : 0;
    if (!ShouldShowFeedback(facts)) {
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlaySceneAndPurgeHistory(std::string(FeedbackAddress));
    }
}

void Feature::OnRewardedVideoSuccess(Placement placement) {
    // The event reports other placements as well; they are ignored here.
    if (placement != Placement::Reduction) {
        return;
    }
    std::make_shared<BonusVideoReductionRequest>()->Request(
        [](const auto&) { ReloadSession(false); });
}

}  // namespace features::bonuses::MagicBonusWheel
