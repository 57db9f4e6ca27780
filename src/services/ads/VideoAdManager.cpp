/*
 * Runs both kinds of video advertisement behind the same blocking popup. An interstitial is judged
 * locally, from the last heartbeat's switch and two stored counters, then counted and handed to
 * its player; a rewarded video first needs the server's consent. Each kind holds its own
 * subscriptions to its player, and an outcome drops them and closes the popup before the manager's
 * event is raised. Initialize has to run before the first heartbeat, because the heartbeat's
 * switch takes in its value.
 */
#include "services/ads/VideoAdManager.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/requests/video/VideoRequests.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/frameworks/TelmoraAds.h"

namespace services::ads {

namespace {

using foundation::LocalStorage;
using foundation::Log;

VideoAdServices& VideoAdManagerInstalled() {
    static VideoAdServices services;
    return services;
}

const core::data::RemoteConfig* Remote() {
    const auto& source = VideoAdManagerInstalled().remoteConfig;
    // An installed function decides even when it returns null; the running DataManager is asked
    // only when none is installed.
    if (source) {
        return source();
    }
    auto* data = core::data::DataManager::Running();
    return data ? &data->RemoteConfig() : nullptr;
}

frameworks::TelmoraAds* Ads() {
    if (const auto& source = VideoAdManagerInstalled().telmoraAds) {
        return source();
    }
    return frameworks::FrameworkManager::Instance().TelmoraAds().get();
}

std::string Translate(std::string_view slug,
                      const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* localization = core::l10n::LocalizationManager::Running();
    // Without a running localization the slug itself is shown, as in
    // "###videoads.alert_video_limit_head###".
    return localization ? localization->GetTranslatedText(slug, replacement)
                        : "###" + std::string(slug) + "###";
}

foundation::BreadcrumbMetadata Placement(RewardedVideoAd::PlacementType placement) {
    return {{"placement", std::string(RewardedVideoAd::PlacementName(placement))}};
}

// Day of the year (0 = 1 January) of the Unix time, on the device's local clock.
int LocalDayOfYear(std::int64_t unixSeconds) {
    using namespace std::chrono;
    // Both dates become day counts before the subtraction, so month lengths and leap years are
    // accounted for: 1 February gives 31, and 1 March gives 59, or 60 in a leap year.
    const year_month_day date = foundation::UnixTime::ToDateTime(unixSeconds).Date();
    return static_cast<int>((sys_days(date) - sys_days(date.year() / January / 1)).count());
}

}  // namespace

VideoAdManager::VideoAdManager() {
    _running = this;
}

VideoAdManager::~VideoAdManager() {
    // A newer manager may already have taken the pointer; destroying the older one must not clear
    // it.
    if (_running == this) {
        _running = nullptr;
    }
}

void VideoAdManager::SetServices(VideoAdServices services) {
    VideoAdManagerInstalled() = std::move(services);
}

const VideoAdServices& VideoAdManager::Services() {
    return VideoAdManagerInstalled();
}

void VideoAdManager::Initialize(bool allowedOnPlatform) {
    _allowedOnPlatform = allowedOnPlatform;
}

void VideoAdManager::OnHeartbeatReceived(const core::network::HeartbeatResponse* heartbeat) {
    const core::data::RemoteConfig* remote = Remote();
    // Without remote settings nothing is blocked. The result is a snapshot: a setting or platform
    // permission that changes later takes effect here only with the next heartbeat.
    const bool blocked = remote && remote->InterstitialsBlocked();
    _interstitialAllowed = _allowedOnPlatform && heartbeat && heartbeat->Advertisements &&
                           heartbeat->Advertisements->Interstitials && !blocked;
}

bool VideoAdManager::CanShowInterstitial() {
    // Leaves before the stored values are touched, so a build without ads neither resets the day
    // count nor logs a reason.
    if (!_allowedOnPlatform) {
        return false;
    }
    const core::data::RemoteConfig* remote = Remote();
    const int maxPerDay = remote ? remote->InterstitialsMaxPerDay() : 5;
    const int cooldown = remote ? remote->InterstitialsCooldown() : 1800;
    // 64 bits both ways: a 32-bit time loses every showing past 2038 and with it the limits.
    const std::int64_t last = LocalStorage::GetPlayerPref<std::int64_t>(LastShownKey, 0);
    const std::int64_t now = foundation::UnixTime::CurrentTime64();
    // Has to come before the count is read below. The last start is not moved here, so further
    // checks on the new day write 0 again until CountInterstitial stores a start of that day.
    if (LocalDayOfYear(last) != LocalDayOfYear(now)) {
        LocalStorage::SetPlayerPref<std::int32_t>(NumShownTodayKey, 0);
    }
    const int shown = LocalStorage::GetPlayerPref<std::int32_t>(NumShownTodayKey, 0);

    // With a last start at 10000 and a cool-down of 1800, showing is possible from 11800 on; a
    // check at 11000 logs 800 seconds left. The refusal does not return at once, so one check can
    // log several reasons.
    const bool cooldownOver = now >= last + cooldown;
    if (!cooldownOver) {
        Log::Warning("Interstitial still on cooldown " + std::to_string(last + cooldown - now),
                     LogTag);
    }
    if (shown >= maxPerDay) {
        Log::Warning("Maximum interstitial shown today " + std::to_string(shown) + "/" +
                         std::to_string(maxPerDay),
                     LogTag);
    }
    if (!_interstitialAllowed) {
        Log::Warning("Interstitials not allowed", LogTag);
        return false;
    }
    return cooldownOver && shown < maxPerDay;
}

void VideoAdManager::ShowInterstitial(std::function<void()> onComplete) {
    if (!CanShowInterstitial()) {
        if (onComplete) {
            // A refusal raises neither interstitial event; the callback is the only sign that the
            // caller may go on.
            onComplete();
        }
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(VideoAdSceneAddress));
    }
    CountInterstitial();

