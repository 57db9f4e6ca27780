// The loyalty tier as the game tiles read it: tier 0 until data arrives, a new tier published
// once in the frame's late step, and the tier's name and icon by its slug.

#include "features/progression/loyalty/LoyaltyFeature.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace loyaltytest {
namespace {

using features::progression::Loyalty::Feature;

TEST(LoyaltyFeatureTest, TheTierNamesItsIconAndTextBySlug) {
    const std::pair<int, std::string> cases[] = {{0, "none"},    {1, "quartz"}, {5, "sapphire"},
                                                 {8, "diamond"}, {9, "none"},   {-1, "none"}};
    for (const auto& [tier, slug] : cases) {
        EXPECT_EQ(Feature::GetLoyaltyLevelIconAddress(tier), "profile/loyalty/ico_" + slug) << tier;
        EXPECT_EQ(Feature::GetLoyaltyLevelName(tier), "###loyalty." + slug + "###") << tier;
    }
}

TEST(LoyaltyFeatureTest, ANewTierIsPublishedOnceAndClamped) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    auto& feature = loop.Scenes().ActiveScene().CreateObject("Loyalty").AddComponent<Feature>();
    int updates = 0;
    feature.Updated.Subscribe([&](Feature&) { ++updates; });
    loop.RunFrames(2);
    updates = 0;
    EXPECT_EQ(feature.Level(), 0);
    feature.SetLevel(3);
    feature.SetLevel(12);
    loop.RunFrames(2);
    EXPECT_EQ(feature.Level(), 8);
    EXPECT_EQ(updates, 1);
    feature.SetLevel(8);
    loop.RunFrames(2);
    EXPECT_EQ(updates, 1) << "the same tier publishes nothing";
}

}  // namespace
}  // namespace loyaltytest
