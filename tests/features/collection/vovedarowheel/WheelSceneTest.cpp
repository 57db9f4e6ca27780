/*
 * Opens the wheel scene through the running feature and checks what the scene adds around the
 * wheel: background, particles, the fading darkener and the block on offers. Each opening skips
 * the inventory and the peek by handing the feature a ready prize. The feature is started once per
 * test with pools for the kinds in use, and the scenes are then opened and closed on the same
 * scene manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelFixture.h"
#include "core/data/RewardHelper.h"
#include "features/collection/vovedarowheel/WheelScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace wheeltest {
namespace {

using VovedaroWheel::WheelScene;

// Relies on `feature` being null at the start of each test, since Open takes that as the sign that
// the status has not been served yet.
class WheelSceneTest : public WheelTest {
protected:
    // Items and pools of ticket r7, token r3 and token r7.
    WheelScene& Open(CreditType type, Rarity rarity) {
        // Only the first call starts the feature; later ones reuse it, so the first status has to
        // cover each kind that any case opens.
        if (!feature) {
            const std::string pool = Chips(7) + "," + Chips(3);
            StartFeature(Status(Item("ticket", "r7", 1, 0) + "," + Item("token", "r3", 1, 0) + "," +
                                    Item("token", "r7", 1, 0),
                                R"({"rewardGroups":[)" + Group("ticket", "r7", pool) + "," +
                                    Group("token", "r3", pool) + "," + Group("token", "r7", pool) +
                                    "]}"));
        }
        // The prize of 3 chips is part of the pool of 7 and 3, so the wheel can find a field for
        // it.
        feature->OpenWheelScene(
            type, rarity,
            core::data::RewardHelper::ToReward(
                foundation::json::Parse<core::data::SerializedReward>(Chips(3))));
        // The scene does not open at once, so the loop runs until it is the current overlay; two
        // more frames let its objects start.
        EXPECT_TRUE(loop.RunUntil([&] { return Scene() != nullptr; }, 10));
        loop.RunFrames(2);
        return *Scene();
    }
    // Null while no overlay or a different one is current, which serves both for waiting on the
    // opening and for waiting on the close.
    WheelScene* Scene() const { return dynamic_cast<WheelScene*>(scenes->CurrentOverlayScene()); }
};

TEST_F(WheelSceneTest, TheKindAndRarityChooseTheBackgroundAndTheParticles) {
    struct Case {
        CreditType type;
        Rarity rarity;
        bool stars;
        bool chips;
        const char* background;
    };
    // The r7 ticket shows chips only, the r3 token stars only and the r7 token both, so neither
    // kind nor rarity alone decides.
    const std::vector<Case> cases = {
        {CreditType::Ticket, Rarity::R7, false, true,
         "vovedarowheel/graphics/wheel/ticket/r7/background"},
        {CreditType::Token, Rarity::R3, true, false,
         "vovedarowheel/graphics/wheel/token/r3/background"},
        {CreditType::Token, Rarity::R7, true, true,
         "vovedarowheel/graphics/wheel/token/r7/background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        auto& scene = Open(c.type, c.rarity);
        EXPECT_EQ(scene.starsParticles->ActiveSelf(), c.stars);
        EXPECT_EQ(scene.chipsParticles->ActiveSelf(), c.chips);
        EXPECT_EQ(scene.background->Address(), c.background);
        scenes->CloseCurrentOverlayScene(false);
        // The old scene has to be gone before the next case, or Open would find it and return at
        // once with the wrong background. The further second lets the closing come to rest.
        ASSERT_TRUE(loop.RunUntil([&] { return Scene() == nullptr; }, 10));
        loop.RunFor(1);
    }
}

// Samples the opacity at roughly 0.15, 0.45 and 0.85 seconds: still 1 during the pause, lower in
// the middle of the fade, lower again at its end.
TEST_F(WheelSceneTest, TheDarkenerFadesInAfterAPauseAndOffersStayBlockedWhileTheWheelIsOpen) {
    auto& scene = Open(CreditType::Token, Rarity::R3);
    auto& shade = *scene.darkener;
    EXPECT_EQ(shade.Alpha(), 1);
    loop.RunFor(0.15);
    EXPECT_EQ(shade.Alpha(), 1) << "the fade waits 0.2 s";
    loop.RunFor(0.3);
    const double between = shade.Alpha();
    EXPECT_LT(between, 1);
    loop.RunFor(0.4);
    EXPECT_LT(shade.Alpha(), between);
    // Taken as the final value; the comparison a minute later proves that the fade was already
    // over here.
    const double settled = shade.Alpha();
    EXPECT_LT(settled, 1);
    EXPECT_GT(settled, 0) << "down to the darkener's own opacity, not out";
    loop.RunFor(60);
    EXPECT_DOUBLE_EQ(shade.Alpha(), settled);
    // Asked after more than 60 seconds, so a block that ran out by itself within that time would
    // be noticed.
    EXPECT_TRUE(offers->IsBlocked()) << "however long the player waits";
    scenes->CloseCurrentOverlayScene(false);
    // The block is lifted as the scene closes, which takes a few frames to work through.
    loop.RunFrames(3);
    EXPECT_FALSE(offers->IsBlocked());
}

}  // namespace
}  // namespace wheeltest
