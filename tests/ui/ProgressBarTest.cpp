// The progress bar on a manual clock: the first value at once and clamped, the fill range,
// percentages, eased moves that complete the previous one, the label's texts, the second draw
// after the layout settled, destruction mid-move, the mask that clips the fill; and the masked
// filler.

#include "ui/ProgressBar.h"

#include <gtest/gtest.h>

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "ui/ProgressFiller.h"

namespace progressbartest {
namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;
using ui::ProgressBar;

// Bar and filler are equally wide, so a shown share p puts the filler at p * 200 - 200: -200 when
// empty, -100 at half and 0 when full.
constexpr double kWidth = 200;

// Sets up a bar with a filler and a label as its children, all without a first value. The tests
// set values, let the manual clock run and read the result from the filler's x position and the
// label's text.
class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Bar");
        EnsureRect(object).SetSizeDelta({kWidth, 20});
        fill = &Object::Create("Filler", &object);
        EnsureRect(*fill).SetSizeDelta({kWidth, 20});
        Object& labelObject = Object::Create("Label", &object);
        label = &labelObject.AddComponent<foundation::SkinableText>();
        bar = &object.AddComponent<ProgressBar>();
        bar->filler = fill;
        bar->progressText = label;
    }

    double FillerX() const { return EnsureRect(*fill).AnchoredPosition().x; }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* fill = nullptr;
    foundation::SkinableText* label = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, FirstValueIsShownAtOnceAndClamped) {
    struct Case {
        float value;
        float shown;
    };
    for (const Case& c : {Case{1.4f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.25f}}) {
        // Each pass adds a new bar to the same object, because only a bar that has had no value
        // yet shows one without easing. The filler is shared, and each draw overwrites its
        // position.
        ProgressBar& fresh = bar->GetObject().AddComponent<ProgressBar>();
        fresh.filler = fill;
        fresh.SetProgress(c.value);
        EXPECT_TRUE(fresh.IsInitialized());
        EXPECT_FLOAT_EQ(fresh.Progress(), c.shown) << c.value;
        // For example 0.25 gives 50 - 200 = -150, and 1.4 is cut to 1 and gives 0.
        EXPECT_DOUBLE_EQ(FillerX(), c.shown * kWidth - kWidth) << c.value;
        EXPECT_FALSE(fresh.ProgressTween().IsActive());
    }
}

TEST_F(ProgressBarTest, FillRangeMapsTheEndsInsideTheBar) {
    bar->preProgress = 0.1f;
    bar->postProgress = 0.9f;
    // The value is mapped into the range 0.1 to 0.9 before drawing: 0 becomes 0.1, so x is 20 -
    // 200 = -180, and 1 becomes 0.9, so x is 180 - 200 = -20.
    bar->SetProgress(0);
    EXPECT_NEAR(FillerX(), -0.9 * kWidth, 1e-4);  // a tenth still shows
    // Initialize draws at once even after a first value, where SetProgress would start an eased
    // move and leave the filler at -180 for now.
    bar->Initialize(1);
    EXPECT_NEAR(FillerX(), -0.1 * kWidth, 1e-4);  // a tenth stays empty
}

TEST_F(ProgressBarTest, TheFillersParentClipsTheSlidOutFillOnce) {
    EXPECT_EQ(bar->GetObject().GetComponent<platform::ui::RectMask2D>(), nullptr);
    bar->SetProgress(0.3f);
    bar->SetProgress(0.6f);
    // Three calls that set a value must share one mask; the bar adds it to the filler's parent and
    // finds it there the next time.
    bar->Initialize(0.2f);
    EXPECT_EQ(bar->GetObject().GetComponents<platform::ui::RectMask2D>().size(), 1u);
}

TEST_F(ProgressBarTest, PercentIsTheClampedValueRoundedDown) {
    struct Case {
        float value;
        int percent;
    };
    // 0.29f is stored slightly below 0.29, so rounding down the exact product would give 28. The
    // expected 29 holds when the product is taken in float, where it rounds to 29 first.
    for (const Case& c :
         {Case{0.999f, 99}, Case{1.0f, 100}, Case{0.29f, 29}, Case{0.0f, 0}, Case{0.005f, 0}}) {
        bar->progress = c.value;
        EXPECT_EQ(bar->ProgressInPercent(), c.percent) << c.value;
    }
    bar->progress = 1.7f;  // set directly, outside the setter's clamp
    EXPECT_EQ(bar->ProgressInPercent(), 100);
    bar->progress = -3;
    EXPECT_EQ(bar->ProgressInPercent(), 0);
}

TEST_F(ProgressBarTest, LaterValuesEaseOverMoveSpeed) {
    bar->SetProgress(0);
    // The move speed is the length of a move in seconds, so a smaller number makes the bar faster.
    bar->SetMoveSpeed(0.5f);
    bar->SetProgress(2);  // clamped to 1
    // Setting a later value only starts the move; the shown progress changes when the loop runs.
    EXPECT_FLOAT_EQ(bar->Progress(), 0);
    loop.RunFor(0.25);
    // InOutQuad passes its middle at half the time.
    EXPECT_NEAR(bar->Progress(), 0.5, 0.08);
    EXPECT_NEAR(FillerX(), bar->Progress() * kWidth - kWidth, 1e-3);
    EXPECT_EQ(label->GetText(), std::to_string(bar->ProgressInPercent()) + "%");
    // Together with the first 0.25 s this passes the end of the half-second move, so the value
    // must sit exactly on its target.
    loop.RunFor(0.3);
    EXPECT_FLOAT_EQ(bar->Progress(), 1);
    EXPECT_DOUBLE_EQ(FillerX(), 0);
    EXPECT_EQ(label->GetText(), "100%");
}

