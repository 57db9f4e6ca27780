/*
 * Checks what the logger does with prints, warnings, errors, traces and breadcrumbs, and which
 * text they carry. The logger is static, so its tags, settings and hooks are shared state: the
 * fixture sets them before each test, and its hooks record what they receive in vectors. A test
 * then changes tags or settings, calls the logger and compares the captured lines and recorded
 * vectors with what it expects. The matrix runs the same calls against a table of settings, while
 * single tests cover prefixes, hooks, rich text and colours. The last two tests use the settings
 * and tag types without the fixture.
 */
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FoundationFixture.h"
#include "foundation/Log.h"
#include "platform/engine/Random.h"

namespace foundationtest {
namespace {

using foundation::BreadcrumbMetadata;
using foundation::Log;
using foundation::LogSettings;
using foundation::LogTag;
using Mode = LogSettings::LogMode;

// Where a print ended up.
enum class Outcome { Dropped, Logged, Breadcrumb };

// The result becomes part of a generated test name, where gtest accepts only letters, digits and
// underscores. A new mode therefore needs its own case here, since "?" is not valid in such a
// name.
const char* Name(Mode mode) {
    switch (mode) {
        case Mode::PrintsWarningsErrors:
            return "PrintsWarningsErrors";
        case Mode::WarningsErrors:
            return "WarningsErrors";
        case Mode::Errors:
            return "Errors";
    }
    return "?";
}

// Channel assets "mapi" (enabled in the settings) and "kpi" (not enabled).
class LogTest : public ::testing::Test {
protected:
    LogCapture log;
    std::vector<std::string> breadcrumbs;
    std::vector<std::pair<std::string, std::string>> crashlytics;
    std::vector<std::pair<std::string, std::string>> bugsnag;

    void SetUp() override {
        Log::SetLogTags({LogTag{.name = "mapi"}, LogTag{.name = "kpi"}});
        Use({});
        // The hooks are static but capture this fixture, so they must not be called after it is
        // destroyed.
        Log::BreadcrumbTraceImpl = [this](const std::string& type, const auto&) {
            breadcrumbs.push_back(type);
        };
        Log::CrashlyticsTraceImpl = [this](const std::string& t, const std::string& d) {
            crashlytics.emplace_back(t, d);
        };
        Log::BugsnagTraceImpl = [this](const std::string& t, const std::string& d) {
            bugsnag.emplace_back(t, d);
        };
    }

    // An empty tag list is filled with "mapi", so a test that sets other options keeps that
    // channel enabled without naming it. A test cannot get a list with no enabled channel through
    // this helper.
    void Use(LogSettings settings) {
        if (settings.tags.empty()) {
            settings.tags = {"mapi"};
        }
        Log::SetLogSettings(std::move(settings));
    }

