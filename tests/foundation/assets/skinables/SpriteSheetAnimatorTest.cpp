// Sprite-sheet animation on a stepped clock: play time, frames shown and the finished event,
// looping, resuming, backwards, the last-frame request, disabling; the skinable animator's
// frame order and frames that arrive while the animation already runs.

#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace skinabletest {
namespace {

using foundation::SkinableSpriteSheetAnimator;
using foundation::SpriteSheetAnimator;
using platform::engine::Time;
using platform::ui::Image;
using platform::ui::Sprite;
using platform::ui::SpriteRef;

// Frame i is named by the prefix and i and lies at x = i * 8, so f3 starts at 24. The tests tell
// frames apart by these names.
std::vector<SpriteRef> Frames(int count, const std::string& prefix = "f") {
    std::vector<SpriteRef> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(
            Sprite::Make(prefix + std::to_string(i), "sheet", 64, 8, {i * 8.0, 0, 8, 8}));
    }
    return frames;
}

// A missing array and an empty one both give an empty list, so a test that needs the difference
// has to ask has_value itself.
std::vector<std::string> Names(const SpriteSheetAnimator::Frames& frames) {
    std::vector<std::string> names;
    for (const auto& frame : frames.value_or(std::vector<SpriteRef>{})) {
        names.push_back(frame->name);
    }
    return names;
}

// Steps a plain animator frame by frame and compares the names of the sprites on its image. No
// content system is involved: frames are made in memory and assigned directly.
class SpriteSheetAnimatorTest : public foundationtest::LoopTest {
protected:
    // An animator that does not start by itself.
    SpriteSheetAnimator& Make(int frames, bool looping) {
        Object& object = Object::Create("Anim");
        image = &object.AddComponent<Image>();
        auto& animator = object.AddComponent<SpriteSheetAnimator>();
        // Switched off before any frame runs, so the tests decide when the animation starts and
        // can count loop frames from there.
        animator.animateOnAwake = false;
        animator.SetIsLooping(looping);
        animator.SetSpritesheet(Frames(frames));
        // The counter belongs to the fixture, so it adds up over all animators made in one test.
        animator.onAnimationFinished.Subscribe([this] { ++finished; });
        return animator;
    }
    std::string Shown() const { return image->GetSprite() ? image->GetSprite()->name : "-"; }

    // The sprite shown after each of `frames` loop frames.
    std::vector<std::string> Record(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            // The name is read after the frame has run. What Animate shows at once is therefore
            // not in the list, and the first entry is already one loop frame later.
            loop.RunFrame();
            shown.push_back(Shown());
        }
        return shown;
    }

    // Points at the image of the object made last; a second Make moves it on, and Shown then no
    // longer sees the earlier animator.
    Image* image = nullptr;
    int finished = 0;
};

TEST_F(SpriteSheetAnimatorTest, PlayTimeIsFramesOverFps) {
    struct Case {
        int frames;
        int fps;
        float playTime;
    };
    // Frames divided by frames per second: 30 / 15 = 2 s, 3 / 15 = 0.2 s. An empty array gives 0.
    for (const Case& c :
         {Case{30, 15, 2.0f}, Case{3, 15, 0.2f}, Case{0, 15, 0.0f}, Case{24, 24, 1.0f}}) {
        auto& animator = Make(c.frames, false);
        animator.SetFps(c.fps);
        EXPECT_FLOAT_EQ(animator.PlayTime(), c.playTime) << c.frames << " at " << c.fps;
    }
    auto& none = Make(3, false);
    // A missing array is not an empty one: its play time is 1 s instead of 0.
    none.SetSpritesheet(std::nullopt);
    EXPECT_FLOAT_EQ(none.PlayTime(), 1.0f);
}

TEST_F(SpriteSheetAnimatorTest, OnePassShowsEachFrameForItsTimeThenFinishesOnce) {
    auto& animator = Make(3, false);
    EXPECT_EQ(Shown(), "f0") << "frames assigned: the first one shows";
    const double start = Time::Now();
    animator.Animate(false);
    EXPECT_TRUE(animator.IsPlaying());

    double finishedAt = -1;
    animator.onAnimationFinished.Subscribe([&] { finishedAt = Time::Now() - start; });
    // Runs past the end on purpose: the pass takes 3 * 4 = 12 loop frames, and the four extra ones
    // would reveal a second finished event or a change of the last sprite. f0 appears three times
    // instead of four because Animate showed it before the first recorded frame.
    const auto shown = Record(16);
    // 60 loop frames per second, 15 animation frames per second: four loop frames each.
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f0", "f0", "f1", "f1", "f1", "f1", "f2", "f2",
                                               "f2", "f2", "f2", "f2", "f2", "f2", "f2"}));
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(finishedAt, animator.PlayTime(), 1e-6);  // PlayTime is a float
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentFrame(), 2);
}

