// The image effect player on a manual clock: when each play starts (plain and yoyo, with an
// initial delay), restarting, stopping and disabling.

#include "ui/layout/ImageFX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/ImgFX.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace imagefxtest {
namespace {

using platform::engine::Object;
using platform::tween::LoopType;
using ui::ImageFX;

// A play is noticed from outside, by sampling the image's material after each frame. The object is
// switched off before the effect component is added, so a test can fill in the fields first and
// start playback by activating it.
class ImageFXTest : public ::testing::Test {
protected:
    ImageFXTest() {
        object = &loop.Scenes().ActiveScene().CreateObject("Badge");
        object->SetActive(false);
        image = &object->AddComponent<platform::ui::Image>();
        fx = &object->AddComponent<ImageFX>();
    }

    // The times (rounded to a tenth of a second) at which a new effect material appeared,
    // from now for `seconds`; with includeCurrent an effect already showing counts as started now.
    std::vector<double> PlayStarts(double seconds, bool includeCurrent = true) {
        std::vector<double> starts;
        // Holding a shared pointer keeps the previous material alive, so a new material cannot
        // turn up at the same address and be mistaken for it.
        std::shared_ptr<platform::ui::Material> last =
            includeCurrent ? nullptr : image->GetMaterial();
        const auto record = [&] {
            const auto& now = image->GetMaterial();
            if (now && now != last && now->ShaderName() != foundation::ImgFX::DEFAULTSHADER) {
                // A whole number divided by 10 gives the same double as a literal such as 3.5, so
                // the lists can be compared exactly.
                starts.push_back(std::round(platform::engine::Time::Now() * 10) / 10);
            }
            last = now;
        };
        record();
        const double end = platform::engine::Time::Now() + seconds;
        while (platform::engine::Time::Now() < end) {
            loop.RunFrame();
            record();
        }
        return starts;
    }

    // The loop keeps using this clock, so the clock must be declared first and thereby destroyed
    // last.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* object = nullptr;
    platform::ui::Image* image = nullptr;
    ImageFX* fx = nullptr;
};

TEST_F(ImageFXTest, PlaysAreSpacedByLengthAndGap) {
    struct Case {
        std::string name;
        ImageFX::Effect effect;
        LoopType loopType;
        float initialDelay;
        std::vector<double> starts;
    };
    // The gap between starts is play length plus delay: 1 + 2 = 3 for a plain loop, 2 * 1 + 2 = 4
    // for yoyo, which runs there and back. An initial delay shifts the whole series.
    const std::vector<Case> cases = {
        {"glow", ImageFX::Effect::Glow, LoopType::Restart, 0, {0, 3, 6}},
        {"yoyo shine", ImageFX::Effect::Shine, LoopType::Yoyo, 0, {0, 4, 8}},
        {"delayed flash", ImageFX::Effect::Flash, LoopType::Restart, 0.5f, {0.5, 3.5, 6.5}},
    };
    for (const Case& c : cases) {
        fx->effect = c.effect;
        fx->loopType = c.loopType;
        fx->initialDelay = c.initialDelay;
        fx->loops = 3;
        fx->duration = 1;
        fx->delay = 2;
        const double start = platform::engine::Time::Now();
        object->SetActive(true);  // tweenOnAwake plays on enable
        // Glow would start a fourth time at 9, well inside this window, so the run also checks the
        // limit of three loops.
        std::vector<double> starts = PlayStarts(12);
        for (double& t : starts) {
            t = std::round((t - start) * 10) / 10;
        }
        EXPECT_EQ(starts, c.starts) << c.name;
        object->SetActive(false);
        // An effect left showing here would count as a start at 0 in the next case.
        loop.RunFrames(2);
    }
}

TEST_F(ImageFXTest, DisablingStopsFurtherPlaysAndStopEndsTheEffect) {
    fx->loops = -1;
    fx->duration = 1;
    fx->delay = 1;
    object->SetActive(true);
    // The period is 1 + 1 = 2, so the next start would be due at 4.
    EXPECT_EQ(PlayStarts(2.5), (std::vector<double>{0, 2}));
    object->SetActive(false);
    // The play begun at 2 is still showing at 2.5, hence false. The window ends at 4.5, past the
    // start due at 4.
    EXPECT_TRUE(PlayStarts(2, false).empty()) << "the running effect ends, no new one starts";
    object->SetActive(true);  // plays again at once
    EXPECT_EQ(PlayStarts(0.5), (std::vector<double>{4.5}));

    fx->Stop(false);
    // The current material counts here, so an empty list also means the effect vanished at once.
    EXPECT_TRUE(PlayStarts(5).empty());
    EXPECT_TRUE(foundation::ImgFX::ActiveTweens().find(foundation::ImgFX::InstanceIdOf(*image)) ==
                foundation::ImgFX::ActiveTweens().end());
}

}  // namespace
}  // namespace imagefxtest
