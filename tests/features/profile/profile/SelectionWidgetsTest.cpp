// The avatar tab's small animated parts: the cell's selection effect, the filter chip and the
// tab marker.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "features/profile/profile/CosmeticSelectFx.h"
#include "features/profile/profile/FilterToggle.h"
#include "features/profile/profile/ProfileFixture.h"
#include "features/profile/profile/SelectMark.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace profiletest {
namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
using ProfileV2::AvatarFilter;

// Builds small widget trees by hand in the test scene, wires in the references the components
// expect, and drives them through their public calls. AddChip and AddFx set the public fields
// right after AddComponent, so a test must call them before it initialises or plays anything. The
// results are mostly read from engine objects (size, alpha, local scale, anchored position), and
// the loop is advanced by short, fixed spans to look at an animation midway and after its end. The
// scene owns the created objects, and the helpers hand out plain references into it.
class SelectionWidgetsTest : public ProfileTest {
protected:
    // The width of 10 is a placeholder that Initialize must replace, while the height of 40 must
    // survive it. The mark's width of 30 is what an active chip grows by.
    ProfileV2::FilterToggle& AddChip(AvatarFilter target) {
        Object& chip = Scene().CreateObject("Chip");
        EnsureRect(chip).SetSizeDelta({10, 40});
        Object& mark = Object::Create("Check", &chip);
        EnsureRect(mark).SetSizeDelta({30, 30});
        auto& text = Object::Create("Label", &chip).AddComponent<platform::ui::Text>();
        text.SetText("Premium");
        auto& toggle = chip.AddComponent<ProfileV2::FilterToggle>();
        toggle.filterTarget = target;
        toggle.checkMark = Ref<Object>(mark);
        toggle.label = Ref<platform::ui::Text>(text);
        return toggle;
    }

    // The effect sits on the glow object beside its Image, while the frame it fades is a sibling
    // with its own CanvasGroup.
    ProfileV2::CosmeticSelectFx& AddFx(bool addFx) {
        Object& cell = Scene().CreateObject("Cell");
        Object& frame = Object::Create("Frame", &cell);
        auto& group = frame.AddComponent<platform::ui::CanvasGroup>();
        Object& glow = Object::Create("Glow", &cell);
        glow.AddComponent<platform::ui::Image>();
        auto& fx = glow.AddComponent<ProfileV2::CosmeticSelectFx>();
        fx.selectFrame = Ref<platform::ui::CanvasGroup>(group);
        fx.addFx = addFx;
        return fx;
    }
};

TEST_F(SelectionWidgetsTest, AChipOffIsHalfTransparentWithoutMarkAndAsWideAsItsLabelPlus35) {
    auto& chip = AddChip(AvatarFilter::Premium);
    const double labelWidth = chip.label->PreferredWidth();
    // With a label of no width the expected sizes would hold even if the chip ignored its text.
    ASSERT_GT(labelWidth, 0);
    struct Case {
        bool on;
        double width;
        double alpha;
        double markScale;
        double labelX;
    };
    // A label 60 wide gives 60 + 35 = 95 when off and 95 + 30 = 125 when on, with the label moved
    // by half the mark, 15. Both cases run on one chip, so the second must fully replace the first
    // look.
    for (const Case& c :
         {Case{false, labelWidth + 35, 0.5, 0, 0}, Case{true, labelWidth + 35 + 30, 1, 1, 15}}) {
        chip.Initialize(c.on);
        EXPECT_DOUBLE_EQ(EnsureRect(chip.GetObject()).SizeDelta().x, c.width) << c.on;
        EXPECT_DOUBLE_EQ(EnsureRect(chip.GetObject()).SizeDelta().y, 40) << c.on;
        // AddChip adds no CanvasGroup, so the toggle must have one on its object by now.
        EXPECT_DOUBLE_EQ(chip.GetObject().GetComponent<platform::ui::CanvasGroup>()->Alpha(),
                         c.alpha)
            << c.on;
        EXPECT_DOUBLE_EQ(chip.checkMark->GetTransform().LocalScale().x, c.markScale) << c.on;
        EXPECT_DOUBLE_EQ(EnsureRect(chip.label->GetObject()).AnchoredPosition().x, c.labelX)
            << c.on;
    }
}