TEST_F(ProgressBarTest, NewValueFirstCompletesTheRunningMove) {
    bar->SetProgress(0);
    bar->SetProgress(0.8f);
    loop.RunFrames(3);
    // Makes sure the first move is still far from 0.8; otherwise the jump checked below would
    // prove nothing.
    ASSERT_LT(bar->Progress(), 0.2f);
    bar->SetProgress(0.2f);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.8f);  // jumped to the previous target
    // The second move starts from the completed 0.8 and runs down, so the value must now lie
    // between 0.2 and 0.8.
    loop.RunFrames(3);
    EXPECT_LT(bar->Progress(), 0.8f);
    EXPECT_GT(bar->Progress(), 0.2f);
    loop.RunFor(1.1);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.2f);
}

TEST_F(ProgressBarTest, NewValueInTheFrameOfTheLastOneStillJumpsToItsTarget) {
    bar->SetProgress(0);
    bar->SetProgress(0.6f);
    bar->SetProgress(0.3f);  // the 0.6 move has not advanced yet
    EXPECT_FLOAT_EQ(bar->Progress(), 0.6f);
    loop.RunFor(1.1);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.3f);
}

TEST_F(ProgressBarTest, CustomTextShowsOnlyWithoutPercent) {
    bar->SetProgress(0.42f);
    EXPECT_EQ(label->GetText(), "42%");
    bar->SetShowPercent(false);
    EXPECT_EQ(label->GetText(), "");  // no custom text: cleared
    // The text appears at once because the percentage is already switched off; no draw is needed.
    bar->SetProgressText("3 / 5");
    EXPECT_EQ(label->GetText(), "3 / 5");
    bar->SetProgress(0.6f);
    loop.RunFor(1.1);
    EXPECT_EQ(label->GetText(), "3 / 5");  // drawing leaves it alone
    bar->SetShowPercent(true);
    EXPECT_EQ(label->GetText(), "60%");
    // Switching back to the percentage replaces only what the label shows. The custom text is kept
    // for the next time.
    EXPECT_EQ(bar->ProgressText(), "3 / 5");
}

TEST_F(ProgressBarTest, DrawsAgainOneFrameAfterTheFirstValue) {
    bar->SetProgress(0.5f);
    EXPECT_DOUBLE_EQ(FillerX(), -0.5 * kWidth);
    // No new value is set after this, so the change can come only from the bar's own second draw:
    // 0.5 * 400 - 400 = -200 in place of the earlier -100.
    EnsureRect(*fill).SetSizeDelta({400, 20});  // the layout settles after the first draw
    loop.RunFrames(1);
    EXPECT_DOUBLE_EQ(FillerX(), -200);
}

TEST_F(ProgressBarTest, DestroyingTheBarCompletesItsMove) {
    bar->SetProgress(0);
    bar->SetProgress(1);
    loop.RunFrames(2);
    ASSERT_LT(bar->Progress(), 0.5f);
    // Only the component is destroyed. The filler and the label live on and can be read, but bar
    // must not be used after the next frame.
    platform::engine::Component::Destroy(*bar);
    loop.RunFrames(1);
    EXPECT_DOUBLE_EQ(FillerX(), 0);
    EXPECT_EQ(label->GetText(), "100%");
}

TEST(ProgressFillerTest, SlidesTheMaskAndKeepsTheFillInPlace) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& mask = loop.Scenes().ActiveScene().CreateObject("Mask");
    EnsureRect(mask).SetSizeDelta({kWidth, 20});
    // The mask's y of 3 and the fill's 5 are there to show that the filler moves things along x
    // only.
    EnsureRect(mask).SetAnchoredPosition({7, 3});
    Object& fill = Object::Create("Fill", &mask);
    EnsureRect(fill).SetAnchoredPosition({0, 5});
    auto& filler = mask.AddComponent<ui::ProgressFiller>();
    filler.filler = &fill;
    loop.RunFrames(1);
    EXPECT_DOUBLE_EQ(EnsureRect(mask).AnchoredPosition().x, 7);  // waking changes nothing

    struct Case {
        float value;
        double maskX;
    };
    // Unlike the bar, the filler does not clamp: 1.2 gives 240 - 200 = 40, past the full position.
    for (const Case& c : {Case{0.25f, -150}, Case{1, 0}, Case{0, -kWidth}, Case{1.2f, 40}}) {
        filler.SetProgress(c.value);
        EXPECT_NEAR(EnsureRect(mask).AnchoredPosition().x, c.maskX, 1e-4) << c.value;
        // The fill is the mask's child and is moved by the opposite amount. At 0.25 the mask goes
        // to -150 and the fill to 150, so the picture stays put while the mask's edge travels over
        // it.
        EXPECT_NEAR(EnsureRect(fill).AnchoredPosition().x, -c.maskX, 1e-4) << c.value;
        EXPECT_DOUBLE_EQ(EnsureRect(mask).AnchoredPosition().y, 3);
        EXPECT_DOUBLE_EQ(EnsureRect(fill).AnchoredPosition().y, 5);
    }
}

}  // namespace
}  // namespace progressbartest
