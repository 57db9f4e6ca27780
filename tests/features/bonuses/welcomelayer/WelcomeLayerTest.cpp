// The welcome layer: a present list opens it (an empty one too), no list opens nothing, once
// per run; the four pages, the close past page 4 and the perform however the layer closes.

#include <gtest/gtest.h>

#include <string>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/bonuses/welcomelayer/MainScene.h"
#include "features/bonuses/welcomelayer/WelcomeLayerContent.h"
#include "features/bonuses/welcomelayer/WelcomeLayerFeature.h"
#include "features/bonuses/welcomelayer/WelcomeScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace welcomelayertest {
namespace {

namespace WelcomeLayer = features::bonuses::WelcomeLayer;
using eventworldtest::HeartbeatWith;
using WelcomeLayer::Feature;
using WelcomeLayer::WelcomeScene;

// The text starts with a comma because it is added after other fields of the heartbeat's JSON.
constexpr const char* Package = R"(,"welcomeZq2":[{"type":"chips","amount":"50000"}])";

// Starts the feature in the event world with its scenes registered. The tests drive it through
// heartbeats and look at the layer and the calls it sends.
class WelcomeLayerTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { WelcomeLayer::RegisterWelcomeLayerContent({"default"}); }
    void SetUp() override {
        EventWorldTest::SetUp();
        feature = &StartFeature<Feature>("welcome-layer");
    }
    // The page logic sits on the same object as the main scene component, so it is reached through
    // that object. The result is null when the layer is not shown.
    WelcomeScene* Pages() {
        auto* main = Shown<WelcomeLayer::MainScene>(Feature::MainScenePath);
        return main ? main->GetObject().GetComponent<WelcomeScene>() : nullptr;
    }
    std::string Counter(WelcomeScene& pages) const { return pages.pageCounter->GetText(); }

    Feature* feature = nullptr;
};

TEST_F(WelcomeLayerTest, APresentListOpensTheLayerAndNoListOpensNothing) {
    // The heartbeat without a list comes first and must not use up the one opening of the run, or
    // the empty list after it could not open the layer.
    Heartbeat(HeartbeatWith({}));
    EXPECT_FALSE(Open(Feature::MainScenePath));
    EXPECT_FALSE(feature->PopupShown());
    Heartbeat(HeartbeatWith({}, R"(,"welcomeZq2":[])"));
    EXPECT_TRUE(Open(Feature::MainScenePath)) << "an empty list is a list";
    auto* pages = Pages();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->rewardGroup->ChildCount(), 0u);
    // The layer is already open here, so this heartbeat changes the feature's rewards from none to
    // one without opening anything.
    Heartbeat(HeartbeatWith({}, Package));
    EXPECT_EQ(feature->GetRewards().size(), 1u) << "a later heartbeat still updates the rewards";
}

TEST_F(WelcomeLayerTest, FourPagesThenTheButtonClosesAndThePerformIsSent) {
    Heartbeat(HeartbeatWith({}, Package));
    auto* pages = Pages();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(Counter(*pages), "1 / 4");
    EXPECT_EQ(pages->rewardGroup->ChildCount(), 1u);
    // Page 1 shows the rewards and no feature image. The later pages hide the reward group and
    // show one image each.
    EXPECT_FALSE(pages->featureImages[0]->ActiveSelf());
    for (int page = 2; page <= 4; ++page) {
        pages->NextPage();
        EXPECT_EQ(Counter(*pages), std::to_string(page) + " / 4");
        EXPECT_FALSE(pages->rewardGroup->ActiveSelf());
        for (int image = 2; image <= 4; ++image) {
            // Images are numbered like their pages, 2 to 4, but stored from zero: on page 3 the
            // image at index 1 is active and those at 0 and 2 are not.
            EXPECT_EQ(pages->featureImages[static_cast<std::size_t>(image - 2)]->ActiveSelf(),
                      image == page)
                << "page " << page << " image " << image;
        }
    }
    EXPECT_EQ(Sent("user-actions/perform"), 0u);
    // This step past page 4 closes the layer. The count just before it shows that turning pages
    // sends no perform.
    pages->NextPage();
    // Closing takes some frames, and the perform belongs to the close, so both are checked after
    // the loop has run.
    loop.RunFrames(30);
    EXPECT_FALSE(Open(Feature::MainScenePath));
    ASSERT_EQ(Sent("user-actions/perform"), 1u);
    EXPECT_EQ(Body("user-actions/perform")["action"].AsString(), "welcome-zq2-layer");
}

TEST_F(WelcomeLayerTest, ClosingOnPageOneSendsThePerformToo) {
    Heartbeat(HeartbeatWith({}, Package));
    auto* main = Shown<WelcomeLayer::MainScene>(Feature::MainScenePath);
    ASSERT_NE(main, nullptr);
    // Closes through the main scene, not through the page button, so the perform must hang on the
    // closing itself.
    main->CloseScene();
    loop.RunFrames(30);
    EXPECT_FALSE(Open(Feature::MainScenePath));
    EXPECT_EQ(Sent("user-actions/perform"), 1u);
    // The same package that opened the layer before must not open it a second time.
    Heartbeat(HeartbeatWith({}, Package));
    EXPECT_FALSE(Open(Feature::MainScenePath)) << "once per run";
}

}  // namespace
}  // namespace welcomelayertest
