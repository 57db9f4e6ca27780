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
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "features/calendars/dailybonuscalendar/themes/CarnivalSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/DoorBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayConfig.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayPrefab.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/FrontPillarBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/RandomPositioner.h"
#include "features/calendars/dailybonuscalendar/themes/RoomBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/Xmas2022DayPrefab.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace dbctest {
namespace {

using features::calendars::DailyBonusCalendar::DataResponse;
using features::calendars::DailyBonusCalendar::DaysManager;
using features::calendars::DailyBonusCalendar::ParallaxHorizontalList;
using features::calendars::DailyBonusCalendar::SoundController;
using features::calendars::DailyBonusCalendar::Themes::Carnival::CarnivalSoundController;
using features::calendars::DailyBonusCalendar::Themes::Egypt::DoorBackgroundItem;
using features::calendars::DailyBonusCalendar::Themes::Egypt::EgyptDayConfig;
using features::calendars::DailyBonusCalendar::Themes::Egypt::EgyptDayPrefab;
using features::calendars::DailyBonusCalendar::Themes::Egypt::EgyptSoundController;
using features::calendars::DailyBonusCalendar::Themes::Egypt::FrontPillarBackgroundItem;
using features::calendars::DailyBonusCalendar::Themes::Egypt::RoomBackgroundItem;
using features::calendars::DailyBonusCalendar::Themes::Halloween::RandomPositioner;
using features::calendars::DailyBonusCalendar::Themes::Xmas2022::Xmas2022DayPrefab;
namespace Egypt = features::calendars::DailyBonusCalendar::Themes::Egypt;
namespace Carnival = features::calendars::DailyBonusCalendar::Themes::Carnival;
using platform::engine::Object;

// Fixture for the theme components. The scene builders below put plain objects into the active
// scene, wire the components by hand and hand back references, so a test drives them through the
// clock (loop), the calendar's event and the log. Nothing here destroys what a builder made, so
// tests that build the same scene several times in a loop remove it themselves at the end of each
// pass.
class CalendarThemesTest : public DailyBonusCalendarTest {
protected:
    void TearDown() override {
        // The random source is static state that two of the tests replace. It is cleared here,
        // before the base tears down, so that a fixed draw does not carry over into whichever test
        // runs next.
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
            // The child object and its clip both carry the full name, base plus short name. A
            // playing check therefore has to ask for base + "click", not for "click" alone.
            Object::Create(base + name, &root)
                .template AddComponent<platform::device::AudioSource>()
                .SetClip(std::make_shared<platform::device::AudioClip>(base + name, seconds));
        }
        // The sources come first, then the jukebox over them, then the controller that plays
        // through it. Keep this order when adding to the scene.
        root.template AddComponent<ui::Jukebox>();
        return root.template AddComponent<Controller>();
    }
    // The jukebox is dereferenced without a check, so the root has to be one that MakeController
    // built.
    static bool Playing(Object& root, const std::string& track) {
        return root.GetComponent<ui::Jukebox>()->IsPlaying(track);
    }
    static DataResponse::DayConfig Day(int day, bool active, bool bought) {
        DataResponse::DayConfig config;
        config.Day = day;
        config.Active = active;
        config.Bought = bought;
        return config;
    }
    // The Egypt strip's days manager with its layout: day 2 is the only day with an entry.
    DaysManager& EgyptManager() {
        // The layout sits on the same object as the manager. A door is only handed the manager, so
        // that shared object is its way to the layout.
        auto& object = loop.Scenes().ActiveScene().CreateObject("Days");
        auto& manager = object.AddComponent<DaysManager>();
        auto& layout = object.AddComponent<EgyptDayConfig>();
        for (const auto& [slug, prefix] : std::vector<std::pair<std::string, std::string>>{
                 {"hall", ""}, {"crypt", ""}, {"vault", "chest"}}) {
            // Entries go in with the placeholder day -1 and an empty name, and Label() then fills
            // both from the position in the list: entry 1 becomes "Day 1" and entry 2 gets day 2.
            // The order of the slugs therefore matters, since it is what ties "vault" and "chest"
            // to day 2.
            layout.dayConfig.push_back(
                {.name = "", .day = -1, .roomSlug = slug, .treasurePrefix = prefix});
        }
        layout.Label();
        return manager;
    }
    EgyptDayPrefab& EgyptDoor(DaysManager& manager, const DataResponse::DayConfig& day) {
        auto& door =
            loop.Scenes().ActiveScene().CreateObject("Door").AddComponent<EgyptDayPrefab>();
        // The last argument is false, as for a door that is set up for the first time. The tests
        // that unlock a door afterwards call Initialize again themselves with true.
        door.Initialize(day, &manager, false);
        return door;
    }
    // A room whose treasure has the animations of the prefix.
    RoomBackgroundItem& Room(const std::string& prefix) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("Room");
        auto& room = root.AddComponent<RoomBackgroundItem>();
        auto& treasure = Object::Create("Treasure", &root);
        // The prefix is spliced in front of three fixed suffixes: "chest" gives chest_closed,
        // chest_open and chest_open-idle, while an empty prefix gives _closed, _open and
        // _open-idle. Each lasts 1 s. The room looks animations up by these names, so the prefix
        // has to match the one its door reports.
        room.skeletonAnimation = &treasure.AddComponent<platform::device::SkeletonAnimation>(
            platform::device::SkeletonData::Parse(R"({"skeleton": "treasure", "animations": {")" +
                                                  prefix + R"(_closed": {"duration": 1}, ")" +
                                                  prefix + R"(_open": {"duration": 1}, ")" +
                                                  prefix + R"(_open-idle": {"duration": 1}}})"));
        return room;
    }
    // Overload for a room: the name of the animation on track 0, or an empty string when that
    // track has no entry.
    static std::string Playing(const RoomBackgroundItem& room) {
        const auto* entry = room.skeletonAnimation->Current(0);
        return entry ? entry->AnimationName() : "";
    }
};

