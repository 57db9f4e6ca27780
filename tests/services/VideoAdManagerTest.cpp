// Interstitials of the video ad manager: who may see one (platform, heartbeat switch, remote
// block, day cap, cool-down, the local day change), the curtain popup while it plays, the
// counting of every start (failed ones too), and the ad object's outcomes. Rewarded videos:
// the bookable check, the limit warning and the three outcomes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "core/data/RemoteConfig.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/TelmoraAds.h"

namespace servicescenes {
namespace {

using core::network::HeartbeatResponse;
using foundation::DateTime;
using foundation::DateTimeKind;
using foundation::LocalStorage;
using foundation::UnixTime;
using services::ads::VideoAdManager;
using services::frameworks::TelmoraAds;

const std::string kCurtain(VideoAdManager::VideoAdSceneAddress);
constexpr std::int64_t kDay = 24 * 3600;

// Maps three states: no value leaves the advertisement block out, while false and true create the
// block with the switch set. The block has to be created before its field can be written.
HeartbeatResponse Heartbeat(std::optional<bool> interstitials) {
    HeartbeatResponse heartbeat;
    if (interstitials) {
        heartbeat.Advertisements = HeartbeatResponse::AdvertisementConfig{};
        heartbeat.Advertisements->Interstitials = *interstitials;
    }
    return heartbeat;
}

class VideoAdManagerTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        // Noon of a local day, so that minutes before and after stay on that day.
        now = UnixTime::ToTimestamp(
            DateTime::FromCalendar(2026, 6, 15, 12, 0, 0, DateTimeKind::Local));
        // The clock reads the member at each call, so a test moves time by changing now. Time
        // doesn't advance by itself, which keeps the cool-down figures exact.
        UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        SetRemote("{}");
        services::frameworks::RuntimeFrameworkSettings settings;
        settings.interstitialAdUnit = "interstitial-unit";
        settings.rewardedVideoAdUnit = "rewarded-unit";
        telmora = std::make_unique<TelmoraAds>(true, &standIn, settings);
        services::ads::VideoAdServices wiring;
        // Looks the wrapper up at each call, so a test can reset or replace telmora after this
        // set-up and the manager sees the change.
        wiring.telmoraAds = [this] { return telmora.get(); };
        wiring.remoteConfig = [this] { return &remote; };
        VideoAdManager::SetServices(std::move(wiring));
        ads.InterstitialVideoSuccess.Subscribe([this] { events.push_back("success"); });
        ads.InterstitialVideoFailed.Subscribe([this] { events.push_back("failed"); });
    }
    void TearDown() override {
        // The services are static and their functions point into this fixture, so they are cleared
        // while its members still exist.
        VideoAdManager::SetServices({});
        ServiceScenesTest::TearDown();
    }

    void SetRemote(const std::string& settings) {
        remote.SetRemoteConfig(1, json::Value::Parse(settings));
    }
    // Ads allowed and switched on by a heartbeat.
    void SwitchOn() {
        // Two gates have to open: the platform's permission and the heartbeat's switch. The
        // heartbeat is a local that ends with this method, so the manager must take what it needs
        // during the call.
        ads.Initialize(true);
        auto heartbeat = Heartbeat(true);
        ads.OnHeartbeatReceived(&heartbeat);
    }
    // Seeds the history that the day cap and the cool-down are worked out from: the second of the
    // last start and the number of starts that day.
    void Stored(std::int64_t lastShown, int shownToday) {
        LocalStorage::SetPlayerPref<std::int64_t>(VideoAdManager::LastShownKey, lastShown);
        LocalStorage::SetPlayerPref<int>(VideoAdManager::NumShownTodayKey, shownToday);
    }
    // The default of -1 tells a value that was never stored from a stored 0.
    int ShownToday() const {
        return LocalStorage::GetPlayerPref<int>(VideoAdManager::NumShownTodayKey, -1);
    }
    std::int64_t LastShown() const {
        return LocalStorage::GetPlayerPref<std::int64_t>(VideoAdManager::LastShownKey, -1);
    }
    // Counts instead of setting a flag, so a callback that runs twice is noticed.
    void Show() {
        ads.ShowInterstitial([this] { ++completions; });
    }
    // The manager's interstitial events so far.
    std::vector<std::string> events;

