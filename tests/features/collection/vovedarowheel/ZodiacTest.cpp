/*
 * Watches one drifting sign for its start state and its repeated glow. The fixture builds the sign
 * from an image, a sprite sheet and the Zodiac component, with a fixed seed and a manual clock.
 * One test calls the reset directly; the other lets the sign run for a minute, cuts the recorded
 * opacity into separate drifts and then compares their length, peak and pauses with the limits the
 * component publishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "features/collection/vovedarowheel/Zodiac.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace {

using features::collection::VovedaroWheel::Zodiac;
using platform::engine::Object;

class ZodiacTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame, path and timing are random, so a fixed seed keeps runs repeatable.
        platform::engine::Random::Seed(11);
        Object& sign = loop.Scenes().ActiveScene().CreateObject("Zodiac");
        platform::ui::EnsureRect(sign);
        // Set before Zodiac is added, and away from the origin, so that the recorded starting
        // place cannot be confused with a default of zero.
        sign.GetTransform().SetLocalPosition({100, 200, 0});
        image = &sign.AddComponent<platform::ui::Image>();
        sheet = &sign.AddComponent<foundation::SkinableSpriteSheetAnimator>();
        // Without this the sheet would run through its frames by itself and hide which one the
        // reset chose.
        sheet->animateOnAwake = false;
        zodiac = &sign.AddComponent<Zodiac>();
        zodiac->ZodiacSpriteSheet =
            platform::engine::Ref<foundation::SkinableSpriteSheetAnimator>(*sheet);
        loop.RunFrame();
        std::vector<platform::ui::SpriteRef> frames;
        // Four squares with sides of 10 to 40, so the width alone tells which frame is shown. The
        // names come out as sign_1 to sign_4.
        for (double side : {10.0, 20.0, 30.0, 40.0}) {
            frames.push_back(
                platform::ui::Sprite::Make("sign_" + std::to_string(static_cast<int>(side) / 10),
                                           "signs", 64, 64, {0, 0, side, side}));
        }
        sheet->SetSpritesheet(frames);
    }
    // Measured in the plane only; z plays no part.
    double Distance() const {
        const auto p = zodiac->GetObject().GetTransform().LocalPosition();
        const auto s = zodiac->StartingLocalPosition();
        return std::hypot(p.x - s.x, p.y - s.y);
    }

    // Declared before the loop that uses it, so it is built first and destroyed last.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::ui::Image* image = nullptr;
    foundation::SkinableSpriteSheetAnimator* sheet = nullptr;
    Zodiac* zodiac = nullptr;
};

TEST_F(ZodiacTest, ResetHidesTheSignAtItsPlaceSizedToARandomFrame) {
    std::set<double> sizes;
    for (int i = 0; i < 12; ++i) {
        // Moves the sign about 223.6 away from its place at (100, 200), so a distance of 0
        // afterwards shows that the reset brought it back.
        zodiac->GetObject().GetTransform().SetLocalPosition({0, 0, 0});
        zodiac->ResetAnimation();
        EXPECT_EQ(image->Alpha(), 0);
        EXPECT_EQ(Distance(), 0);
        const auto size = platform::ui::EnsureRect(zodiac->GetObject()).SizeDelta();
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(size.x, image->GetSprite()->rect.width) << "sized to the frame shown";
        sizes.insert(size.x);
    }
    // Twelve draws from four frames; two different widths are enough to rule out a fixed frame.
    EXPECT_GT(sizes.size(), 1u) << "the frame is chosen at random";
}

TEST_F(ZodiacTest, EachDriftGlowsUpToAFifthInItsFirstHalfAndFadesOutInItsSecond) {
    // One period of visible glow. -1 stands for a moment not seen yet, so a drift cut off by the
    // end of the run keeps an end of -1.
    struct Drift {
        double start = -1;
        double peak = -1;
        double end = -1;
        double peakAlpha = 0;
    };
    std::vector<Drift> drifts;
    double maxDistance = 0;
    double maxAlpha = 0;
    double t = 0;
    // Whether the sign was visible in the previous frame; comparing it with the current opacity
    // finds the beginning and end of each drift.
    bool shown = false;
    while (t < 60) {
        loop.RunFrame();
        t += platform::engine::Time::DeltaTime();
        const double alpha = image->Alpha();
        maxAlpha = std::max(maxAlpha, alpha);
        maxDistance = std::max(maxDistance, Distance());
        const double turn = zodiac->GetObject().GetTransform().LocalEulerAngles().z;
        EXPECT_GE(turn, 0);
        // The turn is checked in every frame, also while the sign is invisible.
        EXPECT_LE(turn, 120);
        // First visible frame: start and peak both begin here. It has to come before the peak
        // check, which reads the last entry of the list.
        if (alpha > 0 && !shown) {
            drifts.push_back({t, t, -1, alpha});
        }
        // Strictly greater, so among equal values the earliest moment counts as the peak.
        if (alpha > 0 && alpha > drifts.back().peakAlpha) {
            drifts.back().peak = t;
            drifts.back().peakAlpha = alpha;
        }
        // The first dark frame after a visible one closes the drift.
        if (alpha == 0 && shown) {
            drifts.back().end = t;
        }
        shown = alpha > 0;
    }
    ASSERT_GE(drifts.size(), 2u) << "the signs drift again and again";
    EXPECT_LE(maxAlpha, Zodiac::GlowOpacity + 1e-9);
    EXPECT_LE(maxDistance, 75 + 1e-6) << "50 and at most 25 more from its place";
    // The furthest point of the whole minute has to lie at least 25 away, so a sign that glows in
    // place would fail.
    EXPECT_GT(maxDistance, 25 - 1e-6);
    // Only the first two are measured, since the last one may still be under way when the minute
    // ends.
    for (const auto& drift : {drifts[0], drifts[1]}) {
        ASSERT_GT(drift.end, 0);
        EXPECT_NEAR(drift.peakAlpha, Zodiac::GlowOpacity, 0.01);
        const double length = drift.end - drift.start;
        // Start and end are seen only at frame borders, hence the slack of 0.1 seconds.
        EXPECT_GE(length, Zodiac::MinDrift - 0.1);
        EXPECT_LE(length, Zodiac::MaxDrift + 0.1);
        EXPECT_NEAR(drift.peak - drift.start, length / 2, 0.1) << "the glow peaks half-way";
    }
    // The wait between two drifts runs from the first dark frame to the next visible one and may
    // be zero.
    EXPECT_GE(drifts[1].start - drifts[0].end, 0);
    EXPECT_LE(drifts[1].start - drifts[0].end, Zodiac::MaxWait + 0.1);
}

}  // namespace