// Play reports what happened through its return value: the length of the track it started, or 0
// when it started nothing. The first ambient call thus returns 9 and the second, with the loop
// still running, returns 0.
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
    // The static calls have to cope with the time after the controller is gone. One frame is run
    // after Destroy before the instance is read.
    Object::Destroy(controller.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(EgyptSoundController::Instance(), nullptr);
    EXPECT_DOUBLE_EQ(EgyptSoundController::Play(Egypt::SoundsList::click), 0) << "none alive";
}

// The delay depends on the intro's length and on the theme. Egypt waits two thirds of it, so 3 s
// gives 2 s; Carnival waits the whole of it plus 5 s, so 2 s gives 7 s. A missing intro counts as
// 0 s long, which leaves 0 s and 5 s.
TEST_F(CalendarThemesTest, TheIntroStartsTheAmbientLoopAfterItsThemesDelay) {
    struct Case {
        const char* name;
        bool egypt;
        double introSeconds;  // 0: the intro's track is missing
        // Seconds from the call of Intro to the start of the ambient loop. With 0 there is no
        // earlier moment to look at, so the check for silence is left out.
        double ambientAfter;
    };
    for (const Case& c : {
             Case{"egypt: two thirds of the intro", true, 3, 2},
             Case{"egypt without an intro: at once", true, 0, 0},
             Case{"carnival: the intro and 5 s", false, 2, 7},
             Case{"carnival without an intro: 5 s", false, 0, 5},
         }) {
        // The intro is picked by a random draw. Fixing the draw at 0 selects the one intro track
        // that this scene may contain, so the length behind the expected delay is known.
        platform::engine::Random::SetSource([] { return 0; });  // intro_1
        std::vector<std::pair<std::string, double>> tracks{{"ambient", 30}};
        if (c.introSeconds > 0) {
            tracks.emplace_back("intro_1", c.introSeconds);
        }
        const std::string base(c.egypt ? EgyptSoundController::BaseSfxAddress
                                       : CarnivalSoundController::BaseSfxAddress);
        // The two controllers are unrelated types here, so the common checks below hold on to the
        // scene root instead. Intro is static and works through the living instance, which is why
        // the controller is made before it is called.
        Object* root = nullptr;
        if (c.egypt) {
            root = &MakeController<EgyptSoundController>(base, tracks).GetObject();
            EgyptSoundController::Intro();
        } else {
            root = &MakeController<CarnivalSoundController>(base, tracks).GetObject();
            CarnivalSoundController::Intro();
        }
        // The start is pinned between 0.1 s before and 0.1 s after the expected moment: for a
        // delay of 2 s the loop must be silent at 1.9 s and running at 2.1 s.
        if (c.ambientAfter > 0) {
            loop.RunFor(c.ambientAfter - 0.1);
            EXPECT_FALSE(Playing(*root, base + "ambient")) << c.name;
        }
        loop.RunFor(0.2);
        EXPECT_TRUE(Playing(*root, base + "ambient")) << c.name;
        // The next case makes its own controller, possibly of the same type, so this one and its
        // tracks have to be gone first.
        Object::Destroy(*root);
        loop.RunFrames(1);
    }
}