    std::int64_t now = 0;
    core::data::RemoteConfig remote;
    platform::device::AdMediationStandIn standIn{loop};
    std::unique_ptr<TelmoraAds> telmora;
    VideoAdManager ads;
    int completions = 0;
};

TEST_F(VideoAdManagerTest, AnInterstitialCoversTheAppCountsItselfAndCompletesWhenDisplayed) {
    SwitchOn();
    Show();
    EXPECT_TRUE(scenes->IsSceneOpen(kCurtain));
    // Count and time are written at the start, before the ad has even loaded.
    EXPECT_EQ(ShownToday(), 1);
    EXPECT_EQ(LastShown(), now);
    auto* ad = standIn.LatestInterstitialAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->AdUnit(), "interstitial-unit");
    EXPECT_EQ(ad->LoadRequests(), 1);
    ASSERT_TRUE(UntilShown(kCurtain));

    ad->SimulateLoaded();
    loop.RunFrames(2);
    EXPECT_EQ(ad->ShowRequests(), 1);
    // A request to display isn't enough: the callback waits, and the curtain stays, until the ad
    // reports that it is on screen.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scenes->IsSceneOpen(kCurtain));

    ad->SimulateDisplayed();
    loop.RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, std::vector<std::string>{"success"});
    EXPECT_TRUE(UntilClosed(kCurtain));
    // Later reports of the same ad change nothing.
    ad->SimulateClosed();
    // The outcome was settled by the display. A failure that arrives afterwards must not call the
    // callback again or log an error.
    ad->SimulateShowFailed({1, "late"});
    loop.RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(HasLine(LogLevel::Error, "OnInterstitialVideoShowFailed"));
}

TEST_F(VideoAdManagerTest, AFailedInterstitialClosesTheCurtainCompletesAndStaysCounted) {
    struct Case {
        const char* label;
        bool failLoad;
        const char* line;
    };
    const Case cases[] = {
        {"load", true, "OnInterstitialVideoShowFailed: errorCode: 3 message: No fill"},
        {"show", false, "OnInterstitialVideoShowFailed: errorCode: 7 message: Broken"},
    };
    SwitchOn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Moves the last start back a day and the count to 0. Without this the second case would
        // be refused, because the first one has just started the cool-down.
        Stored(now - kDay, 0);
        completions = 0;
        events.clear();
        Show();
        auto* ad = standIn.LatestInterstitialAd();
        ASSERT_NE(ad, nullptr);
        // The two failures come at different stages: one before the ad is loaded, the other after
        // the load has led to a request to display. Both must end the same way.
        if (c.failLoad) {
            ad->SimulateLoadFailed({3, "No fill"});
        } else {
            ad->SimulateLoaded();
            loop.RunFrames(2);
            ad->SimulateShowFailed({7, "Broken"});
        }
        loop.RunFrames(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(events, std::vector<std::string>{"failed"});
        EXPECT_TRUE(HasLine(LogLevel::Error, c.line));
        EXPECT_TRUE(UntilClosed(kCurtain));
        // The start stays counted although nothing was seen, so a failing ad uses up the day's
        // allowance and starts the cool-down as well.
        EXPECT_EQ(ShownToday(), 1);
        EXPECT_EQ(LastShown(), now);
    }
}

