#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

// The mediation is built from the loop and the loop from the clock, so the members have to stay in
// this order.
class AdsTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    AdMediationStandIn mediation{loop};
    std::vector<std::string> journal;

    // Plays a rewarded ad the way the ad wrapper does: show once loaded, remember the reward,
    // and tell rewarded from cancelled when it closes.
    std::unique_ptr<IRewardedAd> StartRewarded() {
        auto ad = mediation.CreateRewardedAd("rewarded-unit");
        // The flag is shared by the reward and close handlers, which hold it by value and so keep
        // it alive after this function returns. The reward must be raised before the close, or a
        // watched ad would be written down as cancelled.
        auto earned = std::make_shared<bool>(false);
        // Ownership passes to the caller, so the handler keeps a plain pointer. The handler is
        // stored in the ad's own event, and the object stays at the same address when the owning
        // pointer is moved.
        IRewardedAd* raw = ad.get();
        ad->Loaded.Subscribe([this, raw] {
            journal.push_back("loaded");
            raw->Show();
        });
        ad->LoadFailed.Subscribe([this](const AdError& e) {
            journal.push_back("load failed " + std::to_string(e.code) + " " + e.message);
        });
        ad->ShowFailed.Subscribe(
            [this](const AdError& e) { journal.push_back("show failed " + e.message); });
        ad->Displayed.Subscribe([this] { journal.push_back("displayed"); });
        ad->RewardEarned.Subscribe([earned](const AdReward&) { *earned = true; });
        ad->Closed.Subscribe([this, earned] {
            journal.push_back(*earned ? "rewarded" : "cancelled");
            *earned = false;
        });
        // Loading starts after the handlers are in place, so no answer can be missed.
        ad->Load();
        return ad;
    }
};

// The player function is run before any frame, so it may queue a whole story at once, from loading
// to closing. The expected entries are what the journal holds after the frames that follow.
struct RewardedCase {
    const char* name;
    std::function<void(RewardedAdStandIn&)> player;
    std::vector<std::string> expected;
};

using testsupport::PrintTo;

class RewardedOutcome : public AdsTest, public ::testing::WithParamInterface<RewardedCase> {};

