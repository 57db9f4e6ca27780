#pragma once
// VideoAdManager: decides when an advertisement may be shown and covers the app with the
// blocking popup "common/scenes/VideoAd" while it plays (App::VideoAds; one per load of the
// root scene, made without arguments).
//
//   VideoAdManager::SetServices({[&] { return &mediation; }});   // the root object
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
// ShowInterstitial: refused, it calls back at once. Otherwise it opens the popup, counts the
// start (a start that then fails still counts), creates an interstitial of the build's ad
// unit through the ad-mediation service and loads it; once loaded it is shown. Displayed
// closes the popup and calls back; a load or show failure closes the popup, logs
// "OnInterstitialVideoShowFailed: errorCode: {code} message: {message}" on "adunit" and calls
// back. Without an ad-mediation service the start fails the same way at once. Starting
// another ad drops the previous ad object and what it had still to report.
//
// Rules: main thread only. The services must outlive their use; the ad object dies with the
// manager.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"

namespace platform::device {
class IAdMediation;
class IInterstitialAd;
struct AdError;
}  // namespace platform::device
namespace core::data {
class RemoteConfig;
}
namespace core::network {
struct HeartbeatResponse;
}

namespace services::ads {

struct VideoAdServices {
    // The platform's ad-mediation service, initialised by the ad wrapper. Empty or null: no
    // ad can play.
    std::function<platform::device::IAdMediation*()> mediation;
    // The per-build interstitial ad unit. Empty: the wrapper manager's framework settings.
    std::function<std::string()> interstitialAdUnit;
    // The remote settings. Empty: the running DataManager's; none there: every default.
    std::function<const core::data::RemoteConfig*()> remoteConfig;
};

class VideoAdManager {
public:
    static constexpr std::string_view VideoAdSceneAddress = "common/scenes/VideoAd";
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

    static void SetServices(VideoAdServices services);
    static const VideoAdServices& Services();

private:
    void CountInterstitial();
    void OnInterstitialShown();
    void OnInterstitialFailed(const std::string& message);
    void FinishInterstitial();
    static void CloseVideoAdScene();

    bool _allowedOnPlatform = false;
    bool _interstitialAllowed = false;
    std::unique_ptr<platform::device::IInterstitialAd> _interstitial;
    std::function<void()> _interstitialComplete;
    platform::engine::Subscription _loaded;
    platform::engine::Subscription _loadFailed;
    platform::engine::Subscription _displayed;
    platform::engine::Subscription _showFailed;
};

}  // namespace services::ads