TEST_F(SelectionWidgetsTest, ATapFlipsTheChipRaisesItsBitsAndAnimatesToTheNewLook) {
    auto& chip = AddChip(AvatarFilter::Standard);
    chip.Initialize(true);
    std::vector<std::pair<AvatarFilter, bool>> raised;
    // The event is static and not tied to this chip. The token must stay alive through Toggle, and
    // it ends the subscription before the captured vector goes away.
    auto token = ProfileV2::FilterToggle::OnFilterChanged().SubscribeScoped(
        [&](AvatarFilter bits, bool on) { raised.emplace_back(bits, on); });
    chip.Toggle();
    // The state and the event change at once, before a frame has run; only the look takes time.
    EXPECT_FALSE(chip.IsOn());
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_EQ(raised[0], std::make_pair(AvatarFilter::Standard, false));
    loop.RunFrames(2);
    auto* group = chip.GetObject().GetComponent<platform::ui::CanvasGroup>();
    // Strictly between the two end values, which a jump to the new look could not satisfy.
    EXPECT_GT(group->Alpha(), 0.5);
    EXPECT_LT(group->Alpha(), 1);
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(group->Alpha(), 0.5);
    EXPECT_DOUBLE_EQ(chip.checkMark->GetTransform().LocalScale().x, 0);
}

TEST_F(SelectionWidgetsTest, TheSelectEffectFlashesAndShrinksTheGlowOnlyWithAddFx) {
    for (const bool addFx : {true, false}) {
        auto& fx = AddFx(addFx);
        fx.PlaySelectAnimation();
        EXPECT_TRUE(fx.selectFrame->GetObject().ActiveSelf()) << addFx;
        // At this point the glow is close to its 0.8 alpha and its scale is below 0.83 but not yet
        // zero.
        loop.RunFor(0.125);
        if (addFx) {
            EXPECT_NEAR(fx.GlowAlpha(), 0.8, 0.05);
            EXPECT_GT(fx.GlowScale(), 0);
            EXPECT_LT(fx.GlowScale(), 0.83);
        } else {
            EXPECT_EQ(fx.GlowAlpha(), 0);
            EXPECT_EQ(fx.GlowScale(), 0);
        }
        // After 0.625 seconds in total both variants must look the same: no glow, and the frame at
        // full alpha and size.
        loop.RunFor(0.5);
        EXPECT_NEAR(fx.GlowAlpha(), 0, 1e-9) << addFx;
        EXPECT_NEAR(fx.GlowScale(), 0, 1e-9) << addFx;
        EXPECT_DOUBLE_EQ(fx.selectFrame->Alpha(), 1) << addFx;
        EXPECT_DOUBLE_EQ(fx.selectFrame->GetObject().GetTransform().LocalScale().x, 1) << addFx;
        fx.Unselect();
        EXPECT_FALSE(fx.selectFrame->GetObject().ActiveSelf()) << addFx;
    }
}

TEST_F(SelectionWidgetsTest, TheMarkerSlidesToANewTabAndStaysForTheMarkedOne) {
    Object& bar = Scene().CreateObject("Bar");
    EnsureRect(bar).SetSizeDelta({1000, 100});
    Object& first = Object::Create("First", &bar);
    EnsureRect(first).SetAnchoredPosition({-300, 0});
    Object& second = Object::Create("Second", &bar);
    EnsureRect(second).SetAnchoredPosition({200, 0});
    Object& markObject = Object::Create("Mark", &bar);
    EnsureRect(markObject).SetAnchoredPosition({0, -40});
    auto& mark = markObject.AddComponent<ProfileV2::SelectMark>();
    mark.speed = 0.2;

    mark.Select(second);
    loop.RunFor(0.3);
    EXPECT_NEAR(EnsureRect(markObject).AnchoredPosition().x, 200, 1e-6);
    EXPECT_DOUBLE_EQ(EnsureRect(markObject).AnchoredPosition().y, -40);

    // Moving the mark by hand exposes a needless slide: if selecting the same tab again started
    // one, the mark would end at 200 instead of 50.
    EnsureRect(markObject).SetAnchoredPosition({50, -40});
    mark.Select(second);
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(EnsureRect(markObject).AnchoredPosition().x, 50);

    // A repeated selection that did nothing must not block the next real one.
    mark.Select(first);
    loop.RunFor(0.3);
    EXPECT_NEAR(EnsureRect(markObject).AnchoredPosition().x, -300, 1e-6);
    EXPECT_EQ(mark.Selected(), &first);
}

}  // namespace
}  // namespace profiletest
