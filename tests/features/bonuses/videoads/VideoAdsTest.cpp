// The video ads: the reward info popup (its list in the answer's order, an unknown reward type,
// a failed list, a popup closed before the answer, the video button), the chance's text, the
// feature's teasers with and without ads on the build, and the player line of the ads'
// outcomes across a new manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/bonuses/videoads/RewardEntry.h"
#include "features/bonuses/videoads/RewardInfoScene.h"
#include "features/bonuses/videoads/VideoAdLine.h"
#include "features/bonuses/videoads/VideoAdsContent.h"
#include "features/bonuses/videoads/VideoAdsFeature.h"
#include "services/ServiceScenesFixture.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"
#include "ui/RewardItem.h"

namespace videoadstest {
namespace {

namespace VideoAds = features::bonuses::VideoAds;
using platform::engine::LogLevel;
using services::ads::VideoAdManager;
using servicescenes::Object;

const std::string kPopup(VideoAdManager::RewardInfoAddress);

// The amounts are strings and the chances are numbers. The second type is one the client does not
// know, and the third is written with a hyphen that the shown key loses.
constexpr const char* kList = R"({"status": 200, "data": [
    {"type": "chips", "amount": "25000", "weight": 50, "chance": 0.5},
    {"type": "mystery-box", "amount": "1", "weight": 30, "chance": 0.3},
    {"type": "rudevav-joker", "amount": "2", "weight": 20, "chance": 0.2}]})";

// Adds the video ads content and a running ad manager to the service scenes world. Tests open the
// popup through the manager's static call, take the held request with Pending, then release it
// with Answer.
class VideoAdsTest : public servicescenes::ServiceScenesTest {
protected:
    void SetUp() override {
        // The content is registered before the base sets up its world, so the popup's scene is
        // known by the time a test opens it.
        VideoAds::RegisterVideoAdsContent({"skin"});
        ServiceScenesTest::SetUp();
        foundation::LogSettings logSettings;
        // Tagged log lines such as "RewardInfo Awake" are part of what the tests check, so their
        // tags are switched on here.
        logSettings.tags = {"ads", "adunit"};
        foundation::Log::SetLogSettings(logSettings);
    }

    // Gives null while the popup is not open, while its scene is still loading, or when the
    // component is missing. Callers assert on the pointer before using it.
    VideoAds::RewardInfoScene* Popup() const {
        auto* handle = scenes->FindSceneHandle(kPopup);
        if (!handle || !handle->Scene()) {
            return nullptr;
        }
        auto found = handle->Scene()->FindComponents<VideoAds::RewardInfoScene>(true);
        return found.empty() ? nullptr : found.front();
    }

    VideoAdManager ads;
};

TEST_F(VideoAdsTest, ThePopupListsTheRewardsInTheAnswersOrder) {
    VideoAdManager::ShowRewardVideoInfo();
    ASSERT_TRUE(UntilShown(kPopup));
    EXPECT_TRUE(HasLine(LogLevel::Log, "RewardInfo Awake"));
    EXPECT_EQ(Pending().first, "video/rewardList");
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The list request is still unanswered here, so the loader must be visible. It goes away with
    // the answer, not with the opening of the popup.
    EXPECT_TRUE(popup->loader->ActiveSelf());
    Answer(kList);
    EXPECT_TRUE(HasLine(LogLevel::Log, "Reward Data loaded"));
    EXPECT_FALSE(popup->loader->ActiveSelf());
    ASSERT_EQ(popup->Entries().size(), 3u);
    std::vector<std::string> keys;
    for (const auto& entry : popup->Entries()) {
        ASSERT_TRUE(entry);
        // Entries have to hang under the reward list object; one created elsewhere would still be
        // counted by Entries().
        EXPECT_EQ(entry->GetObject().Parent(), popup->rewardList.Get());
        const auto* shown = entry->reward->Reward();
        ASSERT_NE(shown, nullptr);
        // Key and amount are joined into one text, so a single comparison checks order, type and
        // amount: "25000" of type "chips" becomes "chips 25000".
        keys.push_back(shown->Key() + " " + std::to_string(shown->Amount()));
    }
    // The unknown type shows as it came (without an image); nothing else changes.
    EXPECT_EQ(keys, (std::vector<std::string>{"chips 25000", "mystery-box 1", "rudevavjoker 2"}));
}

TEST_F(VideoAdsTest, AFailedListLeavesTheLoaderAndNoEntries) {
    VideoAdManager::ShowRewardVideoInfo();
    ASSERT_TRUE(UntilShown(kPopup));
    EXPECT_EQ(Pending().first, "video/rewardList");
    // The popup stays open on a failed answer. The loader keeps turning and the success line is
    // not logged, which tells this case from an empty list.
    Answer(servicescenes::ServiceScenesTest::ErrorAnswer(500, "broken"));
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->loader->ActiveSelf());
    EXPECT_TRUE(popup->Entries().empty());
    EXPECT_FALSE(HasLine(LogLevel::Log, "Reward Data loaded"));
}

