// The calendar themes' own components on a manual clock: the theme sound controllers' tracks,
// their intro's ambient start (a missing intro starts it after 0 s), the mute they share with
// the calendar's controller in either order of destruction, and the Halloween decoration's
// shifts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "core/config/AudioManager.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "features/calendars/dailybonuscalendar/themes/CarnivalSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/RandomPositioner.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "ui/Jukebox.h"

namespace dbctest {
namespace {

using features::calendars::DailyBonusCalendar::SoundController;
using features::calendars::DailyBonusCalendar::Themes::Carnival::CarnivalSoundController;
using features::calendars::DailyBonusCalendar::Themes::Egypt::EgyptSoundController;
using features::calendars::DailyBonusCalendar::Themes::Halloween::RandomPositioner;
namespace Egypt = features::calendars::DailyBonusCalendar::Themes::Egypt;
namespace Carnival = features::calendars::DailyBonusCalendar::Themes::Carnival;
using platform::engine::Object;

class CalendarThemesTest : public DailyBonusCalendarTest {
protected:
    void TearDown() override {
        platform::engine::Random::SetSource({});
        DailyBonusCalendarTest::TearDown();
    }
    // A theme scene's root: a jukebox over sources of these names and lengths, then the
    // controller.
    template <class Controller>
    Controller& MakeController(const std::string& base,
                               const std::vector<std::pair<std::string, double>>& tracks) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("ThemeScene");
        for (const auto& [name, seconds] : tracks) {
            Object::Create(base + name, &root)
                .template AddComponent<platform::device::AudioSource>()
                .SetClip(std::make_shared<platform::device::AudioClip>(base + name, seconds));
        }
        root.template AddComponent<ui::Jukebox>();
        return root.template AddComponent<Controller>();
    }
    static bool Playing(Object& root, const std::string& track) {
        return root.GetComponent<ui::Jukebox>()->IsPlaying(track);
    }
};

TEST_F(CalendarThemesTest, ASoundPlaysItsTrackByNameAndAMissingTrackIsSkipped) {
    const std::string base(EgyptSoundController::BaseSfxAddress);
    auto& controller = MakeController<EgyptSoundController>(base, {{"click", 0.4}, {"ambient", 9}});
    EXPECT_EQ(EgyptSoundController::Instance(), &controller);
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::click), 0.4);
    EXPECT_TRUE(Playing(controller.GetObject(), base + "click"));
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::collect), 0) << "no track";
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::ambient, true), 9);
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::ambient, true), 0)
        << "a running loop is left alone";
    EgyptSoundController::StopAmbient();
    EXPECT_FALSE(Playing(controller.GetObject(), base + "ambient"));
    Object::Destroy(controller.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(EgyptSoundController::Instance(), nullptr);
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::click), 0) << "none alive";
}

TEST_F(CalendarThemesTest, TheIntroStartsTheAmbientLoopAfterItsThemesDelay) {
    struct Case {
        const char* name;
        bool egypt;
        double introSeconds;  // 0: the intro's track is missing
        double ambientAfter;
    };
    for (const Case& c : {
             Case{"egypt: two thirds of the intro", true, 3, 2},
             Case{"egypt without an intro: at once", true, 0, 0},
             Case{"carnival: the intro and 5 s", false, 2, 7},
             Case{"carnival without an intro: 5 s", false, 0, 5},
         }) {
        platform::engine::Random::SetSource([] { return 0; });  // intro_1
        std::vector<std::pair<std::string, double>> tracks{{"ambient", 30}};
        if (c.introSeconds > 0) {
            tracks.emplace_back("intro_1", c.introSeconds);
        }
        const std::string base(c.egypt ? EgyptSoundController::BaseSfxAddress
                                       : CarnivalSoundController::BaseSfxAddress);
        Object* root = nullptr;
        if (c.egypt) {
            root = &MakeController<EgyptSoundController>(base, tracks).GetObject();
            EgyptSoundController::Intro();
        } else {
            root = &MakeController<CarnivalSoundController>(base, tracks).GetObject();
            CarnivalSoundController::Intro();
        }
        if (c.ambientAfter > 0) {
            loop.RunFor(c.ambientAfter - 0.1);
            EXPECT_FALSE(Playing(*root, base + "ambient")) << c.name;
        }
        loop.RunFor(0.2);
        EXPECT_TRUE(Playing(*root, base + "ambient")) << c.name;
        Object::Destroy(*root);
        loop.RunFrames(1);
    }
}

TEST_F(CalendarThemesTest, AThemeControllerAndTheCalendarsGiveBackTheAppsMuteInEitherOrder) {
    auto& audio = core::app::AudioManager::Instance();
    for (const bool themeGoesFirst : {true, false}) {
        for (const bool appMuted : {false, true}) {
            audio.SetMuted(appMuted);
            foundation::LocalStorage::SetPlayerPref("DBC_SFX_u-7", !appMuted);
            auto& calendar = loop.Scenes()
                                 .ActiveScene()
                                 .CreateObject("Calendar")
                                 .AddComponent<SoundController>();
            auto& theme = MakeController<CarnivalSoundController>(
                std::string(CarnivalSoundController::BaseSfxAddress), {});
            EXPECT_EQ(audio.Muted(), !appMuted) << "the stored flag";
            event->SetSoundEnabled(appMuted);
            EXPECT_EQ(audio.Muted(), appMuted);
            event->SetSoundEnabled(!appMuted);

            auto& first = themeGoesFirst ? theme.GetObject() : calendar.GetObject();
            auto& second = themeGoesFirst ? calendar.GetObject() : theme.GetObject();
            Object::Destroy(first);
            loop.RunFrames(1);
            EXPECT_EQ(audio.Muted(), !appMuted) << "one calendar controller still lives";
            Object::Destroy(second);
            loop.RunFrames(1);
            EXPECT_EQ(audio.Muted(), appMuted) << themeGoesFirst << appMuted;
        }
    }
}

TEST_F(CalendarThemesTest, AHalloweenDecorationMovesWithinItsShiftsAroundItsFirstPosition) {
    struct Case {
        const char* name;
        int xDown, xUp, yDown, yUp;
        std::uint64_t source;
        double x, y;
    };
    // Range(min, max) takes the source modulo the span.
    for (const Case& c : {
             Case{"all shifts 0", 0, 0, 0, 0, 7, 100, 200},
             Case{"the lowest draw", -50, 50, -20, 10, 0, 50, 180},
             Case{"the highest draw", -50, 50, -20, 10, 299, 149, 209},
         }) {
        auto& object = loop.Scenes().ActiveScene().CreateObject("Bat");
        object.GetTransform().SetLocalPosition({100, 200, 5});
        object.SetActive(false);
        auto& positioner = object.AddComponent<RandomPositioner>();
        positioner.xShiftDown = c.xDown;
        positioner.xShiftUp = c.xUp;
        positioner.yShiftDown = c.yDown;
        positioner.yShiftUp = c.yUp;
        const auto source = c.source;
        platform::engine::Random::SetSource([source] { return source; });
        for (int showing = 0; showing < 3; ++showing) {
            object.SetActive(true);
            const auto position = object.GetTransform().LocalPosition();
            EXPECT_DOUBLE_EQ(position.x, c.x) << c.name << " " << showing;
            EXPECT_DOUBLE_EQ(position.y, c.y) << c.name << " " << showing;
            EXPECT_DOUBLE_EQ(position.z, 0) << c.name;
            object.SetActive(false);
        }
        Object::Destroy(object);
        loop.RunFrames(1);
    }
}

}  // namespace
}  // namespace dbctest