    // Prints one message and reports where it went, checking on the way that the text is exact and
    // that it did not go to both places. Both records are emptied on each call, so a later call
    // sees only its own output.
    Outcome PrintOutcome(std::string_view tag, std::string_view expectedText) {
        Log::Print("hello", tag);
        auto lines = log.Take();
        auto crumbs = std::exchange(breadcrumbs, {});
        if (!lines.empty()) {
            EXPECT_EQ(lines, (std::vector<LogLine>{{LogLevel::Log, std::string(expectedText)}}));
            EXPECT_TRUE(crumbs.empty());
            return Outcome::Logged;
        }
        if (!crumbs.empty()) {
            EXPECT_EQ(crumbs, std::vector<std::string>{std::string(expectedText)});
            return Outcome::Breadcrumb;
        }
        return Outcome::Dropped;
    }
};

// One row per combination of mode, forceShowAll and printsToBreadcrumbs: where a print goes
// when its channel displays, where it goes when it does not, and whether warnings are written.
struct FilterRow {
    Mode mode;
    bool forced;
    bool crumbs;
    Outcome shown;
    Outcome hidden;
    bool warnings;
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FilterRow. Without it a failing row would be shown as raw bytes.
void PrintTo(const FilterRow& r, std::ostream* out) {
    *out << Name(r.mode) << (r.forced ? " forced" : "") << (r.crumbs ? " to breadcrumbs" : "");
}

constexpr auto L = Outcome::Logged;
constexpr auto B = Outcome::Breadcrumb;
constexpr auto D = Outcome::Dropped;

// Forcing wins over everything else: each forced row logs shown and hidden prints alike and writes
// warnings, even with breadcrumbs on. Without forcing, the breadcrumb option sends shown prints to
// breadcrumbs in each mode, and hidden ones are dropped. The mode alone decides only the two
// remaining columns: shown prints without breadcrumbs, and warnings.
const FilterRow kFilterRows[] = {
    {Mode::PrintsWarningsErrors, false, false, L, D, true},
    {Mode::PrintsWarningsErrors, false, true, B, D, true},
    {Mode::PrintsWarningsErrors, true, false, L, L, true},
    {Mode::PrintsWarningsErrors, true, true, L, L, true},
    {Mode::WarningsErrors, false, false, D, D, true},
    {Mode::WarningsErrors, false, true, B, D, true},
    {Mode::WarningsErrors, true, false, L, L, true},
    {Mode::WarningsErrors, true, true, L, L, true},
    {Mode::Errors, false, false, D, D, false},
    {Mode::Errors, false, true, B, D, false},
    {Mode::Errors, true, false, L, L, true},
    {Mode::Errors, true, true, L, L, true},
};

class LogFilterMatrix : public LogTest, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(LogFilterMatrix, PrintsWarningsAndErrorsFollowTheSettings) {
    const FilterRow& row = GetParam();
    // Each row runs with both values, as untagged prints depend on this option and tagged ones
    // with a channel asset must not.
    for (bool showUntagged : {true, false}) {
        SCOPED_TRACE(showUntagged ? "untagged lines shown" : "untagged lines hidden");
        Use(LogSettings{.logTypeMode = row.mode,
                        .showUntaggedLogs = showUntagged,
                        .forceShowAll = row.forced,
                        .printsToBreadcrumbs = row.crumbs});
        // Untagged prints follow the same column as an enabled channel when they are shown, and
        // that of a disabled one otherwise. In the first row that gives Logged for true and
        // Dropped for false; in a forced row both are Logged.
        const Outcome untagged = showUntagged ? row.shown : row.hidden;

        EXPECT_EQ(PrintOutcome("mapi", "[mapi] hello"), row.shown) << "enabled channel";
        EXPECT_EQ(PrintOutcome("kpi", "[kpi] hello"), row.hidden) << "channel not enabled";
        EXPECT_EQ(PrintOutcome("nochannel", "hello"), untagged) << "tag without channel asset";
        EXPECT_EQ(PrintOutcome("", "hello"), untagged) << "no tag";

        // Warnings ignore the channel and never go to breadcrumbs.
        Log::Warning("careful", "kpi");
        Log::Warning("careful");
        const auto warnings = log.Take();
        if (row.warnings) {
            EXPECT_EQ(warnings, (std::vector<LogLine>{{LogLevel::Warning, "[kpi] careful"},
                                                      {LogLevel::Warning, "careful"}}));
        } else {
            EXPECT_TRUE(warnings.empty());
        }

        // Errors are never filtered.
        Log::Error("boom", "kpi");
        EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Error, "[kpi] boom"}}));
        // PrintOutcome has already emptied the vector, so an entry here could only come from the
        // warnings or the error above.
        EXPECT_TRUE(breadcrumbs.empty());
    }
}

// Suite names must be unique, which holds because no two rows share mode, forced and crumbs. The
// fourth row, for example, becomes "PrintsWarningsErrors_Forced_ToBreadcrumbs".
INSTANTIATE_TEST_SUITE_P(Log, LogFilterMatrix, ::testing::ValuesIn(kFilterRows),
                         [](const auto& param) {
                             const FilterRow& r = param.param;
                             return std::string(Name(r.mode)) + (r.forced ? "_Forced" : "") +
                                    (r.crumbs ? "_ToBreadcrumbs" : "");
                         });

TEST_F(LogTest, ChannelNamesMatchIgnoringCase) {
    Log::SetLogTags({LogTag{.name = "mapi", .prefix = "API"}});
    // Untagged lines are hidden so that a failed name match shows up: a print whose tag found no
    // channel would be dropped instead of appearing without its prefix.
    Use(LogSettings{.tags = {"MaPi"}, .showUntaggedLogs = false});
    Log::Print("a", "MAPI");
    Log::Print("b", "mapi");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Log, "[API] a"}, {LogLevel::Log, "[API] b"}}));
    EXPECT_TRUE(Log::LogSettings().HasTag("MAPI"));
}

