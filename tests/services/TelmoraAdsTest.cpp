// The ad-mediation wrapper: its initialisation (disabled, enabled, without a service), the
// consent step before every rewarded video and its reset after a failed one, the outcomes of
// the two players, and a second video that replaces the first.

#include "services/frameworks/TelmoraAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/data/RemoteConfig.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "services/frameworks/Consent.h"

namespace servicestest {
namespace {

using platform::device::AdMediationStandIn;
using platform::device::ConsentError;
using platform::device::ConsentStandIn;
using services::frameworks::Consent;
using services::frameworks::RuntimeFrameworkSettings;
using services::frameworks::TelmoraAds;
using Placement = services::frameworks::RewardedVideoAd::PlacementType;

// The app id and the two ad units differ, so a value passed to the wrong place shows up when a
// test reads AppId() or AdUnit().
RuntimeFrameworkSettings AdSettings() {
    RuntimeFrameworkSettings settings;
    settings.videoAdAppId = "ca-app-test~0001";
    settings.rewardedVideoAdUnit = "rewarded-unit";
    settings.interstitialAdUnit = "interstitial-unit";
    settings.isVideoDebugModeEnabled = true;
    return settings;
}

// Wires a TelmoraAds wrapper to a scripted mediation service and the static Consent class to a
// scripted consent service and a remote config. Enabled builds the wrapper and turns the players'
// events into strings in outcomes, in the order they arrive. Tests then either set an outcome and
// let frames run, or drive the latest ad by hand with its Simulate calls.
class TelmoraAdsTest : public ServicesTest {
protected:
    TelmoraAdsTest() {
        // Registers the two tags and then switches them on, so the wrapper's and the start-up
        // lines reach the log that Errors and LinesWith read.
        foundation::Log::SetLogTags(
            {foundation::LogTag{"telmoraads"}, foundation::LogTag{"startup"}});
        foundation::LogSettings logSettings;
        logSettings.tags = {"telmoraads", "startup"};
        foundation::Log::SetLogSettings(logSettings);
        SetConsent(false);
        services::frameworks::ConsentServices wiring;
        wiring.consentService = [this]() -> platform::device::IConsentService* { return &consent; };
        wiring.remoteConfig = [this] { return &remote; };
        Consent::SetServices(std::move(wiring));
    }
    // Consent keeps its services statically, and their functions point into this fixture. The
    // destructor body runs before the members are destroyed, so the functions are gone before
    // consent and remote are.
    ~TelmoraAdsTest() override { Consent::SetServices({}); }

    // Replaces the whole remote config. An empty object has no consentEnabled key, which counts as
    // off.
    void SetConsent(bool enabled) {
        remote.SetRemoteConfig(
            1, foundation::json::Value::Parse(enabled ? R"({"consentEnabled": true})" : "{}"));
    }
    // An enabled wrapper whose players report into `outcomes`.
    TelmoraAds& Enabled() {
        ads = std::make_unique<TelmoraAds>(true, &mediation, AdSettings());
        // The players are there as soon as the constructor returns, before a frame has run, so the
        // subscriptions can't miss an outcome.
        auto* rewarded = ads->RewardedVideoAd();
        rewarded->Rewarded.Subscribe(
            [this](Placement p) { outcomes.push_back(Name("rewarded", p)); });
        rewarded->Canceled.Subscribe(
            [this](Placement p) { outcomes.push_back(Name("canceled", p)); });
        rewarded->ShowFailed.Subscribe(
            [this](const std::string& message) { outcomes.push_back("failed " + message); });
        auto* interstitial = ads->InterstitialAd();
        interstitial->ShowSucceeded.Subscribe([this] { outcomes.push_back("shown"); });
        // Worded like a rewarded failure, so a test that ran both players couldn't tell the two
        // apart by this text.
        interstitial->ShowFailed.Subscribe(
            [this](const std::string& message) { outcomes.push_back("failed " + message); });
        return *ads;
    }
    // Joins outcome and placement into one string such as "rewarded Double", so a single
    // comparison checks both.
    static std::string Name(const char* outcome, Placement placement) {
        return std::string(outcome) + " " +
               std::string(services::ads::RewardedVideoAd::PlacementName(placement));
    }