// Both controllers write to the one mute of the AudioManager. The app's own setting has to survive
// while either lives and come back only with the last one, so all four combinations of destruction
// order and initial mute are run.
TEST_F(CalendarThemesTest, AThemeControllerAndTheCalendarsGiveBackTheAppsMuteInEitherOrder) {
    auto& audio = core::app::AudioManager::Instance();
    for (const bool themeGoesFirst : {true, false}) {
        for (const bool appMuted : {false, true}) {
            audio.SetMuted(appMuted);
            // The stored flag is the opposite of the app's setting, so that taking it over is
            // visible. It has to be written before the controllers are created, as it is expected
            // to be in force right after that.
            foundation::LocalStorage::SetPlayerPref("DBC_SFX_u-7", !appMuted);
            auto& calendar = loop.Scenes()
                                 .ActiveScene()
                                 .CreateObject("Calendar")
                                 .AddComponent<SoundController>();
            // No tracks are needed, since only the mute is looked at.
            auto& theme = MakeController<CarnivalSoundController>(
                std::string(CarnivalSoundController::BaseSfxAddress), {});
            EXPECT_EQ(audio.Muted(), !appMuted) << "the stored flag";
            // The value passed arrives in Muted() unchanged, so true mutes. It is switched to the
            // app's value and back again, which leaves the mute different from the app's when the
            // destruction starts; otherwise giving it back could not be seen.
            event->SetSoundEnabled(appMuted);
            EXPECT_EQ(audio.Muted(), appMuted);
            event->SetSoundEnabled(!appMuted);

            auto& first = themeGoesFirst ? theme.GetObject() : calendar.GetObject();
            auto& second = themeGoesFirst ? calendar.GetObject() : theme.GetObject();
            // With appMuted false the mute is true at this point. It must still be true after the
            // first controller goes and turn false only after the second.
            Object::Destroy(first);
            loop.RunFrames(1);
            EXPECT_EQ(audio.Muted(), !appMuted) << "one calendar controller still lives";
            Object::Destroy(second);
            loop.RunFrames(1);
            EXPECT_EQ(audio.Muted(), appMuted) << themeGoesFirst << appMuted;
        }
    }
}