TEST_F(VideoAdsTest, AnAnswerAfterThePopupClosedIsIgnored) {
    VideoAdManager::ShowRewardVideoInfo();
    ASSERT_TRUE(UntilShown(kPopup));
    EXPECT_EQ(Pending().first, "video/rewardList");
    // The reference is taken while the popup is alive and can be tested after its object is gone;
    // a raw pointer could not be checked that way.
    const platform::engine::Ref<VideoAds::RewardInfoScene> popup(Popup());
    scenes->CloseScene(kPopup, false);
    ASSERT_TRUE(UntilClosed(kPopup));
    Answer(kList);
    // The answer is still received and logged after the close, so the popup's own state is what
    // has to stop the entries from being built.
    EXPECT_TRUE(HasLine(LogLevel::Log, "Reward Data loaded"));
    // Both ends are accepted: the component is already destroyed, or it still exists and has built
    // nothing.
    EXPECT_TRUE(!popup || popup->Entries().empty());
    EXPECT_FALSE(scenes->IsSceneOpen(kPopup));
}

TEST_F(VideoAdsTest, TheVideoButtonClosesThePopupAndAsksForAVideo) {
    VideoAdManager::ShowRewardVideoInfo();
    ASSERT_TRUE(UntilShown(kPopup));
    EXPECT_EQ(Pending().first, "video/rewardList");
    Answer(kList);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->videoButton->Clicked.Raise();
    EXPECT_TRUE(UntilClosed(kPopup));
    // The next held request is the booking of a video, which shows that the button started the ad
    // flow and did not merely close the popup.
    EXPECT_EQ(Pending().first, "video/bookable");
}

TEST_F(VideoAdsTest, TheChanceIsWrittenInTheGeneralNumberFormat) {
    // The cases cover a whole number without a decimal point (20) and a small value that must not
    // turn into exponent form (0.0001).
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"}, {0.15, "0.15"}, {20, "20"}, {0.0001, "0.0001"}};
    for (const auto& [chance, text] : cases) {
        EXPECT_EQ(VideoAds::RewardEntry::ChanceText(chance), text) << chance;
    }
}

TEST_F(VideoAdsTest, TheFeatureOffersItsTeasersOnlyWhereAdsAreAllowed) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "ads allowed" : "no ads");
        // The manager learns whether ads are allowed before the feature starts, because the
        // feature's own answer is compared with this value right after its start-up.
        ads.Initialize(allowed);
        auto& feature = Object::Create(allowed ? "VideoAdsOn" : "VideoAdsOff", root)
                            .AddComponent<VideoAds::Feature>();
        feature.featureName = "videoads";
        // The start-up is asynchronous, so the loop runs until the task completes; the teasers are
        // read after that.
        auto task = feature.InitializeOnStartUpAsync();
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
        EXPECT_EQ(feature.AdsAllowedOnPlatform(), allowed);
        const auto bar = feature.GetBarTeaser();
        const auto list = feature.GetFeatureTeaser();
        EXPECT_EQ(bar.has_value(), allowed);
        EXPECT_EQ(list.has_value(), allowed);
        // Without ads both optionals are empty rather than holding an empty list, so their sizes
        // are read in the allowed case alone.
        if (allowed) {
            ASSERT_EQ(bar->size(), 1u);
            ASSERT_EQ(list->size(), 1u);
        }
        // The feature of this pass is removed, and two frames are run, before the next pass
        // creates another one.
        platform::engine::Component::Destroy(feature);
        loop.RunFrames(2);
    }
}

TEST_F(VideoAdsTest, TheLineWritesEachOutcomeOfTheRunningManager) {
    std::vector<std::string> lines;
    VideoAds::VideoAdLine line([&lines](const std::string& text) { lines.push_back(text); });
    auto first = std::make_unique<VideoAdManager>();
    // Update is what attaches the line to the running manager, so it has to come before the
    // events. The fixture's own manager also exists here, yet the line follows the one created
    // last.
    line.Update();
    first->RewardedVideoSuccess.Raise(VideoAdManager::PlacementType::Double);
    first->RewardedVideoCanceled.Raise(VideoAdManager::PlacementType::Default);
    first->RewardedVideoFailed.Raise();
    // The refusal carries a number, but the expected line says just "limited" and leaves it out.
    first->RewardedVideoRefused.Raise(91);
    first->InterstitialVideoSuccess.Raise();
    first->InterstitialVideoFailed.Raise();
    line.Update();  // still the same manager: no second subscription
    first->InterstitialVideoSuccess.Raise();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Video ad: rewarded Double | watched",
                         "Video ad: rewarded Default | closed", "Video ad: rewarded | failed",
                         "Video ad: rewarded | limited", "Video ad: interstitial | shown",
                         "Video ad: interstitial | failed", "Video ad: interstitial | shown"}));
    // A reload ends the manager and makes the next one.
    lines.clear();
    // The old manager ends before the next is made, the order of a reload. The line must let go of
    // it and attach to the new one at its next Update.
    first.reset();
    VideoAdManager reloaded;
    line.Update();
    reloaded.InterstitialVideoSuccess.Raise();
    // Exactly one line is expected: none would mean the line stayed with the old manager, two that
    // it subscribed twice.
    EXPECT_EQ(lines, std::vector<std::string>{"Video ad: interstitial | shown"});
}

}  // namespace
}  // namespace videoadstest