TEST_F(SpriteSheetAnimatorTest, LoopingRepeatsUntilStoppedWithoutTheFinishedEvent) {
    auto& animator = Make(2, true);
    animator.SetFps(30);  // two loop frames per animation frame
    animator.Animate(false);
    EXPECT_EQ(Record(8),
              (std::vector<std::string>{"f0", "f1", "f1", "f0", "f0", "f1", "f1", "f0"}));
    animator.StopAnimation(true);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(Shown(), "f0");
    // Two animation frames' worth of time: a routine that was still running would reach f1 and
    // back.
    Record(4);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Shown(), "f0");
}

TEST_F(SpriteSheetAnimatorTest, AnimateFromTheLastPlayingFrameOrFromTheStart) {
    auto& animator = Make(5, false);
    // One loop frame per animation frame, so Record(2) moves from f0 to f2.
    animator.SetFps(60);
    animator.Animate(false);
    Record(2);
    animator.StopAnimation(false);
    EXPECT_EQ(Shown(), "f2");
    animator.Animate(true);
    EXPECT_EQ(Shown(), "f2") << "continues at the frame last shown";
    Record(1);
    EXPECT_EQ(Shown(), "f3");
    animator.StopAnimation(false);
    // Without the flag the position is dropped: from f3 it goes back to f0 within the call, before
    // a frame has run.
    animator.Animate(false);
    EXPECT_EQ(Shown(), "f0");
}