    core::data::RemoteConfig remote;
    ConsentStandIn consent{loop};
    AdMediationStandIn mediation{loop};
    // Declared after mediation, which it points to, and therefore destroyed before it.
    std::unique_ptr<TelmoraAds> ads;
    std::vector<std::string> outcomes;
};

TEST_F(TelmoraAdsTest, EnabledItInitialisesTheServiceAndLogsEachAdapter) {
    // Must come before Enabled, whose constructor call already starts the initialisation that
    // reports these adapters.
    mediation.SetAdapters({{"Alpha", "Ready", "ok"}, {"Beta", "NotReady", "timeout"}});
    TelmoraAds& wrapper = Enabled();
    EXPECT_TRUE(wrapper.Enabled());
    // App id and debug flag are handed over inside the constructor; the adapter lines need the
    // frames below.
    EXPECT_EQ(mediation.AppId(), "ca-app-test~0001");
    EXPECT_TRUE(mediation.Settings().debugMode);
    loop.RunFrames(2);
    EXPECT_EQ(LinesWith("Initializing TelmoraAds SDK").size(), 1u);
    EXPECT_EQ(LinesWith("AdapterName: ").size(), 2u);
    EXPECT_EQ(LinesWith("AdapterName: Beta AdapterStatus: NotReady Description: timeout").size(),
              1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TelmoraAdsTest, WithoutPlayersWhenDisabledOrWhenTheInitialisationFails) {
    struct Case {
        const char* label;
        bool enabled;
        bool service;
        bool throws;
        const char* error;  // nullptr: no error line
    };
    // Enabled() repeats the flag even when the initialisation failed, so callers have to check the
    // player pointers for null. The disabled case does get a service, to show that the flag alone
    // keeps it unused.
    const Case cases[] = {
        {"disabled", false, true, false, nullptr},
        {"no service", true, false, false,
         "TelmoraAds error while init: no ad-mediation service on this device"},
        {"throwing service", true, true, true, "TelmoraAds error while init: sdk broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Empties the log, so Errors sees the lines of this case alone.
        log.Take();
        mediation.SetInitializeThrows(c.throws ? std::optional<std::string>("sdk broken")
                                               : std::nullopt);
        TelmoraAds wrapper(c.enabled, c.service ? &mediation : nullptr, AdSettings());
        EXPECT_EQ(wrapper.Enabled(), c.enabled);
        EXPECT_EQ(wrapper.RewardedVideoAd(), nullptr);
        EXPECT_EQ(wrapper.InterstitialAd(), nullptr);
        EXPECT_EQ(Errors(),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
    // One call over the three cases: the disabled wrapper makes none, the second has no service to
    // call, and the throwing one is counted.
    EXPECT_EQ(mediation.InitializeCalls(), 1);
}

TEST_F(TelmoraAdsTest, ARewardedVideoReportsOneOutcomeForItsPlacement) {
    struct Case {
        const char* label;
        platform::device::RewardedOutcome outcome;
        const char* reported;
        int resets;
    };
    const Case cases[] = {
        {"watched", platform::device::RewardedOutcome::Watched, "rewarded Double", 0},
        {"closed early", platform::device::RewardedOutcome::Closed, "canceled Double", 0},
        {"failed", platform::device::RewardedOutcome::Failed,
         "failed errorCode: -2 message: The stand-in ad failed as told", 1},
    };
    // Consent is on here so that its reset can be watched: a failed video resets it once, while a
    // watched or closed one leaves it as it is.
    SetConsent(true);
    Enabled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        outcomes.clear();
        const int resetsBefore = consent.Resets();
        mediation.SetRewardedOutcome(c.outcome);
        ads->RewardedVideoAd()->Show(Placement::Double);
        loop.RunFrames(10);
        EXPECT_EQ(outcomes, std::vector<std::string>{c.reported});
        EXPECT_EQ(consent.Resets() - resetsBefore, c.resets);
        EXPECT_EQ(mediation.LatestRewardedAd()->AdUnit(), "rewarded-unit");
    }
}

TEST_F(TelmoraAdsTest, TheConsentStepNeverStopsAVideo) {
    struct Case {
        const char* label;
        bool enabled;
        std::optional<ConsentError> updateError;
        std::size_t updates;
        const char* error;
    };
    const Case cases[] = {
        {"off", false, std::nullopt, 0, nullptr},
        {"on", true, std::nullopt, 1, nullptr},
        {"failing", true, ConsentError{4, "offline"}, 1, "[telmoraads] Form Error (4): offline"},
    };
    mediation.SetRewardedOutcome(platform::device::RewardedOutcome::Watched);
    // One wrapper serves all the cases, and the consent switch changes under it. The switch must
    // therefore be read at each Show, not once at construction.
    Enabled();
    std::size_t updatesBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log.Take();
        outcomes.clear();
        SetConsent(c.enabled);
        consent.SetUpdateError(c.updateError);
        ads->RewardedVideoAd()->Show(Placement::Default);
        loop.RunFrames(10);
        EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded Default"});
        // The request list grows over the cases, from 0 to 1 to 2, so the earlier size is
        // subtracted. A failed update still counts as one request, logs its error and lets the
        // video play.
        EXPECT_EQ(consent.UpdateRequests().size() - updatesBefore, c.updates);
        updatesBefore = consent.UpdateRequests().size();
        EXPECT_EQ(Errors(),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(TelmoraAdsTest, ASecondVideoDropsTheFirstSoOnlyTheSecondReports) {
    Enabled();
    // With consent off the ad is created inside Show, so it can be fetched without running a
    // frame.
    ads->RewardedVideoAd()->Show(Placement::Reduction);
    auto* first = mediation.LatestRewardedAd();
    ASSERT_NE(first, nullptr);
    first->SimulateLoaded();
    loop.RunFrames(2);
    // Destroys the first ad, as the list of one live ad after two creations shows. The pointer
    // first dangles from here on and must not be used.
    ads->RewardedVideoAd()->Show(Placement::Double);
    EXPECT_EQ(mediation.RewardedAdsCreated(), 2);
    ASSERT_EQ(mediation.RewardedAds().size(), 1u);
    auto* second = mediation.LatestRewardedAd();
    second->SimulateLoaded();
    loop.RunFrames(2);
    second->SimulateWatchedToEnd({"chips", 1});
    loop.RunFrames(2);
    // The dropped video leaves no trace, not even a canceled entry for Reduction.
    EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded Double"});
}

TEST_F(TelmoraAdsTest, AnInterstitialLoadsShowsAndReportsItsOutcome) {
    Enabled();
    EXPECT_TRUE(ads->InterstitialAd()->Show());
    auto* ad = mediation.LatestInterstitialAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->AdUnit(), "interstitial-unit");
    // Show asks for the load only. The request to display follows once the ad reports that it is
    // loaded, which is why ShowRequests is checked after the frames.
    EXPECT_EQ(ad->LoadRequests(), 1);
    ad->SimulateLoaded();
    loop.RunFrames(2);
    EXPECT_EQ(ad->ShowRequests(), 1);
    ad->SimulateDisplayed();
    loop.RunFrames(2);

    EXPECT_TRUE(ads->InterstitialAd()->Show());
    // Fetches the latest ad again, because the second Show has made a new one.
    mediation.LatestInterstitialAd()->SimulateLoadFailed({3, "No fill"});
    loop.RunFrames(2);
    EXPECT_EQ(outcomes,
              (std::vector<std::string>{"shown", "failed errorCode: 3 message: No fill"}));
    // Unlike a failed rewarded video, a failed interstitial leaves the consent alone.
    EXPECT_EQ(consent.Resets(), 0);
}

}  // namespace
}  // namespace servicestest
