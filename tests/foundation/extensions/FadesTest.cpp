/*
 * Steps a loop frame by frame to check that fading a canvas group waits, lowers the alpha,
 * deactivates the object and puts the alpha back. A tween already on the group is restarted
 * instead of joined by a second one, whatever it animates. The fixture's group starts at alpha
 * 0.8, the value it has to show again at the end. At 60 loop frames a second, frame counts stand
 * for times, so a test can stop one frame before a change.
 */
#include "ExtensionsFixture.h"
#include "foundation/extensions/Fades.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace foundationtest {
namespace {

namespace em = foundation::ExtensionMethods;
using platform::engine::Color;
using platform::tween::Tweens;
using platform::ui::CanvasGroup;

class FadesTest : public SceneTest {
protected:
    // Declaration order matters: the toast needs the canvas as its parent, and the group is added
    // to the toast.
    Object& canvas = MakeCanvas("Canvas");
    Object& toast = MakeRect("Toast", &canvas, {300, 80});
    CanvasGroup& group = toast.AddComponent<CanvasGroup>();

    void SetUp() override {
        SceneTest::SetUp();
        group.SetAlpha(0.8);
    }
};

TEST_F(FadesTest, FadesOutAfterTheDelayThenDeactivatesWithTheAlphaRestored) {
    // A duration of 1.0 s after a delay of 0.5 s makes 30 + 60 = 90 frames, and the object goes
    // inactive on the 90th.
    em::FadeAndDeactivate(group, 1.0, 0.5);
    loop.RunFrames(29);
    EXPECT_DOUBLE_EQ(group.Alpha(), 0.8) << "still waiting";
    loop.RunFrames(31);  // half the fade
    EXPECT_GT(group.Alpha(), 0.0);
    EXPECT_LT(group.Alpha(), 0.8);
    EXPECT_TRUE(toast.ActiveSelf());

    loop.RunFrames(29);  // one frame before the end
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_LT(group.Alpha(), 0.01);
    loop.RunFrame();
    EXPECT_FALSE(toast.ActiveSelf());
    EXPECT_DOUBLE_EQ(group.Alpha(), 0.8) << "ready to be shown again";
    EXPECT_FALSE(Tweens::IsTweening(group));
}

TEST_F(FadesTest, CallingAgainRestartsTheRunningFadeInsteadOfAddingOne) {
    em::FadeAndDeactivate(group, 1.0, 0.5);
    loop.RunFor(1.0);
    ASSERT_LT(group.Alpha(), 0.8);

    em::FadeAndDeactivate(group, 1.0, 0.5);
    EXPECT_EQ(Tweens::Find(group).size(), 1u);
    EXPECT_DOUBLE_EQ(group.Alpha(), 0.8) << "back at the start";

    // The restarted fade runs its delay and duration again from here.
    loop.RunFrames(89);
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_GT(group.Alpha(), 0.0);
    loop.RunFrame();
    EXPECT_FALSE(toast.ActiveSelf());
    EXPECT_DOUBLE_EQ(group.Alpha(), 0.8);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(FadesTest, AnyTweenOnTheGroupIsRestartedInsteadOfFading) {
    double seen = -1;
    Tweens::Float(0, 10, 1.0, [&](double v) { seen = v; }).SetTarget(group);
    loop.RunFor(0.5);
    ASSERT_GT(seen, 0.0);

    // Only the target is looked at, so this unrelated tween takes the place of the fade.
    em::FadeAndDeactivate(group, 0.2);
    EXPECT_EQ(Tweens::Find(group).size(), 1u);
    EXPECT_EQ(seen, 0) << "the other tween went back to its start";
    loop.RunFor(2);
    EXPECT_TRUE(toast.ActiveSelf()) << "no fade was started";
    EXPECT_DOUBLE_EQ(group.Alpha(), 0.8);
}

TEST_F(FadesTest, GraphicAlphaKeepsTheColour) {
    auto& image = toast.AddComponent<platform::ui::Image>();
    image.SetColor({0.2, 0.4, 0.6, 1});
    em::SetAlpha(image, 0.25);
    EXPECT_EQ(image.GetColor(), (Color{0.2, 0.4, 0.6, 0.25}));
    EXPECT_EQ(em::GetAlpha(image), 0.25);
}

}  // namespace
}  // namespace foundationtest