TEST_F(SpriteSheetAnimatorTest, BackwardsShowsTheFramesInReverse) {
    auto& animator = Make(3, false);
    animator.SetFps(60);
    animator.AnimateBackwards();
    EXPECT_EQ(Shown(), "f2");
    // f2 shows within AnimateBackwards, so the recording starts at f1. The third loop frame is the
    // time f0 stays on show, and it ends with the finished event.
    EXPECT_EQ(Record(3), (std::vector<std::string>{"f1", "f0", "f0"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(SpriteSheetAnimatorTest, LastFrameRequestBeforeTheFramesApplyOnce) {
    // Built by hand because Make would assign frames, and the request has to come while the array
    // is still empty.
    Object& object = Object::Create("Anim");
    image = &object.AddComponent<Image>();
    auto& animator = object.AddComponent<SpriteSheetAnimator>();
    animator.animateOnAwake = false;
    animator.SetSpritesheet(std::vector<SpriteRef>{});
    animator.ShowLastFrame();
    // The remembered request is used up here: four frames arrive and f3 shows instead of f0. The
    // next array starts at its first frame again.
    animator.SetSpritesheet(Frames(4));
    EXPECT_EQ(Shown(), "f3");
    animator.SetSpritesheet(Frames(4, "g"));
    EXPECT_EQ(Shown(), "g0") << "the request applied once";
    animator.ShowLastFrame();
    EXPECT_EQ(Shown(), "g3") << "with frames it shows at once";
}

TEST_F(SpriteSheetAnimatorTest, SwitchingLoopingOnRestartsOnlyWhenAnimatingOnEnable) {
    for (bool animateOnAwake : {true, false}) {
        SCOPED_TRACE(animateOnAwake);
        auto& animator = Make(4, false);
        animator.SetFps(60);
        animator.Animate(false);
        Record(2);
        // Changed only after the animation has started, so it is the value at the time of
        // SetIsLooping that decides. With it the animation goes back to f0; without it f2 stays.
        animator.animateOnAwake = animateOnAwake;
        animator.SetIsLooping(true);
        EXPECT_EQ(Shown(), animateOnAwake ? "f0" : "f2");
        EXPECT_TRUE(animator.IsLooping());
    }
}

TEST_F(SpriteSheetAnimatorTest, DisablingEndsTheRoutineAndEnablingStartsFromTheFirstFrame) {
    Object& object = Object::Create("Anim");
    image = &object.AddComponent<Image>();
    auto& animator = object.AddComponent<SpriteSheetAnimator>();
    animator.SetSpritesheet(Frames(4));
    animator.SetFps(60);
    animator.onAnimationFinished.Subscribe([this] { ++finished; });
    // Frames and speed were set on an active object. Switching it off and on makes enabling start
    // the animation with both in place.
    object.SetActive(false);
    object.SetActive(true);  // animateOnAwake: starts on enable
    Record(2);
    EXPECT_EQ(Shown(), "f2");
    object.SetActive(false);
    Record(3);
    EXPECT_EQ(finished, 0);
    // The flag outlives the routine that moves the frames, so on a disabled object it does not
    // mean that frames advance.
    EXPECT_TRUE(animator.IsPlaying()) << "kept until the next start or stop";
    object.SetActive(true);
    EXPECT_EQ(Shown(), "f0");
}

TEST_F(SpriteSheetAnimatorTest, MissingFrameArrayEndsTheAnimationAndSwitchesLoopingOff) {
    auto& animator = Make(2, true);
    animator.SetSpritesheet(std::nullopt);
    // The end comes inside this call: no loop frame runs before the checks, and the 1 s play time
    // of a missing array is not waited for. Looping is switched off although the animator was made
    // with it.
    animator.Animate(false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animator.IsLooping());
    EXPECT_FALSE(animator.IsPlaying());
}

TEST(SpriteSheetOrder, FramesSortByTheNumberAfterTheLastUnderscore) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> sorted;
    };
    // Numbers compare as numbers, so a_2 comes before a_10, which sorting by text would reverse.
    // Without an underscore a name counts as 0: b goes before a_1, and 5 is 0 as well, so it stays
    // behind x_a. The sign is read too, which puts x_-1 first.
    const Case cases[] = {
        {{"a_1", "a_10", "a_2", "b"}, {"b", "a_1", "a_2", "a_10"}},
        {{"coin_10", "coin_2"}, {"coin_2", "coin_10"}},
        {{"x_2", "y_2", "z_1"}, {"z_1", "x_2", "y_2"}},  // equal numbers keep their order
        {{"x_a", "x_-1", "5"}, {"x_-1", "x_a", "5"}},    // not a number counts as 0
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<SpriteRef> frames;
        for (const auto& name : c.names) {
            frames.push_back(Sprite::Make(name, "sheet", 8, 8, {0, 0, 1, 1}));
        }
        EXPECT_EQ(Names(SkinableSpriteSheetAnimator::ReOrderSpritesheet(frames)), c.sorted);
    }
    // A missing array stays missing and does not turn into an empty one; the animator treats the
    // two differently.
    EXPECT_FALSE(SkinableSpriteSheetAnimator::ReOrderSpritesheet(std::nullopt).has_value());
}

// The skinable animator loads its frames, so these tests use the fixture with a content system
// instead of the plain loop.
class SkinableSpriteSheetAnimatorTest : public SkinablesTest {};

TEST_F(SkinableSpriteSheetAnimatorTest, FramesArriveInOrderWhileTheAnimationWaits) {
    UseContent(
        {{"tests/sheets/coins", "Sprite", "coins.json", SheetBody({"a_1", "a_10", "a_2", "b"})},
         {"colors/red", "Color", "red.json", ColorBody("#FF0000")}});
    Object& object = Object::Create("Coins");
    auto& image = object.AddComponent<Image>();
    auto& animator = object.AddComponent<SkinableSpriteSheetAnimator>();
    animator.address = "tests/sheets/coins";
    animator.colorAddress = "colors/red";
    animator.SetFps(60);
    // One frame is enough to start the animation but not to finish the load, so this is the state
    // in between: playing, with a transparent image.
    loop.RunFrame();
    EXPECT_TRUE(animator.IsPlaying()) << "started on the empty array";
    EXPECT_EQ(image.GetColor(), (platform::engine::Color{0, 0, 0, 0})) << "hidden while loading";

    ASSERT_TRUE(RunUntil([&] { return animator.HasFinishedLoading(); }));
    // The sheet lists a_1, a_10, a_2, b; the animator has put them in numeric order before they
    // reach the image.
    EXPECT_EQ(Names(animator.Spritesheet()), (std::vector<std::string>{"b", "a_1", "a_2", "a_10"}));
    EXPECT_EQ(image.GetColor(), (platform::engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(animator.IsSkinned());
    std::vector<std::string> shown;
    // The predicate doubles as the recorder: it adds the current name on each call and ends the
    // run at eight. It reads the sprite without a null check and so relies on the finished load
    // having put a frame on the image.
    ASSERT_TRUE(RunUntil([&] {
        shown.push_back(image.GetSprite()->name);
        return shown.size() == 8;
    }));
    // Looping over the four frames once the 0.1 s wait on the empty array is over.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "a_10"), shown.end());
    EXPECT_TRUE(animator.IsPlaying());
    animator.Release();
    // Covers the sheet and the colour, which were both loaded through the animator.
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(SkinableSpriteSheetAnimatorTest, MissingSheetEndsWithoutFramesAndEndsTheAnimation) {
    // An empty index, so the address cannot be found.
    UseContent({});
    Object& object = Object::Create("Coins");
    auto& image = object.AddComponent<Image>();
    auto& animator = object.AddComponent<SkinableSpriteSheetAnimator>();
    animator.address = "tests/sheets/none";
    int finishedEvents = 0;
    animator.onAnimationFinished.Subscribe([&] { ++finishedEvents; });
    // Waits for the event and not for the load. The failed load replaces the empty array, on which
    // the animation waits, with a missing one, and that ends it.
    ASSERT_TRUE(RunUntil([&] { return finishedEvents == 1; }));
    EXPECT_TRUE(animator.HasFinishedLoading());
    EXPECT_TRUE(animator.HasErrorLoading());
    EXPECT_FALSE(animator.Spritesheet().has_value());
    EXPECT_FALSE(animator.IsLooping());
    EXPECT_FALSE(animator.IsSkinned());
    // The image was made transparent for loading and stays so, as there is no frame to show.
    EXPECT_EQ(image.GetColor(), (platform::engine::Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace skinabletest