    // A new start replaces the previous one, which then reports nothing more.
    _interstitialSucceeded.Reset();
    _interstitialFailed.Reset();
    // Stored before the player is looked up, because the failure path for a missing player also
    // runs the callback through FinishInterstitial. A callback still waiting from an earlier start
    // is overwritten and never runs.
    _interstitialComplete = std::move(onComplete);

    frameworks::TelmoraAds* wrapper = Ads();
    frameworks::InterstitialAd* player = wrapper ? wrapper->InterstitialAd() : nullptr;
    if (!player) {
        OnInterstitialFailed("no ad player");
        return;
    }
    // Both outcomes are subscribed before Show, so one reported during that call would not be
    // missed.
    _interstitialSucceeded =
        player->ShowSucceeded.SubscribeScoped([this] { OnInterstitialShown(); });
    _interstitialFailed = player->ShowFailed.SubscribeScoped(
        [this](const std::string& message) { OnInterstitialFailed(message); });
    player->Show();
}

void VideoAdManager::CountInterstitial() {
    // Only adds one to the stored count, so it relies on CanShowInterstitial having just reset the
    // count on a new day. Writing the time first would hide the day change from a later check if
    // that reset had not happened.
    LocalStorage::SetPlayerPref<std::int64_t>(LastShownKey, foundation::UnixTime::CurrentTime64());
    LocalStorage::SetPlayerPref<std::int32_t>(
        NumShownTodayKey, LocalStorage::GetPlayerPref<std::int32_t>(NumShownTodayKey, 0) + 1);
}

void VideoAdManager::OnInterstitialShown() {
    CloseVideoAdScene();
    FinishInterstitial();
    InterstitialVideoSuccess.Raise();
}

void VideoAdManager::OnInterstitialFailed(const std::string& message) {
    CloseVideoAdScene();
    Log::Error("OnInterstitialVideoShowFailed: " + message, LogTag);
    FinishInterstitial();
    InterstitialVideoFailed.Raise();
}

void VideoAdManager::FinishInterstitial() {
    _interstitialSucceeded.Reset();
    _interstitialFailed.Reset();
    // The member is emptied before the call, so the callback runs at most once, and a callback
    // that starts another interstitial can store its own without losing it here.
    if (auto onComplete = std::exchange(_interstitialComplete, {})) {
        onComplete();
    }
}

void VideoAdManager::CloseVideoAdScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseScene(std::string(VideoAdSceneAddress), false);
    }
}

