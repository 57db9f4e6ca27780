// The banner views: both raise Finished 4 seconds after they are shown; the stage-up banner
// shows the targets at once and counts the win up after its entry animations.

#include "features/leagues/chipolymp/StageDownView.h"
#include "features/leagues/chipolymp/StageUpView.h"

#include <gtest/gtest.h>

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"

namespace chipolympstageviewstest {
namespace {

using features::leagues::ChipOlymp::StageUpResponse;
using features::leagues::ChipOlymp::Scenes::StageDownView;
using features::leagues::ChipOlymp::Scenes::StageUpView;
using platform::engine::Object;

// Holds only the clock and the loop, as the test builds the views itself. The clock comes first
// because the loop is constructed from it.
class StageViewsTest : public ::testing::Test {
protected:
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

TEST_F(StageViewsTest, BothBannersFinishFourSecondsAfterTheyShow) {
    auto& scene = loop.Scenes().ActiveScene();
    auto& down = scene.CreateObject("StageDown").AddComponent<StageDownView>();
    Object& root = scene.CreateObject("StageUp");
    auto& up = root.AddComponent<StageUpView>();
    up.targetGroup = &Object::Create("Target", &root).AddComponent<platform::ui::CanvasGroup>();
    up.targetText = &Object::Create("TargetText", &root).AddComponent<foundation::SkinableText>();
    up.nextTargetText = &Object::Create("Next", &root).AddComponent<foundation::SkinableText>();
    up.winText = &Object::Create("Win", &root).AddComponent<foundation::SkinableText>();
    up.winGroup = &Object::Create("WinGroup", &root);
    // Runs after the stage-up banner's references are set and before Init, so its first frame
    // already finds them.
    loop.RunFrame();
    // Init leaves the banner's object inactive, and Show is what activates it again.
    down.Init();
    up.Init();
    EXPECT_FALSE(down.GetObject().ActiveSelf());
    // The stage-down banner adds 1 and the stage-up banner adds 10. A total of 11 therefore means
    // one Finished from each, where a plain count of 2 could also come from one banner finishing
    // twice.
    int finished = 0;
    down.Finished.Subscribe([&] { ++finished; });
    up.Finished.Subscribe([&] { finished += 10; });

    down.Show();
    up.Show(StageUpResponse{.Target = 500000, .NextTarget = 550000, .Win = 50000});
    EXPECT_TRUE(down.GetObject().ActiveSelf());
    EXPECT_EQ(up.targetText->GetText(), "<nobr>500 000</nobr>");
    EXPECT_EQ(up.nextTargetText->GetText(), "<nobr>550 000</nobr>");
    // Just short of the 4 seconds, and late enough for the win to have counted up to its full
    // amount.
    loop.RunFor(3.9);
    EXPECT_EQ(finished, 0);
    // Only the beginning is compared, because the label goes on with more text after the amount.
    EXPECT_TRUE(up.winText->GetText().starts_with("<nobr>50 000 ")) << up.winText->GetText();
    // 4.1 seconds in all, so both banners must have finished by now.
    loop.RunFor(0.2);
    EXPECT_EQ(finished, 11);
}

}  // namespace
}  // namespace chipolympstageviewstest
