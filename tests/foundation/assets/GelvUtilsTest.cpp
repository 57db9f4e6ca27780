/*
 * Checks the static helpers of GelvUtils: tweens that report through callbacks, the fan layout of
 * cards, the search for components in a scene, unloading by scene name, video addresses and random
 * draws. The timed tests start a tween or a scene load, run a chosen number of frames on the
 * fixture's loop and only then read what the callbacks recorded or the scene holds. The random
 * source and the video base address are static settings, so a test that replaces one relies on the
 * fixture to put it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace foundationtest {
namespace {

using foundation::GelvUtils;
using platform::engine::Object;
using platform::engine::Random;
using platform::engine::Scene;
using platform::engine::SceneRegistry;
using platform::engine::Vector3;
using platform::tween::Ease;

class GelvUtilsTest : public LoopTest {
protected:
    // Runs even when an ASSERT has ended the test body early. It matters most for the random
    // source: a lambda such as the one in RandomStringsFromLettersAndDigits captures a local by
    // reference and must not be called once that test is over.
    ~GelvUtilsTest() override {
        Random::SetSource({});
        GelvUtils::SetVideoEmbedBaseUrl({});
    }
};

// --- Tweens

TEST_F(GelvUtilsTest, NumberStreamCountsUpAndEndsOnTheTarget) {
    std::vector<std::int64_t> values;
    GelvUtils::NumberStreamEffect(100, 200, 1.0f, [&](std::int64_t v) { values.push_back(v); });
    // With frames of about 1/60 s this is just past the middle of the one-second tween: 100 + 100
    // * (31/60)^2 is about 126.7, inside the tolerance around 125.
    loop.RunFrames(31);
    ASSERT_FALSE(values.empty());
    // In-quadratic: a quarter of the way at half time.
    EXPECT_NEAR(static_cast<double>(values.back()), 125.0, 2.0);
    // 71 frames in all carry the tween past its end, where the last report must be the exact
    // target and not a rounded value short of it.
    loop.RunFrames(40);
    EXPECT_EQ(values.back(), 200);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GE(values.front(), 100);
}

TEST_F(GelvUtilsTest, FloatTweenEndsOnItsFinalValue) {
    std::vector<float> values;
    GelvUtils::TweenBetween(2.0f, 0.5f, 0.5f, Ease::Linear, [&](float v) { values.push_back(v); });
    loop.RunFrames(40);
    // Must be an ASSERT: with fewer than two values the index size() - 2 below would wrap around.
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values.back(), 0.5f);
    EXPECT_EQ(values[values.size() - 2], 0.5f) << "last update and the end both report it";
}

TEST_F(GelvUtilsTest, WeightedCallbackSequenceSpreadsItsCalls) {
    int calls = 0;
    GelvUtils::WeightedCallbackSequence(5, 1.0f, Ease::Linear, [&] { ++calls; });
    // Calls fall due by whole steps of progress: 5 * 31/60 is about 2.6, so two have come and the
    // third has not.
    loop.RunFrames(31);
    EXPECT_EQ(calls, 2);
    loop.RunFrames(40);
    EXPECT_EQ(calls, 5);

    int fast = 0;
    // The duration is shorter than one frame, so the first update already ends the sequence. The
    // other nine calls are dropped, not caught up on later.
    GelvUtils::WeightedCallbackSequence(10, 0.01f, Ease::Linear, [&] { ++fast; });
    loop.RunFrames(10);
    EXPECT_EQ(fast, 1) << "one call per update at most, none after the end";

    int slowStart = 0;
    GelvUtils::WeightedCallbackSequence(4, 1.0f, Ease::InQuad, [&] { ++slowStart; });
    // Eased progress decides the count: 4 * (31/60)^2 is about 1.07, hence one call. With linear
    // easing it would be 4 * 31/60, about 2.07, and two calls.
    loop.RunFrames(31);
    EXPECT_EQ(slowStart, 1);
}

// --- Fan

TEST_F(GelvUtilsTest, FanOfFiveCards) {
    // The arguments are rotation, position and scale, each the offset reached at the outermost
    // card.
    const GelvUtils::FanProperties fan({0, 0, 20}, {0, -30, 0}, {0.1, 0.1, 0});
    Object& hand = Object::Create("Hand");
    std::vector<Object*> cards;
    for (int i = 0; i < 5; ++i) {
        cards.push_back(&Object::Create("Card" + std::to_string(i), &hand));
        cards.back()->GetTransform().SetLocalPosition({100.0 * i, 0, 0});
        // The index maps to t from -1 to 1, here -1, -0.5, 0, 0.5, 1. Rotation follows the sign of
        // t, while position and scale use its size, so the fan is symmetric.
        GelvUtils::FanTransform(cards.back()->GetTransform(), i, 5, fan);
    }
    // Only the height is eased: card 1 drops by 30 * 0.293, about 8.8, while its scale grows
    // linearly by 0.1 * 0.5 to 1.05.
    const double inSinHalf = 1 - std::cos(3.14159265358979 / 4);  // InSin(0.5)
    const std::vector<double> y{-30, -30 * inSinHalf, 0, -30 * inSinHalf, -30};
    const std::vector<double> scale{1.1, 1.05, 1, 1.05, 1.1};
    const std::vector<double> rotation{-20, -10, 0, 10, 20};
    for (int i = 0; i < 5; ++i) {
        const auto& t = cards[static_cast<std::size_t>(i)]->GetTransform();
        // The position offset is added to what the card had, so a zero x offset leaves the spacing
        // of 100 alone.
        EXPECT_DOUBLE_EQ(t.LocalPosition().x, 100.0 * i) << i;
        EXPECT_NEAR(t.LocalPosition().y, y[static_cast<std::size_t>(i)], 1e-4) << i;
        EXPECT_NEAR(t.LocalScale().x, scale[static_cast<std::size_t>(i)], 1e-9) << i;
        EXPECT_DOUBLE_EQ(t.LocalScale().z, 1) << i;
        EXPECT_NEAR(t.LocalEulerAngles().z, rotation[static_cast<std::size_t>(i)], 1e-9) << i;
    }
}

TEST_F(GelvUtilsTest, FanOverridesAndParentRotation) {
    Object& hand = Object::Create("Hand");
    hand.GetTransform().SetLocalEulerAngles({0, 0, 30});
    Object& card = Object::Create("Card", &hand);
    card.GetTransform().SetLocalPosition({5, 5, 0});
    card.GetTransform().SetLocalEulerAngles({0, 0, 10});

    GelvUtils::FanTransform(card.GetTransform(), 2, 3, {{0, 0, 20}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_NEAR(card.GetTransform().WorldRotationZ(), 60, 1e-9) << "world 40 plus 20";

    // With the override flags the offsets replace the card's values instead of adding to them:
    // scale becomes 0.5, not 1.5.
    GelvUtils::FanProperties replace({0, 0, 20}, {1, 2, 0}, {0.5, 0.5, 0.5});
    replace.OverridePosition = true;
    replace.OverrideScale = true;
    replace.OverrideRotation = true;
    GelvUtils::FanTransform(card.GetTransform(), 0, 3, replace);
    EXPECT_NEAR(card.GetTransform().LocalPosition().x, 1, 1e-6);
    EXPECT_NEAR(card.GetTransform().LocalPosition().y, 2, 1e-6);
    EXPECT_EQ(card.GetTransform().LocalScale(), (Vector3{0.5, 0.5, 0.5}));
    // The overriding angle is a world angle. Index 0 of 3 is t = -1, so the card ends at -20
    // although its parent is turned by 30.
    EXPECT_NEAR(card.GetTransform().WorldRotationZ(), -20, 1e-9);

    Object& single = Object::Create("Single");
    single.GetTransform().SetLocalPosition({3, 4, 0});
    // A single card has no spread from first to last. The override still writes the position, as
    // offset times zero, so the old (3, 4) is lost.
    GelvUtils::FanTransform(single.GetTransform(), 0, 1, replace);
    EXPECT_EQ(single.GetTransform().LocalPosition(), (Vector3{0, 0, 0})) << "t = 0";
}

// --- Scenes

class Marker : public platform::engine::Component {};

TEST_F(GelvUtilsTest, FindsComponentsRootByRoot) {
    SceneRegistry::Register("gelv/Scene", [](Scene& scene) {
        Object& first = scene.CreateObject("First");
        first.AddComponent<Marker>();
        Object& hidden = Object::Create("Hidden", &first);
        hidden.AddComponent<Marker>();
        hidden.SetActive(false);
        scene.CreateObject("Second").AddComponent<Marker>();
    });
    auto operation = loop.Scenes().LoadAdditive("gelv/Scene");
    // The load needs a frame to finish, so the scene is asked for only afterwards.
    loop.RunFrames(1);
    Scene* scene = operation->GetScene();
    ASSERT_NE(scene, nullptr);

    auto active = GelvUtils::FindObjectsOfTypeInScene<Marker>(scene, false);
    auto all = GelvUtils::FindObjectsOfTypeInScene<Marker>(scene, true);
    ASSERT_EQ(active.size(), 2u);
    ASSERT_EQ(all.size(), 3u);
    // The order is depth first within each root: the child of First comes before the second root.
    EXPECT_EQ(all[0]->GetObject().Name(), "First");
    EXPECT_EQ(all[1]->GetObject().Name(), "Hidden");
    EXPECT_EQ(all[2]->GetObject().Name(), "Second");
    EXPECT_TRUE(GelvUtils::FindObjectsOfTypeInScene<Marker>(nullptr, true).empty());
    EXPECT_TRUE(
        GelvUtils::FindObjectsOfTypeInScene<Marker>(&loop.Scenes().StagingScene(), true).empty());
    SceneRegistry::Unregister("gelv/Scene");
}

TEST_F(GelvUtilsTest, UnloadsOnlyScenesOfThatName) {
    SceneRegistry::Register("gelv/Empty", [](Scene& scene) { scene.CreateObject("Root"); });
    // Both scenes come from one address and differ only in the name given here, which is what
    // unloading goes by.
    loop.Scenes().LoadAdditive("gelv/Empty", "Loading");
    loop.Scenes().LoadAdditive("gelv/Empty", "Lobby");
    loop.RunFrames(1);

    // A name that matches no loaded scene is ignored.
    GelvUtils::UnloadSceneAsyncIfLoaded("Nothing");
    GelvUtils::UnloadSceneAsyncIfLoaded("Loading");
    loop.RunFrames(1);
    EXPECT_FALSE(loop.Scenes().IsLoaded("Loading"));
    EXPECT_TRUE(loop.Scenes().IsLoaded("Lobby"));
    SceneRegistry::Unregister("gelv/Empty");
}

// --- Help videos

TEST_F(GelvUtilsTest, EmbeddedVideoAddress) {
    GelvUtils::SetVideoEmbedBaseUrl("https://video.example.invalid/embed/");
    EXPECT_EQ(GelvUtils::YoutubeVideoIDtoEmbeddedURL("abc123", true, false, false, 0),
              "https://video.example.invalid/embed/"
              "abc123?modestbranding=1&playsinline=1&autoplay=1&start=0&controls=0");
    // Flips all three flags and changes the start time, so every parameter except modestbranding
    // has to differ from the first address.
    EXPECT_EQ(GelvUtils::YoutubeVideoIDtoEmbeddedURL("x", false, true, true, 42),
              "https://video.example.invalid/embed/"
              "x?modestbranding=1&playsinline=0&autoplay=0&start=42&controls=1");
}

// --- Chance

TEST_F(GelvUtilsTest, RandomBoolAgainstTheDrawnValue) {
    struct Case {
        std::uint64_t draw;  // Random::Value() is draw / 2^64, to 53 bits
        int probability;
        bool expected;
    };
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
    // The percentage is clamped at 0 and 100, and a draw equal to the limit still counts as a hit.
    // So 0.5 passes at 50 but not at 49, and a draw of exactly 0 passes even at 0 or -5. The draw
    // 1 << 11 gives 2^-53, the smallest value above zero, and already fails there.
    const std::vector<Case> cases{
        {0, -5, true},     {1 << 11, -5, false}, {kTop, 100, true},  {kTop, 250, true},
        {kTop, 99, false}, {kHalf, 50, true},    {kHalf, 49, false}, {0, 0, true},
    };
    for (const auto& c : cases) {
        // The draw is copied into the lambda, so the source does not depend on the loop variable.
        Random::SetSource([draw = c.draw] { return draw; });
        EXPECT_EQ(GelvUtils::RandomBool(c.probability), c.expected)
            << c.draw << " / " << c.probability;
    }
}

TEST_F(GelvUtilsTest, RandomStringsFromLettersAndDigits) {
    const std::string all = GelvUtils::RandomStringGenerator(200);
    EXPECT_EQ(all.size(), 200u);
    EXPECT_EQ(
        all.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890"),
        std::string::npos);
    EXPECT_EQ(GelvUtils::RandomStringGenerator(0), "");
    // A negative length gives an empty string, just like zero.
    EXPECT_EQ(GelvUtils::RandomStringGenerator(-3), "");

    std::uint64_t next = 0;
    Random::SetSource([&] { return next++; });
    // The source counts up from 0, so each draw shows which position of the alphabet it picks: 0,
    // 1, 2 give a, b, c.
    EXPECT_EQ(GelvUtils::RandomStringGenerator(3), "abc");
    // 61 is the last of the 62 positions (26 + 26 + 10). The digits run from 1 to 9 with 0 at the
    // end.
    next = 61;
    EXPECT_EQ(GelvUtils::RandomStringGenerator(1), "0");
}

}  // namespace
}  // namespace foundationtest
