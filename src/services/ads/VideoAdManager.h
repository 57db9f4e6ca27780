#pragma once
// VideoAdManager: decides when an advertisement may be shown and covers the app with the
// blocking popup "common/scenes/VideoAd" while it plays (App::VideoAds; one per load of the
// root scene, made without arguments).
//
//   VideoAdManager::SetServices({[&] { return &telmoraAds; }});  // the root object
//   videoAds.Initialize(frameworks.AreVideoAdsAllowedOnPlatform());
//   videoAds.OnHeartbeatReceived(heartbeat->Response().get());    // switches interstitials on
//   videoAds.ShowInterstitial([] { ContinueToTheGame(); });
//
// Interstitials. One may show when ads are allowed on the build, the latest heartbeat
// switched them on (its "Advertisements" block says "Interstitials" and the remote setting
// "interstitials"/"block-interstitials" is not true), fewer than
// "interstitials"/"max-interstitials-per-day" (5) were started today and the cool-down
// "interstitials"/"interstitials-cooldown" (1800 s) since the last start is over. The
// settings-store integers "interstitial-last-shown" (Unix seconds of the last start) and
// "interstitial-num-shown-today" count the starts; the day count restarts with the first
// check whose local day of the year differs from the last start's. Each refusal reason is a
// warning on "adunit".
//
// The ad wrapper's players (TelmoraAds) play the ads; the manager decides and reports.
//
// ShowInterstitial: refused, it calls back at once. Otherwise it opens the popup, counts the
// start (a start that then fails still counts) and has the interstitial player show one.
// Shown: the popup closes, the callback runs, InterstitialVideoSuccess. Failed: the popup
// closes, "OnInterstitialVideoShowFailed: {message}" on "adunit", the callback runs,
// InterstitialVideoFailed. Without a player the start fails the same way at once ("no ad
// player"). A new start drops what the previous one had still to report.
//
// Rewarded videos (StartRewardedVideo). "video/bookable" asks whether the player may watch one
// now; a failed call does nothing. Allowed: the popup opens with "adUnit" = the placement's name
// and the rewarded player shows a video. Its end closes the popup (never reopening an earlier
// overlay) and raises RewardedVideoSuccess (reward earned, also tracked as VideoRewarded,
// breadcrumb "Rewarded Video Completed"), RewardedVideoCanceled (closed early, breadcrumb
// "Rewarded Video Canceled") or RewardedVideoFailed (error "OnRewardedVideoShowFailed: ..." on
// "adunit"; without a player "no ad player"). Only the latest video reports. Refused with the
// warning on: the error popup with "videoads.alert_video_limit_head", a line break and
// "videoads.alert_video_limit_text" with "timeValue" = ceil(NextVideo / 60 + 0.5) minutes.
//
// The players answer on the main thread in a later frame, so the outcomes are handled where
// they arrive.
//
// Rules: main thread only. The services must outlive their use.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"
#include "services/ads/RewardedVideoPlacement.h"

namespace services::frameworks {
class TelmoraAds;
}
namespace core::data {
class RemoteConfig;
}
namespace core::network {
struct HeartbeatResponse;
}

namespace services::ads {

struct VideoAdServices {
    // The ad wrapper with the players. Empty: FrameworkManager's; null: no ad can play.
    std::function<frameworks::TelmoraAds*()> telmoraAds;
    // The remote settings. Empty: the running DataManager's; none there: every default.
    std::function<const core::data::RemoteConfig*()> remoteConfig;
    // App::ShowError(text) without continuation and error code. Empty: nothing shown.
    std::function<void(const std::string& text)> showError;
    // KpiManager::Track of VideoRewarded. Empty: not tracked.
    std::function<void()> trackVideoRewarded;
};

class VideoAdManager {
public:
    using PlacementType = RewardedVideoAd::PlacementType;

    static constexpr std::string_view VideoAdSceneAddress = "common/scenes/VideoAd";
    static constexpr std::string_view RewardInfoAddress = "ads/scenes/rewardinfo";
    static constexpr std::string_view LogTag = foundation::LogChannel::AdUnit;
    static constexpr std::string_view LastShownKey = "interstitial-last-shown";
    static constexpr std::string_view NumShownTodayKey = "interstitial-num-shown-today";

    VideoAdManager();
    ~VideoAdManager();
    VideoAdManager(const VideoAdManager&) = delete;
    VideoAdManager& operator=(const VideoAdManager&) = delete;

    // Whether ads may be shown on this build; false until Initialize.
    void Initialize(bool allowedOnPlatform);
    bool AllowedOnPlatform() const { return _allowedOnPlatform; }

    // Takes the advertisement switch of a heartbeat's answer (see the header note); null (a
    // heartbeat without an answer) switches interstitials off.
    void OnHeartbeatReceived(const core::network::HeartbeatResponse* heartbeat);
    // Whether an interstitial may start now; resets the day count on a new local day and
    // logs why not.
    bool CanShowInterstitial();
    // onComplete may be empty.
    void ShowInterstitial(std::function<void()> onComplete);
    // ShowInterstitial without a completion callback (a teaser's advert action).
    void StartInterstitialOnTeaser() { ShowInterstitial({}); }

    // See the header note.
    void StartRewardedVideo(PlacementType placement, bool showLimitWarning);
    // Opens the popup that explains rewarded videos.
    static void ShowRewardVideoInfo();
    // The warning's minutes for a wait of that many seconds: ceil(seconds / 60 + 0.5).
    static int LimitWarningMinutes(int nextVideoSeconds);

    platform::engine::Event<PlacementType> RewardedVideoSuccess;
    platform::engine::Event<PlacementType> RewardedVideoCanceled;
    platform::engine::Event<> RewardedVideoFailed;
    // "video/bookable" refused a video now (with the seconds until the next one), warning or
    // not; for the views that follow the ads.
    platform::engine::Event<int> RewardedVideoRefused;
    platform::engine::Event<> InterstitialVideoSuccess;
    platform::engine::Event<> InterstitialVideoFailed;

    static void SetServices(VideoAdServices services);
    static const VideoAdServices& Services();
    // The manager made last (App::VideoAds), while it lives; null without one.
    static VideoAdManager* Running() { return _running; }

private:
    void CountInterstitial();
    void OnInterstitialShown();
    void OnInterstitialFailed(const std::string& message);
    void FinishInterstitial();
    static void CloseVideoAdScene();
    void PlayRewardedVideo(PlacementType placement);
    void EndRewardedVideo();
    void OnRewarded(PlacementType placement);
    void OnCanceled(PlacementType placement);
    void OnRewardedFailed(const std::string& message);

    bool _allowedOnPlatform = false;
    bool _interstitialAllowed = false;
    std::function<void()> _interstitialComplete;
    platform::engine::Subscription _interstitialSucceeded;
    platform::engine::Subscription _interstitialFailed;
    platform::engine::Subscription _rewarded;
    platform::engine::Subscription _canceled;
    platform::engine::Subscription _rewardedFailed;
    inline static VideoAdManager* _running = nullptr;
    platform::engine::WeakFactory<VideoAdManager> _weak{this};
};

}  // namespace services::ads