// The test first makes sure that the mediation's latest ad is the one it created, then lets the
// player act. Three frames are run because the steps build on one another: the loaded event has to
// be raised before its handler can call Show, and the display and the close come after that.
TEST_P(RewardedOutcome, ReportsWhatThePlayerDid) {
    auto ad = StartRewarded();
    RewardedAdStandIn* standIn = mediation.LatestRewardedAd();
    ASSERT_EQ(standIn, ad.get());
    EXPECT_EQ(standIn->LoadRequests(), 1);
    GetParam().player(*standIn);
    EXPECT_TRUE(journal.empty()) << "nothing is raised inside the test's call";
    loop.RunFrames(3);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Services, RewardedOutcome,
                         ::testing::Values(RewardedCase{"WatchedToEnd",
                                                        [](RewardedAdStandIn& ad) {
                                                            ad.SimulateLoaded();
                                                            ad.SimulateWatchedToEnd({"chips", 1});
                                                        },
                                                        {"loaded", "displayed", "rewarded"}},
                                           RewardedCase{"ClosedEarly",
                                                        [](RewardedAdStandIn& ad) {
                                                            ad.SimulateLoaded();
                                                            ad.SimulateClosedEarly();
                                                        },
                                                        {"loaded", "displayed", "cancelled"}},
                                           RewardedCase{"NoFill",
                                                        [](RewardedAdStandIn& ad) {
                                                            ad.SimulateLoadFailed({3, "No fill"});
                                                        },
                                                        {"load failed 3 No fill"}},
                                           RewardedCase{"ShownBeforeLoaded",
                                                        [](RewardedAdStandIn& ad) { ad.Show(); },
                                                        {"show failed The ad is not loaded"}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsTest, AnAnsweredAdOfEitherKindEndsAsToldAfterItsShowTime) {
    struct Case {
        const char* label;
        // Within this unnamed namespace the short name means the test fixture above, so the enum
        // has to be written with its namespace.
        platform::device::RewardedOutcome outcome;
        std::vector<std::string> shown;  // once displayed
        std::vector<std::string> ended;  // a second later
    };
    using Outcome = platform::device::RewardedOutcome;
    const Case cases[] = {
        {"watched", Outcome::Watched, {"loaded", "displayed"}, {"loaded", "displayed", "rewarded"}},
        {"closed", Outcome::Closed, {"loaded", "displayed"}, {"loaded", "displayed", "cancelled"}},
        {"failed",
         Outcome::Failed,
         {"loaded", "show failed The stand-in ad failed as told"},
         {"loaded", "show failed The stand-in ad failed as told"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // With an answer set, no Simulate call is needed. Loading takes 1 s and showing another,
        // so the journal is empty at 0.9 s, has the display at 1.1 s and the ending at 2.1 s. A
        // failed ad adds nothing in the second second, as no close follows it.
        mediation.SetAnswer(c.outcome, 1.0);
        journal.clear();
        auto rewarded = StartRewarded();
        loop.RunFor(0.9);
        EXPECT_TRUE(journal.empty()) << "loading takes the second";
        loop.RunFor(0.2);
        EXPECT_EQ(journal, c.shown);
        loop.RunFor(1.0);
        EXPECT_EQ(journal, c.ended);

        journal.clear();
        auto interstitial = mediation.CreateInterstitialAd("interstitial-unit");
        IInterstitialAd* raw = interstitial.get();
        interstitial->Loaded.Subscribe([raw] { raw->Show(); });
        interstitial->Displayed.Subscribe([this] { journal.push_back("displayed"); });
        interstitial->ShowFailed.Subscribe([this](const AdError&) { journal.push_back("failed"); });
        interstitial->Closed.Subscribe([this] { journal.push_back("closed"); });
        interstitial->Load();
        // An interstitial goes through the same two seconds, and 2.2 s cover both of them. It has
        // no reward, so watched and closed end alike.
        loop.RunFor(2.2);
        const std::vector<std::string> expected =
            c.outcome == Outcome::Failed ? std::vector<std::string>{"failed"}
                                         : std::vector<std::string>{"displayed", "closed"};
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(AdsTest, ADestroyedAdReportsNothingMore) {
    auto first = StartRewarded();
    mediation.LatestRewardedAd()->SimulateLoaded();
    // The ad goes while its loaded event is still waiting in the queue. That event must be
    // dropped, because its handler would call Show through a pointer to the destroyed ad.
    first.reset();
    EXPECT_EQ(mediation.LatestRewardedAd(), nullptr);
    auto second = StartRewarded();
    mediation.LatestRewardedAd()->SimulateLoaded();
    loop.RunFrame();
    EXPECT_EQ(journal, std::vector<std::string>{"loaded"}) << "only the second ad reports";
    // This counts the ads ever created, so the destroyed one is still included.
    EXPECT_EQ(mediation.RewardedAdsCreated(), 2);
}

// Neither callback may run inside the call itself. In the next frame the overall result comes
// first and the adapters follow in the order they were set.
TEST_F(AdsTest, InitialisationAnswersInTheNextFrame) {
    std::vector<std::string> heard;
    mediation.SetAdapters({{"A", "Ready", "ok"}, {"B", "NotReady", "timeout"}});
    mediation.Initialize(
        "app-1", {true},
        [&](bool ok, const std::string& d) { heard.push_back((ok ? "ok " : "failed ") + d); },
        [&](const std::vector<AdapterStatus>& adapters) {
            for (const auto& a : adapters) {
                heard.push_back(a.name + " " + a.state);
            }
        });
    EXPECT_TRUE(heard.empty());
    loop.RunFrame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"ok Initialization complete", "A Ready", "B NotReady"}));
    EXPECT_TRUE(mediation.IsInitialized());
    EXPECT_TRUE(mediation.Settings().debugMode);

    AdMediationStandIn broken(loop);
    broken.SetInitializeThrows("sdk missing");
    // This failure leaves the call as an exception and does not go through the callbacks, which
    // are empty here.
    EXPECT_THROW(broken.Initialize("app-1", {}, {}, {}), std::runtime_error);
}

TEST_F(AdsTest, InterstitialShowsOnceLoaded) {
    auto ad = mediation.CreateInterstitialAd("interstitial-unit");
    std::vector<std::string> heard;
    ad->Displayed.Subscribe([&] { heard.push_back("displayed"); });
    ad->ShowFailed.Subscribe([&](const AdError& e) { heard.push_back("failed " + e.message); });
    // Showing too early raises a failure but does not use up the ad: it can still be loaded and
    // shown afterwards. The list at the end holds one failure and one display, so the second Show
    // went through.
    ad->Show();
    mediation.LatestInterstitialAd()->SimulateLoaded();
    loop.RunFrame();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    mediation.LatestInterstitialAd()->SimulateDisplayed();
    mediation.LatestInterstitialAd()->SimulateClosed();
    loop.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed The ad is not loaded", "displayed"}));
    EXPECT_FALSE(ad->IsLoaded()) << "an ad is shown once";
}

TEST_F(AdsTest, ConsentFormIsShownWhenRequiredUntilDismissed) {
    ConsentStandIn consent(loop);
    consent.SetFormRequired(true);
    std::vector<std::string> heard;
    // Makes a callback that notes its step and either ok or the error's message. The step is
    // captured by value because the callback is called long after this lambda has returned, while
    // the list is shared by reference.
    const auto record = [&](const char* step) {
        return [&heard, step](std::optional<ConsentError> e) {
            heard.push_back(std::string(step) + (e ? " " + e->message : " ok"));
        };
    };
    consent.RequestConsentInfoUpdate(false, record("update"));
    loop.RunFrame();
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    // The form's callback waits for the dismissal. Two frames later the list still holds just the
    // update, and the form's entry follows once DismissForm has been called.
    consent.LoadAndShowConsentFormIfRequired(record("form"));
    EXPECT_TRUE(consent.IsFormShowing());
    loop.RunFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"update ok"});
    EXPECT_TRUE(consent.DismissForm());
    loop.RunFrame();
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    consent.RequestConsentInfoUpdate(false, record("update"));
    loop.RunFrame();
    // With consent obtained, the request is answered with ok without showing a form, so the count
    // of forms stays at 1 while the list gains another entry.
    consent.LoadAndShowConsentFormIfRequired(record("form"));
    loop.RunFrame();
    EXPECT_EQ(consent.FormsShown(), 1) << "obtained consent is not asked again";
    consent.Reset();
    // The error reaches the callback as its argument, and after the reset the failed update leaves
    // the status at Unknown.
    consent.SetUpdateError(ConsentError{2, "offline"});
    consent.RequestConsentInfoUpdate(false, record("update"));
    loop.RunFrame();
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
    EXPECT_EQ(heard, (std::vector<std::string>{"update ok", "form ok", "update ok", "form ok",
                                               "update offline"}));
    EXPECT_EQ(consent.Resets(), 1);
}

}  // namespace
}  // namespace platform::device