// The x and y of a showing are the first position plus a draw from the shifts, with the upper
// shift excluded. For the source 299, x spans 100 values and 299 % 100 = 99, so -50 + 99 = 49
// gives 149; y spans 30 and 299 % 30 = 29, so -20 + 29 = 9 gives 209.
TEST_F(CalendarThemesTest, AHalloweenDecorationMovesWithinItsShiftsAroundItsFirstPosition) {
    struct Case {
        const char* name;
        int xDown, xUp, yDown, yUp;
        std::uint64_t source;
        double x, y;
    };
    // Range(min, max) takes the source modulo the span.
    for (const Case& c : {
             // With equal bounds the span is 0 and the source has no effect: the decoration stays
             // at its first position.
             Case{"all shifts 0", 0, 0, 0, 0, 7, 100, 200},
             Case{"the lowest draw", -50, 50, -20, 10, 0, 50, 180},
             Case{"the highest draw", -50, 50, -20, 10, 299, 149, 209},
         }) {
        auto& object = loop.Scenes().ActiveScene().CreateObject("Bat");
        object.GetTransform().SetLocalPosition({100, 200, 5});
        // The object is inactive while the component is added and its shifts are set, so the first
        // showing already finds them in place. The z of 5 given above is expected to become 0.
        object.SetActive(false);
        auto& positioner = object.AddComponent<RandomPositioner>();
        positioner.xShiftDown = c.xDown;
        positioner.xShiftUp = c.xUp;
        positioner.yShiftDown = c.yDown;
        positioner.yShiftUp = c.yUp;
        // The lambda keeps its own copy of the number, because the source stays installed after
        // this case's c has gone.
        const auto source = c.source;
        platform::engine::Random::SetSource([source] { return source; });
        // The same draw has to give the same place at each showing. If shifts were added to the
        // latest position instead of the first, the lowest draw would drift from (50, 180) to (0,
        // 160) on the second showing.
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

TEST_F(CalendarThemesTest, AnEgyptDayFindsItsRoomAndTreasureInTheLayoutOrNothing) {
    Activate(R"({"variant": "egypt"})");
    auto& manager = EgyptManager();
    const auto* layout = manager.GetObject().GetComponent<EgyptDayConfig>();
    EXPECT_EQ(layout->dayConfig[1].name, "Day 1");
    EXPECT_EQ(layout->dayConfig[2].day, 2);
    // Day 2 lies within the three entries of the layout, day 7 beyond them. Without an entry both
    // lookups are empty optionals rather than empty strings, the room's address ends at its last
    // slash and the animation name is the bare suffix.
    struct Case {
        int day;
        std::optional<std::string> slug, prefix;
        std::string address, closed;
    };
    for (const Case& c : {
             Case{2, "vault", "chest", "dailybonuscalendaregypt/images/calendar/parallax/vault",
                  "chest_closed"},
             Case{7, std::nullopt, std::nullopt,
                  "dailybonuscalendaregypt/images/calendar/parallax/", "_closed"},
         }) {
        auto& door = EgyptDoor(manager, Day(c.day, false, false));
        EXPECT_EQ(door.RoomSlug(), c.slug) << c.day;
        EXPECT_EQ(door.TreasurePrefix(), c.prefix) << c.day;
        // The room gets a skeleton whose names fit the expected prefix, so that the closed
        // animation can be found even for a day without an entry.
        auto& room = Room(c.prefix.value_or(""));
        room.ItemChanged(&door, true);
        EXPECT_EQ(room.RoomAddress(), c.address) << c.day;
        EXPECT_EQ(Playing(room), c.closed) << c.day;
    }
}

// WasLocked compares the last two initialisations: it is true only when the earlier one was
// inactive and the later one is active and not bought. Repeating the active state clears it again.
TEST_F(CalendarThemesTest, AnEgyptDoorKnowsWhenItsReinitialisationUnlockedIt) {
    auto& manager = EgyptManager();
    auto& door = EgyptDoor(manager, Day(5, false, false));
    EXPECT_FALSE(door.WasLocked()) << "a first initialisation";
    door.Initialize(Day(5, true, false), &manager, true);
    EXPECT_TRUE(door.WasLocked());
    door.Initialize(Day(5, true, false), &manager, true);
    EXPECT_FALSE(door.WasLocked()) << "open before already";
    // Locks the door again, so that the next step differs from the first unlocking in the bought
    // flag alone.
    door.Initialize(Day(5, false, false), &manager, false);
    door.Initialize(Day(5, true, true), &manager, true);
    EXPECT_FALSE(door.WasLocked()) << "bought, not just unlocked";
}

// The purchase starts a timed sequence in the room: the zoom sound at once, the treasure's opening
// at 1.5 s, then the collect sound and the popup request at 5.5 s. The second pass destroys the
// room in the middle, after which none of the later steps may happen.
TEST_F(CalendarThemesTest, BuyingTheCentredEgyptDayOpensTheRewardPopupFiveAndAHalfSecondsLater) {
    for (const bool closedEarly : {false, true}) {
        Activate(R"({"variant": "egypt"})");
        const std::string base(EgyptSoundController::BaseSfxAddress);
        auto& sound =
            MakeController<EgyptSoundController>(base, {{"collect", 1}, {"zoom_short", 1}});
        auto& manager = EgyptManager();
        auto& door = EgyptDoor(manager, Day(2, true, false));
        auto& room = Room("chest");
        // The second argument marks the item as the centred one. The door is for day 2, whose
        // layout prefix is "chest", which is why the room was built with that prefix.
        room.ItemChanged(&door, true);
        // Taken right before the purchase, so that the BuyDayScene counts below concern only what
        // follows it.
        log.Take();
        event->DayPurchased.Raise(Day(2, true, true));
        EXPECT_TRUE(Playing(sound.GetObject(), base + "zoom_short"));
        if (closedEarly) {
            // At 1.1 s the sequence is under way but the treasure has not opened yet. The further
            // 5 s reach 6.1 s, past the moment at which the popup would have been asked for.
            loop.RunFor(1.1);
            Object::Destroy(room.GetObject());
            loop.RunFor(5);
            EXPECT_FALSE(Playing(sound.GetObject(), base + "collect")) << "nothing after the close";
            EXPECT_EQ(Lines("BuyDayScene"), 0u);
        } else {
            // The checks fall at 1.45 s and 1.55 s around the opening, then at 5.4 s and 5.6 s
            // around the popup. Changing one of these steps shifts all the later ones.
            loop.RunFor(1.45);
            EXPECT_EQ(Playing(room), "chest_closed") << "the treasure waits for the zoom";
            loop.RunFor(0.1);
            EXPECT_EQ(Playing(room), "chest_open");
            loop.RunFor(3.85);
            EXPECT_FALSE(Playing(sound.GetObject(), base + "collect")) << "not before 5.5 s";
            EXPECT_EQ(Lines("BuyDayScene"), 0u);
            loop.RunFor(0.2);
            EXPECT_TRUE(Playing(sound.GetObject(), base + "collect"));
            EXPECT_EQ(Lines("BuyDayScene"), 1u) << "the popup is asked for";
            Object::Destroy(room.GetObject());
        }
        // Both branches have already destroyed the room, so only the rest is removed here, and the
        // next pass starts with its own sound controller, door and manager.
        Object::Destroy(sound.GetObject());
        Object::Destroy(door.GetObject());
        Object::Destroy(manager.GetObject());
        loop.RunFrames(1);
    }
}

// The alpha follows the absolute velocity and is capped at 1. With an intensity of 20 the full
// value is reached at 2000, so -500 gives 500 / 2000 = 0.25 and 9000 still gives 1.
TEST_F(CalendarThemesTest, TheBlurredFrontPillarShowsInProportionToTheStripsSpeed) {
    auto& object = loop.Scenes().ActiveScene().CreateObject("FrontPillar");
    auto& blurry = loop.Scenes()
                       .ActiveScene()
                       .CreateObject("Blurry")
                       .AddComponent<platform::ui::CanvasGroup>();
    // Starts fully visible, so that the first case, a velocity of 0, proves that the pillar itself
    // writes the 0.
    blurry.SetAlpha(1);
    auto& pillar = object.AddComponent<FrontPillarBackgroundItem>();
    pillar.blurryPillar = &blurry;
    pillar.blurryIntensity = 20;
    for (const auto& [velocity, alpha] : std::vector<std::pair<double, double>>{
             {0, 0}, {1000, 0.5}, {-1000, 0.5}, {2000, 1}, {9000, 1}, {-500, 0.25}, {0, 0}}) {
        // The event is static, so raising it reaches the pillar without any list in the scene. The
        // pillar stores the velocity with its sign and without the cap.
        ParallaxHorizontalList::VelocityChanged().Raise(velocity);
        EXPECT_DOUBLE_EQ(blurry.Alpha(), alpha) << velocity;
        EXPECT_DOUBLE_EQ(pillar.Velocity(), velocity);
    }
    // The blurred group is on an object of its own and outlives the pillar. Its alpha was left at
    // 0, and a subscription that was still active would set it to 0.5 for the velocity of 1000.
    Object::Destroy(object);
    loop.RunFrames(1);
    ParallaxHorizontalList::VelocityChanged().Raise(1000);
    EXPECT_DOUBLE_EQ(blurry.Alpha(), 0) << "gone with its pillar";
}

TEST_F(CalendarThemesTest, EgyptDoorsStandOpenForABoughtDayAndOpenASecondAfterThePurchase) {
    Activate(R"({"variant": "egypt"})");
    auto& manager = EgyptManager();
    auto& root = loop.Scenes().ActiveScene().CreateObject("Doors");
    auto& piece = root.AddComponent<DoorBackgroundItem>();
    piece.doors.doorLeft = &platform::ui::EnsureRect(Object::Create("Left", &root));
    piece.doors.doorRight = &platform::ui::EnsureRect(Object::Create("Right", &root));
    piece.doors.doorSpeed = 0.5;
    piece.openHighlight =
        &Object::Create("Highlight", &root).AddComponent<platform::ui::CanvasGroup>();
    piece.doorOpenEffect = &Object::Create("Effect", &root);
    // Read through lambdas, because the same two positions are compared again after each change. A
    // closed door is at 0; an open one has its left wing at -250 and its right wing at 250.
    const auto left = [&] { return piece.doors.doorLeft->AnchoredPosition().x; };
    const auto right = [&] { return piece.doors.doorRight->AnchoredPosition().x; };

    // For a day already bought the wings are expected in their open position without the clock
    // moving on. The highlight runs the other way: 0 when open, 1 when closed.
    auto& bought = EgyptDoor(manager, Day(1, true, true));
    piece.ItemChanged(&bought, false);
    EXPECT_DOUBLE_EQ(left(), -250);
    EXPECT_DOUBLE_EQ(right(), 250);
    EXPECT_DOUBLE_EQ(piece.openHighlight->Alpha(), 0);
    piece.ItemChanged(nullptr, false);
    EXPECT_DOUBLE_EQ(left(), 0) << "no day: closed";
    EXPECT_DOUBLE_EQ(piece.openHighlight->Alpha(), 1);

    auto& today = EgyptDoor(manager, Day(4, true, false));
    piece.ItemChanged(&today, true);
    event->DayPurchased.Raise(Day(3, true, true));
    event->DayPurchased.Raise(Day(4, true, true));
    // Time counts from the purchase just raised. At 0.9 s nothing may have moved; at 1.65 s the
    // effect is on and the slide, which begins after 1 s, has to be finished.
    loop.RunFor(0.9);
    EXPECT_DOUBLE_EQ(left(), 0) << "a second after the purchase";
    EXPECT_FALSE(piece.doorOpenEffect->ActiveSelf());
    loop.RunFor(0.75);
    EXPECT_TRUE(piece.doorOpenEffect->ActiveSelf());
    EXPECT_DOUBLE_EQ(left(), -250) << "slid open";
    EXPECT_DOUBLE_EQ(right(), 250);
}

// The picture's number is one higher than the day, so day 7 shows house-day8. The same door is
// initialised three times, so its address has to follow the latest state.
TEST_F(CalendarThemesTest, AnXmasHouseShowsActiveOnceTheDoorIsOpenOrBought) {
    Activate(R"({"variant": "xmas2022"})");
    auto& door =
        loop.Scenes().ActiveScene().CreateObject("XmasDoor").AddComponent<Xmas2022DayPrefab>();
    for (const auto& [active, bought, house] : std::vector<std::tuple<bool, bool, std::string>>{
             {false, false, "dailybonuscalendarxmas2022/images/houses/house-day8-inactive"},
             {true, false, "dailybonuscalendarxmas2022/images/houses/house-day8-active"},
             {true, true, "dailybonuscalendarxmas2022/images/houses/house-day8-active"},
         }) {
        // The manager is null: the house address comes from the day's configuration and the active
        // theme, with no layout involved.
        door.Initialize(Day(7, active, bought), nullptr, false);
        EXPECT_EQ(door.HouseAddress(), house) << active << bought;
    }
}

}  // namespace
}  // namespace dbctest