// "mapi" and "MAPI" are the same name when case is ignored, so the order of the list decides which
// prefix is used.
TEST_F(LogTest, FirstChannelAssetOfANameIsUsed) {
    Log::SetLogTags(
        {LogTag{.name = "mapi", .prefix = "first"}, LogTag{.name = "MAPI", .prefix = "second"}});
    EXPECT_EQ(Log::FormatMessage("m", "mapi"), "[first] m");
}

// Hiding the prefix removes only the prefix; the blank that separates it from the message remains.
TEST_F(LogTest, ChannelWithoutPrefixStartsWithOneBlank) {
    Log::SetLogTags({LogTag{.name = "mapi", .showPrefix = false}});
    Log::Print("hello", "mapi");
    EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Log, " hello"}}));
}

// The hook takes a type and a description, and an error supplies its message for both. The channel
// prefix appears only in the written line.
TEST_F(LogTest, ErrorHookGetsTheUnprefixedMessageTwice) {
    Log::Error("Cache entry not found: x", "mapi");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Error, "[mapi] Cache entry not found: x"}}));
    EXPECT_EQ(crashlytics, (std::vector<std::pair<std::string, std::string>>{
                               {"Cache entry not found: x", "Cache entry not found: x"}}));
}

// The Bugsnag hook runs for each of the four calls, but a line is written only for the three with
// a tag. Equal type and description are written once, and a tag without a channel asset gives a
// line without prefix. The lines have error level, yet the Crashlytics hook is not called.
TEST_F(LogTest, TraceWritesALineOnlyWithATag) {
    Log::Trace("Type", "Description");
    EXPECT_TRUE(log.Take().empty());
    Log::Trace("Type", "Description", "mapi");
    Log::Trace("Same", "Same", "mapi");
    Log::Trace("Type", "Description", "nochannel");
    EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Error, "[mapi] Type - Description"},
                                                {LogLevel::Error, "[mapi] Same"},
                                                {LogLevel::Error, "Type - Description"}}));
    EXPECT_EQ(bugsnag.size(), 4u);
    EXPECT_EQ(bugsnag.front(), (std::pair<std::string, std::string>{"Type", "Description"}));
    EXPECT_TRUE(crashlytics.empty());
}

TEST_F(LogTest, TraceCrashlyticsAndBreadcrumbOnlyReachTheirHooks) {
    std::optional<BreadcrumbMetadata> metadata;
    // This replaces the hook from SetUp in order to keep the metadata too. It captures a local by
    // reference, so it must not run after this test body ends. The optional stays empty, and the
    // last comparison fails, if the hook is never called.
    Log::BreadcrumbTraceImpl = [&](const std::string& type, const auto& data) {
        breadcrumbs.push_back(type);
        metadata = data;
    };
    Log::TraceCrashlytics("T", "D");
    Log::Breadcrumb("Scene open", BreadcrumbMetadata{{"address", "lobby/scenes/Lobby"}});
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(crashlytics, (std::vector<std::pair<std::string, std::string>>{{"T", "D"}}));
    EXPECT_EQ(breadcrumbs, std::vector<std::string>{"Scene open"});
    EXPECT_EQ(metadata, (BreadcrumbMetadata{{"address", "lobby/scenes/Lobby"}}));
}

TEST_F(LogTest, UnsetHooksAreSkipped) {
    ResetLogger();
    Log::Error("boom");
    Log::Trace("T", "D");
    Log::Breadcrumb("crumb");
    // The untagged trace and the breadcrumb write no line, so the error's is the only one.
    EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Error, "boom"}}));
}

// The log line leaves out the channel prefix, while the breadcrumb text has it in front of the
// highlight. The channel filter still applies: the message for "kpi" adds no breadcrumb, so the
// count stays at one.
TEST_F(LogTest, UnicornIsHighlightedWithoutPrefixOnTheLog) {
    Log::Unicorn("odd state", "mapi");
    EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Log, "[UNICORN] odd state"}}));
    Use(LogSettings{.printsToBreadcrumbs = true});
    Log::Unicorn("odd state", "mapi");
    EXPECT_EQ(breadcrumbs, std::vector<std::string>{"[mapi] [UNICORN] odd state"});
    Log::Unicorn("hidden", "kpi");
    EXPECT_EQ(breadcrumbs.size(), 1u);
}

