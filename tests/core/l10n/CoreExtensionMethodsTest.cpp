/*
 * Pins the exact strings and object states that the static helpers of CoreExtensionMethods
 * produce: chip amounts, time spans, dates, slugs, child tweens and skinned copies. The base
 * fixture supplies a manual clock, a loop and the app scene; a test that needs localised words
 * calls Start, which sets the locale and loads the scene, before it formats anything. The helpers
 * reach the rest of the game through one shared set of services, so derived fixtures install
 * callbacks that read their own members, and the base destructor swaps in an empty set. Tests on
 * tweens and skins advance the loop themselves and check the state after each step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "L10nFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace {

using core::l10n::ClockFormat;
using core::l10n::CoreExtensionMethods;
using coretest::LogCapture;
using coretest::LogLevel;
using l10ntest::L10nApp;
using std::chrono::seconds;
namespace engine = platform::engine;
namespace tween = platform::tween;

// Section and key join into the slug that the helpers look up, so K under [numbers] is numbers.K.
// The words differ from their keys, M giving MIO and hoursshort giving h, so an expected MIO
// proves that the mapping was really read.
constexpr const char* kWords =
    "[numbers]\nK = K\nM = MIO\nG = BIL\nT = TRIL\nP = QUAD\nE = QUIN\n"
    "[div]\nday = day\ndays = days\nhour = hour\nhours = hours\nhoursshort = h\n"
    "minute = minute\nminutes = minutes\nsecond = second\nseconds = seconds\n";

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

class CoreExtensionMethodsTest : public ::testing::Test {
protected:
    // The mapping has to be set before Start, because the scene builder copies it into the manager
    // while the scene loads.
    CoreExtensionMethodsTest() { app.textMapping = kWords; }
    // This body runs before app and loop are destroyed, so objects torn down with them meet an
    // empty set of services and not callbacks into a fixture that is going away.
    ~CoreExtensionMethodsTest() override { CoreExtensionMethods::SetServices({}); }

    // Sets the locale first, so that anything asked during the load already gets this answer. A
    // later change of app.userLocale needs no second Start, as the date test shows.
    void Start(const std::string& locale) {
        app.userLocale = locale;
        app.Load();
    }

    LogCapture log;
    coretest::DeviceOverride device;
    // The order of these three is fixed: loop is built on clock, and app keeps a reference to
    // loop, so each must be created after the one it uses and destroyed before it.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    L10nApp app{loop};
};

// --- Chip amounts

struct ChipCase {
    // The expected texts below leave out the nobr tags, which the loops add around them.
    std::int64_t n;
    std::string plain;
    std::string shortened;
    // The last flag drops the fraction and doesn't round: 999.99 K becomes 999 K.
    std::string shortenedWhole;
};

TEST_F(CoreExtensionMethodsTest, ChipAmountsInEnglish) {
    Start("en_GB");
    // The rows sit at the borders of the rules. Grouping starts at five digits, so 9000 stays
    // whole while 10000 becomes 10 000. Shortening cuts instead of rounding: 999999 is 999.999
    // thousand and shows 999.99 K, and 4099900000 gives 4.09 BIL. Trailing zeros go, so 4100000000
    // gives 4.1 BIL. A negative amount shows 0, and the last row is the largest signed 64-bit
    // value.
    const std::vector<ChipCase> cases{
        {-1337, "0", "0", "0"},
        {989, "989", "989", "989"},
        {1000, "1000", "1 K", "1 K"},
        {9000, "9000", "9 K", "9 K"},
        {10000, "10 000", "10 K", "10 K"},
        {999999, "999 999", "999.99 K", "999 K"},
        {1000000, "1 000 000", "1 MIO", "1 MIO"},
        {9999999, "9 999 999", "9.99 MIO", "9 MIO"},
        {1234567890, "1 234 567 890", "1.23 BIL", "1 BIL"},
        {4099900000, "4 099 900 000", "4.09 BIL", "4 BIL"},
        {4100000000, "4 100 000 000", "4.1 BIL", "4 BIL"},
        {544000231678, "544 000 231 678", "544 BIL", "544 BIL"},
        {189999999231678, "189 999 999 231 678", "189.99 TRIL", "189 TRIL"},
        {87849999999231678, "87 849 999 999 231 678", "87.84 QUAD", "87 QUAD"},
        {9223372036854775807, "9 223 372 036 854 775 807", "9.22 QUIN", "9 QUIN"},
    };
    for (const auto& c : cases) {
        // Names the amount in a failure message, since all rows share the same three checks.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n), "<nobr>" + c.plain + "</nobr>");
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n, false, true),
                  "<nobr>" + c.shortened + "</nobr>");
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n, false, true, true),
                  "<nobr>" + c.shortenedWhole + "</nobr>");
    }
    // A plain int must give the same text as a 64-bit amount, without a cast at the call.
    EXPECT_EQ(CoreExtensionMethods::ToChipString(int{45000}), "<nobr>45 000</nobr>");
}

TEST_F(CoreExtensionMethodsTest, ChipAmountsInGermanKeepBlankGroups) {
    Start("de_DE");
    // Only the decimal sign follows the culture here: 999999 shortens to 999,99 K with a comma,
    // while the digit groups keep the blank of the English texts and don't take the German point.
    const std::vector<ChipCase> cases{
        {999999, "999 999", "999,99 K", "999 K"},
        {1234567890, "1 234 567 890", "1,23 BIL", "1 BIL"},
        {4100000000, "4 100 000 000", "4,1 BIL", "4 BIL"},
        {9000, "9000", "9 K", "9 K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n), "<nobr>" + c.plain + "</nobr>");
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n, false, true),
                  "<nobr>" + c.shortened + "</nobr>");
        EXPECT_EQ(CoreExtensionMethods::ToChipString(c.n, false, true, true),
                  "<nobr>" + c.shortenedWhole + "</nobr>");
    }
}

TEST_F(CoreExtensionMethodsTest, ChipIconOfTheActiveSkinButNotOnNegatives) {
    Start("en_GB");
    core::l10n::CoreExtensionServices services;
    // The returned skin name ends up in the name attribute of the sprite tag.
    services.activeSkin = [] { return std::string("gold"); };
    CoreExtensionMethods::SetServices(std::move(services));
    // The icon goes inside the nobr tags, after the number and any unit word, so that a line break
    // can't part it from the amount.
    EXPECT_EQ(CoreExtensionMethods::ToChipString(1000, true),
              "<nobr>1000 <sprite=\"bigchips\" name=\"gold\"></nobr>");
    EXPECT_EQ(CoreExtensionMethods::ToChipString(2500000, true, true),
              "<nobr>2.5 MIO <sprite=\"bigchips\" name=\"gold\"></nobr>");
    EXPECT_EQ(CoreExtensionMethods::ToChipString(-5, true), "<nobr>0</nobr>");
}

// Runs without a scene or services: the result is a bare number with a unit letter, not yet a
// localised word.
TEST(GetNumberShortTest, FloorsToHundredthsOfTheUnit) {
    struct Case {
        std::int64_t number;
        float value;
        char letter;
    };
    // Each factor of 1000 moves on to the next letter, and a blank means no unit. 999999 / 1000 =
    // 999.999 is cut to 999.99 and stays in K, where rounding would give 1000 K. The row just
    // below E guards the same border for large values: as a double, 999999999999999999 becomes
    // 10^18, which would show as 1000 P. Zero and negative numbers both give 0 with a blank.
    const std::vector<Case> cases{
        {-7, 0, ' '},
        {0, 0, ' '},
        {1, 1, ' '},
        {989, 989, ' '},
        {1000, 1, 'K'},
        {999999, 999.99f, 'K'},
        {1000000, 1, 'M'},
        {4100000000, 4.1f, 'G'},
        {999999999999999999, 999.99f, 'P'},
        {1000000000000000000, 1, 'E'},
        {9223372036854775807, 9.22f, 'E'},
    };
    for (const auto& c : cases) {
        const auto [value, letter] = CoreExtensionMethods::GetNumberShort(c.number);
        // An exact comparison of floats: the result has to be the very float that a literal such
        // as 4.1f gives, not merely a close one.
        EXPECT_EQ(value, c.value) << c.number;
        EXPECT_EQ(letter, c.letter) << c.number;
    }
}

// With no manager a word lookup yields its slug between triple hash marks, while the number in
// front is still formatted, 1500 as 1.5 with the English point. The plural slug for 3 is chosen
// before the lookup fails.
TEST(CoreExtensionMethodsWithoutManagerTest, UnitWordsShowMissingAndTheCultureIsEnglish) {
    LogCapture log;
    EXPECT_EQ(CoreExtensionMethods::ToChipString(1500, false, true),
              "<nobr>1.5 ###numbers.K###</nobr>");
    EXPECT_EQ(CoreExtensionMethods::FormattedDay(3), "3 ###div.days###");
}

// --- Time spans

struct SpanCase {
    std::int64_t seconds;
    std::string expected;
};

TEST_F(CoreExtensionMethodsTest, CountdownTexts) {
    Start("en_GB");
    // From one day up the text has days and, if there are some, hours; the five minutes in one day
    // and five minutes are dropped. Below a day it is a clock that shows hours only when there are
    // some, so 330 seconds reads 05:30. A span with hours but no odd seconds leaves the seconds
    // out: 3900 gives 01:05, which has the same shape as minutes and seconds. The sign is ignored,
    // so -90 reads 01:30.
    const std::vector<SpanCase> withSeconds{
        {0, "00:00"},
        {5 * 60 + 30, "05:30"},
        {kHour + 5 * 60 + 30, "01:05:30"},
        {kHour + 5 * 60, "01:05"},
        {23 * kHour + 59 * 60 + 59, "23:59:59"},
        {24 * kHour, "1 day"},
        {kDay + 5 * 60, "1 day"},
        {2 * kDay + 3 * kHour, "2 days 3 h"},
        {-90, "01:30"},
        {-(kHour + 5 * 60 + 30), "01:05:30"},
        {100 * kDay, "100 days"},
    };
    for (const auto& c : withSeconds) {
        EXPECT_EQ(CoreExtensionMethods::Formatted(seconds(c.seconds), true, true), c.expected)
            << c.seconds;
        // Called without flags to fix both defaults at true.
        EXPECT_EQ(CoreExtensionMethods::Formatted(seconds(c.seconds)), c.expected) << c.seconds;
    }
    // Switching off the seconds cuts 01:05:30 to 01:05, and switching off the minutes as well
    // leaves 01. Nothing is rounded up.
    EXPECT_EQ(CoreExtensionMethods::Formatted(seconds(kHour + 5 * 60 + 30), false, true), "01:05");
    EXPECT_EQ(CoreExtensionMethods::Formatted(seconds(kHour + 5 * 60 + 30), false, false), "01");
    // Clock shows the time within the day: the full day is left out, not added to the hours as
    // 26:03:04, and no unit words appear.
    EXPECT_EQ(
        CoreExtensionMethods::Formatted(seconds(kDay + 2 * kHour + 3 * 60 + 4), ClockFormat::Clock),
        "02:03:04");
    // Milliseconds are cut, so 59.999 seconds stays at 59 and doesn't roll over to a minute.
    EXPECT_EQ(CoreExtensionMethods::Formatted(std::chrono::milliseconds(59999), ClockFormat::Clock),
              "00:00:59");
}

TEST_F(CoreExtensionMethodsTest, ReadableTexts) {
    Start("en_GB");
    struct Case {
        std::int64_t span;
        bool seconds;
        bool minutes;
        bool hours;
        // The largest number of units in the text, counted from the biggest; days still appear
        // when it is 0.
        int maxFlags;
        std::string expected;
    };
    // Each unit that is allowed and not zero adds a number, a word and a blank, so a text that
    // isn't empty ends in a blank. A unit switched off is left out and not carried down: 3661
    // seconds with seconds alone gives 1 second, not 3661. With a limit of 2, 93780 seconds gives
    // 1 day 2 hours and loses its 3 minutes. Zero and negative spans give an empty text, whereas
    // Formatted drops the sign.
    const std::vector<Case> cases{
        {kDay + 2 * kHour + 3 * 60, true, true, true, 2, "1 day 2 hours "},
        {kHour, true, true, true, 4, "1 hour "},
        {2 * 60 + 5, true, true, true, 4, "2 minutes 5 seconds "},
        {kHour + 60 + 1, false, true, true, 4, "1 hour 1 minute "},
        {kHour + 60 + 1, true, false, false, 4, "1 second "},
        {3 * kDay + kHour, true, true, true, 0, "3 days "},
        {2 * kHour + 1, true, true, true, 1, "2 hours "},
        {0, true, true, true, 4, ""},
        {-1, true, true, true, 4, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoreExtensionMethods::Readable(seconds(c.span), c.seconds, c.minutes, c.hours,
                                                 c.maxFlags),
                  c.expected)
            << c.span;
    }
}

TEST_F(CoreExtensionMethodsTest, DayTexts) {
    Start("en_GB");
    // FormattedDays cuts to whole days, so 49 hours gives 2 days, and it returns an empty text for
    // less than a day and for negative spans. FormattedDay takes a count and writes it even when
    // it is 0; the plural word starts at 2.
    EXPECT_EQ(CoreExtensionMethods::FormattedDays(seconds(2 * kDay + kHour)), "2 days");
    EXPECT_EQ(CoreExtensionMethods::FormattedDays(seconds(kDay)), "1 day");
    EXPECT_EQ(CoreExtensionMethods::FormattedDays(seconds(23 * kHour)), "");
    EXPECT_EQ(CoreExtensionMethods::FormattedDays(seconds(-2 * kDay)), "");
    EXPECT_EQ(CoreExtensionMethods::FormattedDay(0), "0 day");
    EXPECT_EQ(CoreExtensionMethods::FormattedDay(1), "1 day");
    EXPECT_EQ(CoreExtensionMethods::FormattedDay(2), "2 days");
}

TEST_F(CoreExtensionMethodsTest, DatesInThePlayersCulture) {
    // The 31st can't be a month, so swapped fields would show up at once. 14:05:09 proves the
    // 24-hour clock and that the seconds are dropped.
    const auto date =
        foundation::DateTime::FromCalendar(2023, 12, 31, 14, 5, 9, foundation::DateTimeKind::Utc);
    Start("de_DE");
    EXPECT_EQ(CoreExtensionMethods::DateTimeFormatted(date), "31.12.2023 14:05");
    EXPECT_EQ(CoreExtensionMethods::DateFormatted(date), "31.12.2023");
    EXPECT_EQ(CoreExtensionMethods::TimeFormatted(date), "14:05");
    // The scene isn't loaded again: the next call has to pick up the new locale by itself, here
    // turning the points of the date into slashes.
    app.userLocale = "en_GB";
    EXPECT_EQ(CoreExtensionMethods::DateTimeFormatted(date), "31/12/2023 14:05");
}

// --- Animations

// --- Localised texts and games

// Objects named in `slugs` carry a localised text with that slug; the others none.
class SlugTest : public CoreExtensionMethodsTest {
protected:
    SlugTest() {
        core::l10n::CoreExtensionServices services;
        // An empty optional says that the object has no localised text; GetSlug turns that into an
        // empty string.
        services.localizedSlug = [this](engine::Object& object) -> std::optional<std::string> {
            auto it = slugs.find(object.Name());
            return it == slugs.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        // The returned bool tells SetSlug whether there was a text to change, and false leads to
        // its error line. An unknown name is refused and not added to the map.
        services.setLocalizedSlug = [this](engine::Object& object, const std::string& slug,
                                           const std::optional<core::l10n::TextReplacement>& r) {
            auto it = slugs.find(object.Name());
            if (it == slugs.end()) {
                return false;
            }
            it->second = slug;
            // Notes only whether replacements came along, not what they were.
            replaced = r.has_value();
            return true;
        };
        CoreExtensionMethods::SetServices(std::move(services));
        foundation::Log::BugsnagTraceImpl = [this](const std::string& type,
                                                   const std::string& description) {
            traces.push_back(type + ": " + description);
        };
    }
    // The trace hook captures this fixture and appends to traces, so it is cleared in the
    // destructor body, before the members are destroyed.
    ~SlugTest() override { foundation::Log::BugsnagTraceImpl = nullptr; }

    // Creates a new object at each call. The link to a slug is the name alone, so two objects with
    // the same name share one entry in slugs.
    foundation::SkinableText& TextOn(const std::string& name) {
        return engine::Object::Create(name).AddComponent<foundation::SkinableText>();
    }

    std::map<std::string, std::string> slugs{{"Title", "lobby.title"}};
    // Empty until setLocalizedSlug has found its object; after that it tells whether the last such
    // call had replacements.
    std::optional<bool> replaced;
    std::vector<std::string> traces;
};

TEST_F(SlugTest, GetSlugReadsTheLocalizedTextAndEmptyWithoutOne) {
    // Start isn't needed here, as the slugs come from the installed callbacks. A null component
    // gives the same empty text as an object without a slug, so a caller can't tell the two apart.
    EXPECT_EQ(CoreExtensionMethods::GetSlug(&TextOn("Title")), "lobby.title");
    EXPECT_EQ(CoreExtensionMethods::GetSlug(&TextOn("Plain")), "");
    EXPECT_EQ(CoreExtensionMethods::GetSlug(nullptr), "");
}

TEST_F(SlugTest, SetSlugSetsSlugAndReplacementsOrSaysWhatIsMissing) {
    auto& title = TextOn("Title");
    CoreExtensionMethods::SetSlug(&title, "lobby.welcome",
                                  core::l10n::TextReplacement("name", "Ann"));
    EXPECT_EQ(slugs["Title"], "lobby.welcome");
    EXPECT_EQ(replaced, true);
    // Without the third argument the service must receive an empty optional, not a replacement
    // with blank fields.
    CoreExtensionMethods::SetSlug(&title, "lobby.bye");
    EXPECT_EQ(replaced, false) << "no replacements given: the component keeps its own";
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    CoreExtensionMethods::SetSlug(&TextOn("Plain"), "lobby.welcome");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Plain has no LocalizedText Component attached!"});

    // With no component there is no object name to put in an error line, so this report comes
    // through the trace hook.
    CoreExtensionMethods::SetSlug(nullptr, "lobby.welcome");
    EXPECT_EQ(traces, std::vector<std::string>{"Symbols issues: SkinableText has no GameObject"});
}

TEST_F(CoreExtensionMethodsTest, ToGameAsksTheCatalogueAndDeconstructSplitsPairs) {
    EXPECT_EQ(CoreExtensionMethods::ToGame("book"), nullptr) << "no catalogue installed";
    std::vector<std::string> asked;
    core::l10n::CoreExtensionServices services;
    // The callback answers null, the same result as with no catalogue installed, so it is the
    // recorded slug that proves the question was passed on.
    services.game = [&asked](const std::string& slug) {
        asked.push_back(slug);
        return std::shared_ptr<core::data::Data::Game>();
    };
    CoreExtensionMethods::SetServices(std::move(services));
    EXPECT_EQ(CoreExtensionMethods::ToGame("book"), nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"book"});

    std::string key;
    int value = 0;
    // The results are written through the last two arguments, which both start with values that
    // the pair doesn't hold.
    CoreExtensionMethods::Deconstruct(std::pair<std::string, int>("level", 7), key, value);
    EXPECT_EQ(key, "level");
    EXPECT_EQ(value, 7);
}

class ChildAnimationsTest : public CoreExtensionMethodsTest {
protected:
    // Adds a half-second move to x = 10 that is found by its id. Both tests add these under an
    // inactive panel and switch it on afterwards, so that the auto kill setting is in place before
    // the first play.
    tween::TweenAnimation& Add(engine::Object& object, std::string id, bool autoKill) {
        tween::TweenAnimationSettings settings;
        settings.kind = tween::TweenAnimationKind::Move;
        settings.to = {10, 0, 0};
        settings.duration = 0.5;
        auto& animation = object.AddComponent<tween::TweenAnimation>(std::move(id), settings);
        animation.SetAutoKill(autoKill);
        return animation;
    }
};

TEST_F(ChildAnimationsTest, RestartsMatchingTweensAndWaitsForThem) {
    Start("en_GB");
    engine::Object& panel = engine::Object::Create("Panel");
    panel.SetActive(false);
    engine::Object& a = engine::Object::Create("A", &panel);
    engine::Object& b = engine::Object::Create("B", &panel);
    engine::Object& hidden = engine::Object::Create("Hidden", &panel);
    engine::Object& killed = engine::Object::Create("Killed", &panel);
    auto& enterA = Add(a, "enter", false);
    Add(b, "exit", false);
    Add(hidden, "enter", false);
    Add(killed, "enter", true);
    // Switched off by itself, so it stays inactive when the panel goes on, and its enter animation
    // must be skipped below.
    hidden.SetActive(false);
    panel.SetActive(true);
    loop.RunFrames(40);  // everything has played once; "Killed" lost its tween
    ASSERT_TRUE(enterA.Tween().IsComplete());
    // Empties the capture, so that the warning check below sees only what PlayChildrenAnimations
    // logs.
    log.Take();

    // Only A qualifies out of four animations: B has another id, Hidden is inactive, and Killed
    // matches but has no tween left to restart. Killed causes the warning, which names the object
    // passed in, Panel, and not the child.
    auto tweens = CoreExtensionMethods::PlayChildrenAnimations(panel, "enter", false);
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_TRUE(tweens[0] == enterA.Tween());
    EXPECT_TRUE(tweens[0].IsPlaying());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "Did you forget to set AutoKill to false for the animation on Panel?"});

    // An empty id matches every id, so A and B are returned, while Hidden and Killed still drop
    // out. The call also restarts A, which gives the wait below a full half second to cover.
    EXPECT_EQ(CoreExtensionMethods::PlayChildrenAnimations(panel, "", false).size(), 2u);

    auto& host = panel.AddComponent<engine::Component>();
    auto routine = host.StartRoutine(CoreExtensionMethods::WaitForTweensToComplete(tweens));
    // Twenty frames don't complete the half-second move, whereas the forty above did.
    loop.RunFrames(20);
    EXPECT_TRUE(routine.IsRunning());
    // The limit turns a wait that never ends into a failed check instead of a hanging test.
    EXPECT_TRUE(loop.RunUntil([&] { return !routine.IsRunning(); }, 1.0));
    EXPECT_TRUE(enterA.Tween().IsComplete());

    // A completed tween plays backwards when asked.
    auto back = CoreExtensionMethods::PlayChildrenAnimations(panel, "enter", true);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].IsBackwards());
}

TEST_F(ChildAnimationsTest, PlayAndWaitEndsWhenTheTweensEnd) {
    Start("en_GB");
    engine::Object& panel = engine::Object::Create("Panel");
    panel.SetActive(false);
    // The animation sits on the panel itself, so the search has to include the object passed in
    // and not just its children.
    Add(panel, "pop", false);
    panel.SetActive(true);
    loop.RunFrames(40);

    auto& host = panel.AddComponent<engine::Component>();
    auto routine =
        host.StartRoutine(CoreExtensionMethods::PlayAndWaitForChildrenAnimations(&panel, "pop"));
    // Still running right after the start: the routine waits for the tweens and doesn't end once
    // it has set them going.
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_TRUE(loop.RunUntil([&] { return !routine.IsRunning(); }, 1.0));
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (engine::Vector3{10, 0, 0}));
}

// --- Skinned copies of templates

// A skinable whose load ends when the test says so.
class HeldSkinable : public engine::Component, public foundation::ISkinable {
public:
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return false; }
    bool IsSkinned() const override { return _state.HasFinishedLoading(); }
    std::vector<std::string> SerializedAddresses() const override { return {}; }
    // Marks itself as loading and returns, so the task is over long before the skin is. Code that
    // waits for the skin has to watch the load state and not the task.
    engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override {
        loads.push_back(sendDownloadEvent);
        _state.SetLoading(true);
        co_return;
    }
    void Release() override {}
    engine::Component& SkinableComponent() override { return *this; }

    void Finish() { _state.SetFinished(true); }

    // One entry for each SetSkinAsync call, which lets a test check both the number of loads and
    // the flag passed.
    std::vector<bool> loads;

private:
    foundation::SkinableLoadState _state;
};

class InstantiateAndSkinTest : public CoreExtensionMethodsTest {
protected:
    InstantiateAndSkinTest() {
        core::l10n::CoreExtensionServices services;
        // When this service gives a component, the wait for the skins runs on it and not on the
        // caller.
        services.routineHost = [this]() -> engine::Component* { return &root; };
        CoreExtensionMethods::SetServices(services);
    }

    // A panel with a skinable on itself and one on an inactive child.
    static platform::content::ObjectTemplate Panel(bool rootActive) {
        // The builder runs after this function has returned, so it captures rootActive by value.
        return platform::content::ObjectTemplate(
            "Panel", "test/prefabs/panel", [rootActive](engine::Object& panel) {
                panel.AddComponent<HeldSkinable>();
                engine::Object& badge = engine::Object::Create("Badge", &panel);
                badge.AddComponent<HeldSkinable>();
                // Off on its own account, so a search limited to active objects would miss its
                // skinable.
                badge.SetActive(false);
                panel.SetActive(rootActive);
            });
    }

    // The flag includes inactive objects; without it the badge would be missed, and so would a
    // copy that is still hidden.
    static std::vector<HeldSkinable*> Skinables(engine::Object& copy) {
        return copy.GetComponentsInChildren<HeldSkinable>(true);
    }

    engine::Object& rootObject = engine::Object::Create("App");
    engine::Component& root = rootObject.AddComponent<engine::Component>();
    // Kept apart from root, so that a test can destroy the caller and leave the host of the wait
    // in place.
    engine::Object& callerObject = engine::Object::Create("Caller");
    engine::Component& caller = callerObject.AddComponent<engine::Component>();
    engine::Object& parent = engine::Object::Create("Parent");
};

TEST_F(InstantiateAndSkinTest, TheCopyShowsOnlyOnceEverySkinableHasLoaded) {
    const auto templ = Panel(true);
    engine::Object* copy = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_FALSE(copy->ActiveSelf());
    const auto skinables = Skinables(*copy);
    ASSERT_EQ(skinables.size(), 2u);
    for (auto* skinable : skinables) {
        EXPECT_EQ(skinable->loads, std::vector<bool>{true}) << "inactive ones included";
    }

    skinables[0]->Finish();
    // Thirty frames are far more than the delay after the last load, so what holds the copy back
    // here is the second skinable.
    loop.RunFrames(30);
    EXPECT_FALSE(copy->ActiveSelf()) << "one skinable is still loading";

    skinables[1]->Finish();
    loop.RunFrames(1);
    EXPECT_FALSE(copy->ActiveSelf()) << "shown two ends of frame later";
    // Allows three more frames after the first and so leaves the exact frame of the switch open.
    loop.RunFrames(3);
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(InstantiateAndSkinTest, TheRootObjectFinishesTheJobWhenTheCallerIsGone) {
    const auto templ = Panel(true);
    engine::Object* copy = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    engine::Object::Destroy(callerObject);
    // The frames let the destruction take effect while both skins are still loading, so the rest
    // of the wait has to do without the caller.
    loop.RunFrames(2);
    for (auto* skinable : Skinables(*copy)) {
        skinable->Finish();
    }
    loop.RunFrames(4);
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(InstantiateAndSkinTest, AnInactiveTemplateStaysInactiveAfterItsSkin) {
    const auto templ = Panel(false);
    engine::Object* copy = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    for (auto* skinable : Skinables(*copy)) {
        skinable->Finish();
    }
    loop.RunFrames(5);
    EXPECT_FALSE(copy->ActiveSelf());
    // The copy is off before and after, so its active flag can't tell whether skinning took place;
    // the load count can.
    EXPECT_EQ(Skinables(*copy)[0]->loads.size(), 1u);
}

TEST_F(InstantiateAndSkinTest, ACopyDestroyedWhileLoadingEndsTheWait) {
    const auto templ = Panel(true);
    engine::Object* copy = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    // The reference turns false once its object is destroyed, which the raw pointer can't show.
    engine::Ref<engine::Object> ref(*copy);
    engine::Object::Destroy(*copy);
    // Finish is never called here. The wait has to notice by itself that the copy is gone and end
    // without an error line.
    loop.RunFrames(5);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(InstantiateAndSkinTest, AComponentTemplateIsReturnedAsMadeWithoutSkinning) {
    const auto templ = Panel(true);
    // The type in angle brackets picks the component to return. This form skips the skinning, so
    // the copy is active at once and no load is asked for.
    HeldSkinable* made =
        CoreExtensionMethods::InstantiateAndSkin<HeldSkinable>(caller, templ, &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetObject().ActiveSelf());
    EXPECT_TRUE(made->loads.empty());
    // The panel has no tween animation, and a missing component gives null.
    EXPECT_EQ(
        CoreExtensionMethods::InstantiateAndSkin<tween::TweenAnimation>(caller, templ, &parent),
        nullptr);
}

TEST_F(InstantiateAndSkinTest, WithoutARootObjectTheCallerHostsTheWait) {
    CoreExtensionMethods::SetServices({});
    const auto templ = Panel(true);
    engine::Object* copy = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    for (auto* skinable : Skinables(*copy)) {
        skinable->Finish();
    }
    loop.RunFrames(4);
    EXPECT_TRUE(copy->ActiveSelf());

    // The same steps as in the test with a root object, but here the wait runs on the caller and
    // ends with it, so the copy stays hidden although both skins finish.
    engine::Object* second = CoreExtensionMethods::InstantiateAndSkin(caller, templ, &parent);
    engine::Object::Destroy(callerObject);
    loop.RunFrames(1);
    for (auto* skinable : Skinables(*second)) {
        skinable->Finish();
    }
    loop.RunFrames(4);
    EXPECT_FALSE(second->ActiveSelf()) << "its host went away";
}

}  // namespace