int VideoAdManager::LimitWarningMinutes(int nextVideoSeconds) {
    // The half minute is added before rounding up: 0 s gives 1, 30 s gives 1, 31 s gives 2, 90 s
    // gives 2 and 91 s gives 3.
    return static_cast<int>(std::ceil(static_cast<float>(nextVideoSeconds) / 60.0f + 0.5f));
}

void VideoAdManager::ShowRewardVideoInfo() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(RewardInfoAddress));
    }
}

void VideoAdManager::StartRewardedVideo(PlacementType placement, bool showLimitWarning) {
    // The answer can arrive after the manager is gone; the weak reference then tests false and the
    // answer is dropped.
    const platform::engine::Ref<VideoAdManager> self = _weak.GetRef();
    auto request = std::make_shared<core::network::VideoBookableRequest>();
    request->Request([self, placement, showLimitWarning](
                         const std::shared_ptr<core::network::VideoBookableResponse>& answer) {
        if (!self || !answer) {
            return;
        }
        if (answer->Video.Video) {
            self->PlayRewardedVideo(placement);
            return;
        }
        // Raised ahead of the warning checks, so listeners get the waiting time even when no popup
        // follows.
        self->RewardedVideoRefused.Raise(answer->Video.NextVideo);
        const auto& showError = VideoAdManagerInstalled().showError;
        if (!showLimitWarning || !showError) {
            return;
        }
        const core::l10n::TextReplacement minutes(
            "timeValue", std::to_string(LimitWarningMinutes(answer->Video.NextVideo)));
        showError(Translate("videoads.alert_video_limit_head") + "\n" +
                  Translate("videoads.alert_video_limit_text", minutes));
    });
}

void VideoAdManager::PlayRewardedVideo(PlacementType placement) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        foundation::SceneParameter parameters(
            "adUnit", std::string(RewardedVideoAd::PlacementName(placement)));
        scenes->ShowPopupScene(std::string(VideoAdSceneAddress), std::move(parameters));
    }
    // A new video replaces the previous one, which then reports nothing more.
    EndRewardedVideo();
    frameworks::TelmoraAds* wrapper = Ads();
    frameworks::RewardedVideoAd* player = wrapper ? wrapper->RewardedVideoAd() : nullptr;
    if (!player) {
        OnRewardedFailed("no ad player");
        return;
    }
    // The handlers for all three outcomes begin with EndRewardedVideo, so the first outcome to
    // arrive silences the other two and a video reports once.
    _rewarded = player->Rewarded.SubscribeScoped([this](PlacementType p) { OnRewarded(p); });
    _canceled = player->Canceled.SubscribeScoped([this](PlacementType p) { OnCanceled(p); });
    _rewardedFailed = player->ShowFailed.SubscribeScoped(
        [this](const std::string& message) { OnRewardedFailed(message); });
    player->Show(placement);
}

void VideoAdManager::EndRewardedVideo() {
    _rewarded.Reset();
    _canceled.Reset();
    _rewardedFailed.Reset();
}

void VideoAdManager::OnRewarded(PlacementType placement) {
    // The old subscriptions and the popup go before RewardedVideoSuccess is raised. A listener may
    // start the next video from that event; cleaning up afterwards would cut off the new video's
    // subscriptions and close its popup.
    EndRewardedVideo();
    CloseVideoAdScene();
    if (const auto& track = VideoAdManagerInstalled().trackVideoRewarded) {
        track();
    }
    RewardedVideoSuccess.Raise(placement);
    Log::Breadcrumb("Rewarded Video Completed", Placement(placement));
}

void VideoAdManager::OnCanceled(PlacementType placement) {
    // Same order as for a reward, but nothing is tracked.
    EndRewardedVideo();
    CloseVideoAdScene();
    RewardedVideoCanceled.Raise(placement);
    Log::Breadcrumb("Rewarded Video Canceled", Placement(placement));
}

void VideoAdManager::OnRewardedFailed(const std::string& message) {
    EndRewardedVideo();
    Log::Error("OnRewardedVideoShowFailed: " + message, LogTag);
    CloseVideoAdScene();
    // This event carries no placement, since the player's failure brings only a message.
    RewardedVideoFailed.Raise();
}

}  // namespace services::ads