TEST_F(LogTest, PrintJsonWritesIndentedJsonThroughTheFilters) {
    // ordered_json keeps insertion order, which is why "b" is expected before "a".
    Log::PrintJson(nlohmann::ordered_json{{"b", 1}, {"a", true}}, "mapi");
    Log::PrintJson(nlohmann::ordered_json{{"a", 1}}, "kpi");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Log, "[mapi] {\n  \"b\": 1,\n  \"a\": true\n}"}}));
}

TEST_F(LogTest, RichTextFormForTheDevelopmentConsole) {
    Log::SetLogTags({LogTag{.name = "mapi",
                            .allBold = true,
                            .prefix = "API",
                            .prefixColor = {1, 0, 0.5f, 0.5f},
                            .prefixBold = true},
                     LogTag{.name = "kpi", .prefixBold = false}});
    Log::SetIsBuild(false);
    EXPECT_TRUE(platform::engine::PlatformLog::StackTraceEnabled(LogLevel::Log));
    // Colour parts are scaled to 0-255 and rounded: 1 gives FF, 0 gives 00 and 0.5 gives 127.5,
    // written as 80. The outer bold pair comes from allBold, the inner one from prefixBold.
    EXPECT_EQ(Log::FormatMessage("m", "mapi"), "<b><b><color=#FF008080>[API]</color></b> m</b>");
    EXPECT_EQ(Log::FormatMessage("m", "kpi"), "<color=#000000FF>[kpi]</color> m");
    Log::Unicorn("u");
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<b>" + Log::UnicornPrefix() + " u</b>");
    Log::SetIsBuild(true);
    EXPECT_FALSE(platform::engine::PlatformLog::StackTraceEnabled(LogLevel::Log));
}

// Collects the single character inside each colour tag; joined in order they must spell the plain
// prefix. The pattern accepts only six hex digits and one character per tag.
TEST_F(LogTest, UnicornPrefixColoursEachOfItsNineCharacters) {
    const std::regex piece("<color=#[0-9A-F]{6}>(.)</color>");
    std::string letters;
    const std::string prefix = Log::UnicornPrefix();
    for (auto it = std::sregex_iterator(prefix.begin(), prefix.end(), piece);
         it != std::sregex_iterator(); ++it) {
        letters += (*it)[1].str();
    }
    EXPECT_EQ(letters, "[UNICORN]");
}

// The random value is read as a fraction of the 64-bit range and used as the hue. 0 gives hue 0,
// red; 2^63 is half the range, so the hue is 180 degrees, cyan.
TEST_F(LogTest, RandomColourHasAFullySaturatedHue) {
    struct Case {
        std::uint64_t next;
        const char* expected;
    };
    for (const Case& c : {Case{0, "<color=#FF0000>x</color>"},
                          Case{std::uint64_t{1} << 63, "<color=#00FFFF>x</color>"}}) {
        platform::engine::Random::SetSource([&] { return c.next; });
        EXPECT_EQ(Log::RndCol("x"), c.expected);
    }
    // The source holds a reference to the loop variable, so it must be taken out before another
    // test draws a number.
    platform::engine::Random::SetSource({});
}

// Indexes start at 0, so 3 is the last of four entries and 4 is out of range. Removal compares
// names without regard to case: "gone" has no channel and goes, while "KPI" matches "kpi" and
// keeps its own spelling and place.
TEST(LogSettingsTest, EditingOperations) {
    LogSettings settings{.tags = {"mapi", "gone", "KPI", "old"}};
    settings.Rename(3, "startup");
    EXPECT_EQ(settings.GetAtIndex(3), "startup");
    EXPECT_THROW(settings.GetAtIndex(4), std::out_of_range);
    settings.RemoveNonExistingTags(
        {LogTag{.name = "Mapi"}, LogTag{.name = "kpi"}, LogTag{.name = "startup"}});
    EXPECT_EQ(settings.GetTags(), (std::vector<std::string>{"mapi", "KPI", "startup"}));
    EXPECT_EQ(settings.Count(), 3u);
}

TEST(LogTagTest, PrefixFallsBackToTheChannelName) {
    EXPECT_EQ(LogTag{.name = "lobby"}.GetPrefixString(false), "[lobby]");
    EXPECT_EQ((LogTag{.name = "lobby", .prefix = "LB"}).GetPrefixString(false), "[LB]");
    EXPECT_EQ((LogTag{.name = "lobby", .showPrefix = false}).GetPrefixString(true), "");
}

}  // namespace
}  // namespace foundationtest