TEST_F(VideoAdManagerTest, RefusedInterstitialsCompleteAtOnceWithoutCurtainOrCount) {
    struct Case {
        const char* label;
        bool allowed;
        std::optional<bool> advertisements;  // the heartbeat's switch; none: no such block
        bool heartbeat;
        const char* remote;
        std::int64_t lastShownAgo;
        int shownToday;
        const char* warning;  // nullptr: refused without a line
    };
    // The gate cases use a last start a day ago and a count of 0, so neither cap nor cool-down
    // could be the reason for the refusal. In the cool-down cases 20 minutes are 1200 seconds of
    // the default 1800, which leaves 600; with 3600 set remotely, 40 minutes leave 1200. Two hours
    // before noon is still the same day, so the counts of 5 and 2 stand and meet the cap.
    const Case cases[] = {
        {"not allowed on the platform", false, true, true, "{}", kDay, 0, nullptr},
        {"no heartbeat yet", true, std::nullopt, false, "{}", kDay, 0, "Interstitials not allowed"},
        {"heartbeat without advertisements", true, std::nullopt, true, "{}", kDay, 0,
         "Interstitials not allowed"},
        {"heartbeat switches them off", true, false, true, "{}", kDay, 0,
         "Interstitials not allowed"},
        {"blocked remotely", true, true, true,
         R"({"interstitials": {"block-interstitials": true}})", kDay, 0,
         "Interstitials not allowed"},
        {"cap reached today", true, true, true, "{}", 2 * 3600, 5,
         "Maximum interstitial shown today 5/5"},
        {"remote cap", true, true, true, R"({"interstitials": {"max-interstitials-per-day": 2}})",
         2 * 3600, 2, "Maximum interstitial shown today 2/2"},
        {"same day of the year a year ago keeps the count", true, true, true, "{}", 365 * kDay, 5,
         "Maximum interstitial shown today 5/5"},
        {"default cool-down", true, true, true, "{}", 20 * 60, 1,
         "Interstitial still on cooldown 600"},
        {"remote cool-down", true, true, true,
         R"({"interstitials": {"interstitials-cooldown": 3600}})", 40 * 60, 1,
         "Interstitial still on cooldown 1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log.Take();
        completions = 0;
        SetRemote(c.remote);
        // A manager of its own per case, so no permission or heartbeat carries over from the case
        // before.
        VideoAdManager manager;
        manager.Initialize(c.allowed);
        if (c.heartbeat) {
            auto heartbeat = Heartbeat(c.advertisements);
            manager.OnHeartbeatReceived(&heartbeat);
        }
        Stored(now - c.lastShownAgo, c.shownToday);
        manager.ShowInterstitial([this] { ++completions; });
        // Checked without running a frame: a refusal calls back inside ShowInterstitial, so the
        // caller's flow goes on at once.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(scenes->IsSceneOpen(kCurtain));
        EXPECT_EQ(standIn.InterstitialAdsCreated(), 0);
        // A refusal leaves both stored values as they were. If it wrote the time, repeated tries
        // would keep pushing the cool-down forward.
        EXPECT_EQ(ShownToday(), c.shownToday);
        EXPECT_EQ(LastShown(), now - c.lastShownAgo);
        if (c.warning) {
            EXPECT_TRUE(HasLine(LogLevel::Warning, c.warning));
        } else {
            // Holds because the log was emptied at the start of the case: the platform's refusal
            // writes no line at all.
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST_F(VideoAdManagerTest, ShowingsPast2038KeepTheirTimeAndTheCoolDown) {
    // A day in 2038, after the last second a 32-bit time holds.
    now = (std::int64_t{1} << 31) + 12 * 3600;
    SwitchOn();
    // 1200 of the 1800 seconds have passed, so 600 remain, as in the years before.
    Stored(now - 20 * 60, 1);
    EXPECT_FALSE(ads.CanShowInterstitial());
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Interstitial still on cooldown 600"));
    // Now exactly 1800 seconds have passed. The wait is over at the limit itself, not one second
    // later.
    now += 600;
    Show();
    // The full 64-bit value has to come back; stored in 32 bits it would have wrapped.
    EXPECT_EQ(LastShown(), now);
    EXPECT_EQ(ShownToday(), 2);
}

TEST_F(VideoAdManagerTest, ANewLocalDayRestartsTheCount) {
    SwitchOn();
    Stored(now - kDay, 5);
    // The count of 5 equals the default cap, but it belongs to yesterday. CanShowInterstitial does
    // more than answer: it writes the count back to 0 even though no video starts.
    EXPECT_TRUE(ads.CanShowInterstitial());
    EXPECT_EQ(ShownToday(), 0);
}

TEST_F(VideoAdManagerTest, TheCapAndTheCoolDownFollowTheCountedStarts) {
    SetRemote(
        R"({"interstitials": {"max-interstitials-per-day": 2, "interstitials-cooldown": 60}})");
    SwitchOn();
    // A last start at time 0 lies so far back that the first Show meets no cool-down.
    Stored(0, 0);
    Show();
    now += 30;
    // 30 of the 60 seconds have passed. Another 30 reach the limit exactly, and the second Show
    // goes through.
    EXPECT_FALSE(ads.CanShowInterstitial());
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Interstitial still on cooldown 30"));
    now += 30;
    Show();
    EXPECT_EQ(ShownToday(), 2);
    // An hour is far beyond the cool-down and still the same afternoon, so the cap is the one
    // thing left to refuse.
    now += 3600;
    log.Take();
    EXPECT_FALSE(ads.CanShowInterstitial());
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Maximum interstitial shown today 2/2"));
    // The second start replaced the first ad object.
    EXPECT_EQ(standIn.InterstitialAdsCreated(), 2);
    EXPECT_EQ(standIn.InterstitialAds().size(), 1u);
}

TEST_F(VideoAdManagerTest, WithoutAnAdPlayerTheStartFailsAtOnce) {
    // The wiring now returns null for the wrapper. The gates are still open, so the start is
    // counted and the curtain opened before the missing player ends it, with no frame needed for
    // the callback.
    telmora.reset();
    SwitchOn();
    Show();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(HasLine(LogLevel::Error, "OnInterstitialVideoShowFailed: no ad player"));
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    EXPECT_EQ(ShownToday(), 1);
    EXPECT_TRUE(UntilClosed(kCurtain));
}

TEST_F(VideoAdManagerTest, AnEmptyCallbackIsAllowed) {
    SwitchOn();
    // Calling an empty std::function throws, so the failure path has to test the callback first.
    ads.ShowInterstitial({});
    auto* ad = standIn.LatestInterstitialAd();
    ASSERT_NE(ad, nullptr);
    ad->SimulateLoadFailed({2, "offline"});
    loop.RunFrames(2);
    EXPECT_TRUE(UntilClosed(kCurtain));
    // Closes the platform gate to reach the refusal path, which must take an empty callback too.
    // The number of ads stays at 1, so the second call was indeed refused.
    ads.Initialize(false);
    ads.ShowInterstitial({});
    EXPECT_EQ(standIn.InterstitialAdsCreated(), 1);
}

// Rewarded videos: the services of the test with a rewarded unit, the error popup and the
// tracking recorded.
class RewardedVideoTest : public VideoAdManagerTest {
protected:
    void SetUp() override {
        VideoAdManagerTest::SetUp();
        // Starts from the services the base class has wired, so the wrapper and the remote config
        // stay in place when the extended set is handed back.
        services::ads::VideoAdServices wiring = VideoAdManager::Services();
        wiring.showError = [this](const std::string& text) { errors.push_back(text); };
        wiring.trackVideoRewarded = [this] { ++tracked; };
        VideoAdManager::SetServices(std::move(wiring));
        ads.RewardedVideoSuccess.Subscribe(
            [this](auto p) { outcomes.push_back(Name("success", p)); });
        ads.RewardedVideoCanceled.Subscribe(
            [this](auto p) { outcomes.push_back(Name("canceled", p)); });
        ads.RewardedVideoFailed.Subscribe([this] { outcomes.push_back("failed"); });
    }
    static std::string Name(const char* outcome, VideoAdManager::PlacementType placement) {
        return std::string(outcome) + " " +
               std::string(services::ads::RewardedVideoAd::PlacementName(placement));
    }
    // Starts a video and answers "video/bookable".
    void Start(const std::string& bookable, VideoAdManager::PlacementType placement,
               bool warning = true) {
        // The start sends a request and waits; whether an ad is made depends on the answer. The
        // text in bookable is put into the reply unchanged, so it must be valid JSON.
        ads.StartRewardedVideo(placement, warning);
        const auto [path, body] = Pending();
        EXPECT_EQ(path, "video/bookable");
        Answer(R"({"status": 200, "video": )" + bookable + "}");
    }

    // Kept apart from outcomes, because a refusal with its popup is a different path from a video
    // that was started and failed.
    std::vector<std::string> errors;
    std::vector<std::string> outcomes;
    int tracked = 0;
};

TEST_F(RewardedVideoTest, TheLimitWarningRoundsTheWaitUpInMinutes) {
    // The pairs fit half a minute added and the sum rounded up to whole minutes: 30 seconds make
    // exactly 1, 31 just over 1 and so 2, 90 exactly 2. A wait of 0 gives half a minute and shows
    // as 1, never as 0.
    const std::pair<int, int> cases[] = {{0, 1}, {30, 1}, {31, 2}, {90, 2}, {91, 3}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(VideoAdManager::LimitWarningMinutes(seconds), minutes) << seconds << " s";
    }
}

TEST_F(RewardedVideoTest, ARefusedVideoWarnsOnlyWhenAsked) {
    Start(R"({"video": false, "nextVideo": 90})", VideoAdManager::PlacementType::Default);
    ASSERT_EQ(errors.size(), 1u);
    // Head and text are two localisation keys in one string, divided by a line break.
    EXPECT_EQ(errors[0],
              "###videoads.alert_video_limit_head###\n###videoads.alert_video_limit_text###");
    // The same refusal with the warning turned off: the count of errors must stay at 1.
    Start(R"({"video": false, "nextVideo": 90})", VideoAdManager::PlacementType::Default, false);
    EXPECT_EQ(errors.size(), 1u);
    // Refused by the reply, the video gets neither an ad object nor a curtain.
    EXPECT_EQ(standIn.LatestRewardedAd(), nullptr);
    EXPECT_FALSE(scenes->IsSceneOpen(kCurtain));
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysForItsPlacement) {
    Start(R"({"video": true, "nextVideo": 0})", VideoAdManager::PlacementType::Double);
    ASSERT_TRUE(UntilShown(kCurtain));
    auto* ad = standIn.LatestRewardedAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->AdUnit(), "rewarded-unit");
    ad->SimulateLoaded();
    loop.RunFrames(2);
    EXPECT_EQ(ad->ShowRequests(), 1);
    ad->SimulateWatchedToEnd({"chips", 1});
    loop.RunFrames(2);
    // The success carries the placement the video was started for, not the reward that the ad
    // itself reports.
    EXPECT_EQ(outcomes, std::vector<std::string>{"success Double"});
    EXPECT_EQ(tracked, 1);
    EXPECT_TRUE(UntilClosed(kCurtain));
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyOrFailedPaysNothing) {
    // The reply has no nextVideo here; an allowed video does without it.
    Start(R"({"video": true})", VideoAdManager::PlacementType::Reduction);
    auto* early = standIn.LatestRewardedAd();
    ASSERT_NE(early, nullptr);
    early->SimulateLoaded();
    loop.RunFrames(2);
    early->SimulateClosedEarly();
    loop.RunFrames(2);
    // Waits for the curtain to close before the next start, so the last check sees the curtain of
    // the second video.
    EXPECT_TRUE(UntilClosed(kCurtain));

    Start(R"({"video": true})", VideoAdManager::PlacementType::Default);
    auto* failing = standIn.LatestRewardedAd();
    ASSERT_NE(failing, nullptr);
    failing->SimulateLoadFailed({3, "no fill"});
    loop.RunFrames(2);
    // A cancel names its placement, a failure doesn't. Neither is tracked as rewarded.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"canceled Reduction", "failed"}));
    EXPECT_EQ(tracked, 0);
    EXPECT_TRUE(
        HasLine(LogLevel::Error, "OnRewardedVideoShowFailed: errorCode: 3 message: no fill"));
    EXPECT_TRUE(UntilClosed(kCurtain));
}

TEST_F(RewardedVideoTest, AnAllowedVideoWithoutAPlayerFailsAndClosesThePopup) {
    // A disabled wrapper exists but has no players, a different case from the null wrapper in the
    // interstitial test. The manager has to handle both.
    telmora = std::make_unique<TelmoraAds>(false, &standIn,
                                           services::frameworks::RuntimeFrameworkSettings{});
    Start(R"({"video": true, "nextVideo": 0})", VideoAdManager::PlacementType::Default);
    // The failure comes after the reply has allowed the video, and it is reported as soon as that
    // reply is handled.
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(HasLine(LogLevel::Error, "OnRewardedVideoShowFailed: no ad player"));
    EXPECT_EQ(standIn.RewardedAdsCreated(), 0);
    EXPECT_TRUE(UntilClosed(kCurtain));
}

}  // namespace
}  // namespace servicescenes
