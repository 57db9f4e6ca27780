/*
 * Checks how the localization manager picks a locale, turns slugs into texts and passes on a
 * language change. The shared fixture holds a log capture, a device override, a loop on a manual
 * clock and an app that loads and unloads the manager. Tests that need other inputs set them on
 * the app first, then call Load and read from the manager it returns. Locale choice and
 * placeholder spellings run as tables of cases, while the language change tests go through the
 * manager's static functions and turn the loop by frames so that tasks can finish.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "L10nFixture.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"
#include "support/CasePrinter.h"

namespace {

using core::l10n::LocalizationManager;
using core::l10n::LocalizationServices;
using core::l10n::TextReplacement;
using coretest::LogCapture;
using coretest::LogLevel;
using l10ntest::L10nApp;
using platform::device::CultureInfo;
namespace engine = platform::engine;

// INI text whose section and key join into slugs, so the first entry is lobby.chips. The entry all
// spells the placeholder n in five ways, the first with the invisible character U+200C between an
// outer and an inner pair of braces. The expected texts of the placeholder cases depend on these
// lines.
constexpr const char* kMapping =
    "[lobby]\n"
    "chips = You have {amount} chips\n"
    "shout = {{ AMOUNT }} chips!\n"
    "all = {\xE2\x80\x8C{n}\xE2\x80\x8C} {{ n }} {{n}} { n } {n}\n"
    "two = {a} and {b}\n"
    "plain = Just text\n";

// Members are built from the top down and destroyed from the bottom up. The loop takes the clock
// and the app takes the loop, so this order must stay for the app to go before what it runs on.
class LocalizationManagerTest : public ::testing::Test {
protected:
    // Tests of the shipped mapping reset this value again before they call Load.
    LocalizationManagerTest() { app.textMapping = kMapping; }

    LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    L10nApp app{loop};
};

// --- Which language

struct LocaleCase {
    const char* name;
    // No value and an empty string are different inputs: with de_DE supported and set on the
    // device, the empty string ends at de_DE and no value ends at en_GB.
    std::optional<std::string> userLocale;
    std::string deviceLocale;
    std::optional<std::vector<std::string>> supported;
    // Must have the form xx_YY, because the test cuts it at fixed positions to get the short
    // locale and the culture name.
    std::string expected;
};

using testsupport::PrintTo;

class LocaleLongTest : public LocalizationManagerTest,
                       public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleLongTest, PicksASupportedLocaleOrFallsBack) {
    const LocaleCase& c = GetParam();
    app.userLocale = c.userLocale;
    app.supported = c.supported;
    device.SetLocale(c.deviceLocale);
    LocalizationManager& manager = app.Load();

    EXPECT_EQ(manager.LocaleLong(), c.expected);
    EXPECT_EQ(manager.Locale(), c.expected.substr(0, 2));
    // From de_DE this builds de-DE: the first two characters, a hyphen, then what follows the
    // underscore.
    EXPECT_EQ(manager.CultureInfo()->Name(), c.expected.substr(0, 2) + "-" + c.expected.substr(3));
}

// The device locale is used when the user's is empty, not when it is unsupported: fr_FR on a de_DE
// device ends at en_GB although de_DE is in the list. The match is letter for letter, so de_de
// fails against de_DE, and without a list even de_DE falls back.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleLongTest,
                         ::testing::Values(LocaleCase{"user_supported", "de_DE", "en_GB",
                                                      std::vector<std::string>{"de_DE"}, "de_DE"},
                                           LocaleCase{"user_unsupported", "fr_FR", "de_DE",
                                                      std::vector<std::string>{"de_DE"}, "en_GB"},
                                           LocaleCase{"user_empty_takes_device", "", "de_DE",
                                                      std::vector<std::string>{"de_DE"}, "de_DE"},
                                           LocaleCase{"user_empty_device_unsupported", "", "fr_FR",
                                                      std::vector<std::string>{"de_DE"}, "en_GB"},
                                           LocaleCase{"user_never_set", std::nullopt, "de_DE",
                                                      std::vector<std::string>{"de_DE"}, "en_GB"},
                                           LocaleCase{"no_supported_list", "de_DE", "de_DE",
                                                      std::nullopt, "en_GB"},
                                           LocaleCase{"exact_text_only", "de_de", "en_GB",
                                                      std::vector<std::string>{"de_DE"}, "en_GB"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LocaleFormsTest, ConvertsBetweenTheForms) {
    // Empty input gives the default language, and a text of one character comes back as it is.
    // Letter case decides the rest: pt_br keeps its region as pt-br, while pt_BR is cut to pt.
    const std::vector<std::pair<std::string, std::string>> iso2{
        {"", "en"}, {"en_GB", "en"}, {"pt_br", "pt-br"}, {"pt_BR", "pt"}, {"x", "x"}};
    for (const auto& [in, out] : iso2) {
        EXPECT_EQ(LocalizationManager::ConvertToIso2(in), out) << in;
    }
    // A bare language gets a region: de and fr repeat their own letters, en takes GB. With a
    // region present, as in pt-br, only the separator and the case change.
    const std::vector<std::pair<std::string, std::string>> iso4{
        {"", "en_GB"}, {"en", "en_GB"}, {"pt-br", "pt_BR"}, {"de", "de_DE"}, {"fr", "fr_FR"}};
    for (const auto& [in, out] : iso4) {
        EXPECT_EQ(LocalizationManager::ConvertToIso4(in), out) << in;
    }
    EXPECT_EQ(LocalizationManager::LocaleLongToCulturalInfo("de_DE")->Name(), "de-DE");
    EXPECT_EQ(LocalizationManager::CulturalInfoToLocaleLong(*CultureInfo::Get("pt-BR")), "pt_BR");
}

// --- Texts

TEST_F(LocalizationManagerTest, MissingSlugShowsMarkedAndLogsAnError) {
    LocalizationManager& manager = app.Load();
    // Takes out what Load logged, so that the exact list below holds just the errors of the
    // lookups.
    log.Take();

    EXPECT_EQ(manager.GetTranslatedText("lobby.nothing"), "###lobby.nothing###");
    EXPECT_EQ(manager.GetTranslatedText("lobby.nothing", TextReplacement("a", "b")),
              "###lobby.nothing###");
    // An empty slug is not treated as missing: it gives an empty text without the marks and logs
    // nothing, so two errors are expected after three lookups.
    EXPECT_EQ(manager.GetTranslatedText(""), "");
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Textmapping not found: 'lobby.nothing'",
                                        "Textmapping not found: 'lobby.nothing'"}));
}

TEST_F(LocalizationManagerTest, BuiltInCopyIsReadAtTheFirstResolution) {
    LocalizationManager& manager = app.Load();
    // Has to run before any lookup. KeyExists does not read the built-in copy itself, so it
    // answers false until GetTranslatedText has resolved a slug.
    EXPECT_FALSE(manager.KeyExists("lobby.plain"));
    EXPECT_EQ(manager.GetTranslatedText("lobby.plain"), "Just text");
    EXPECT_TRUE(manager.KeyExists("lobby.plain"));
    EXPECT_FALSE(manager.KeyExists("lobby.nothing"));
    EXPECT_EQ(manager.GetLocalizedText("Just text"), "Just text");
}

TEST_F(LocalizationManagerTest, TheShippedMappingHoldsTheUnitWords) {
    app.textMapping.reset();
    LocalizationManager& manager = app.Load();
    EXPECT_EQ(manager.GetTranslatedText("numbers.M"), "MIO");
    EXPECT_EQ(manager.GetTranslatedText("div.hoursshort"), "h");
    // An empty value removes the placeholder but not the blanks on either side of it, hence the
    // two spaces before "account".
    EXPECT_EQ(
        manager.GetTranslatedText("login.con_fb_error_linked_desc", TextReplacement("casino", "")),
        "This account is already linked to another  account.");
}

// The app's name is asked for by edition key (the bundle id with "_", or the main skin's
// market): with the static host down the built-in copy must still name it.
TEST_F(LocalizationManagerTest, TheShippedMappingNamesTheAppOfEachEditionKey) {
    app.textMapping.reset();
    LocalizationManager& manager = app.Load();
    const std::vector<std::pair<std::string, std::string>> names = {
        {"appnames.com_example_vantaro", "Vantaro Casino"},
        {"appnames.us_gelv_vantaro", "Vantaro Casino"},
        {"appnames.pl_gelv_vantaro", "Vantaro Casino"},
        {"appnames.com_example_tavrin", "Tavrin Slots"},
        {"appnames.com_example_kalvo", "Kalvo Casino"},
    };
    log.Take();
    for (const auto& [slug, name] : names) {
        EXPECT_EQ(manager.GetTranslatedText(slug), name) << slug;
    }
    // The right names alone are not enough: a lookup that logged an error on the way fails here.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

struct PlaceholderCase {
    const char* name;
    std::string slug;
    TextReplacement replacements;
    std::string expected;
};

class PlaceholderTest : public LocalizationManagerTest,
                        public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderTest, ReplacesEverySpelling) {
    LocalizationManager& manager = app.Load();
    EXPECT_EQ(manager.GetTranslatedText(GetParam().slug, GetParam().replacements),
              GetParam().expected);
}

// Keeps the order of the list, which the cases below rely on. A name listed twice would stay in
// its first place with its last value.
TextReplacement Pairs(std::vector<std::pair<std::string, std::string>> pairs) {
    TextReplacement replacement;
    for (auto& [name, value] : pairs) {
        replacement.AddOrReplace(name, value);
    }
    return replacement;
}

// Names are applied one after another over the whole text, so a later name also hits a placeholder
// that an earlier value brought in. With a as {b} and then b as B, "{a} and {b}" becomes "{b} and
// {b}" and then "B and B". Letter case is ignored both in the text and in the given name, and a
// name the text lacks leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderTest,
    ::testing::Values(PlaceholderCase{"single_braces", "lobby.chips",
                                      TextReplacement("amount", "5"), "You have 5 chips"},
                      PlaceholderCase{"double_braces_blanks_capitals", "lobby.shout",
                                      TextReplacement("amount", "5"), "5 chips!"},
                      PlaceholderCase{"name_case_ignored", "lobby.chips",
                                      TextReplacement("AMOUNT", "7"), "You have 7 chips"},
                      PlaceholderCase{"all_five_spellings", "lobby.all", TextReplacement("n", "X"),
                                      "X X X X X"},
                      PlaceholderCase{"values_not_searched_for_earlier_names", "lobby.two",
                                      Pairs({{"a", "{b}"}, {"b", "B"}}), "B and B"},
                      PlaceholderCase{"earlier_values_stay_for_later_names", "lobby.two",
                                      Pairs({{"b", "{a}"}, {"a", "A"}}), "A and A"},
                      PlaceholderCase{"unknown_name_changes_nothing", "lobby.chips",
                                      TextReplacement("x", "1"), "You have {amount} chips"},
                      PlaceholderCase{"replaced_value_keeps_place", "lobby.two",
                                      [] {
                                          auto r = Pairs({{"a", "1"}, {"b", "2"}});
                                          r.AddOrReplace("a", "3");
                                          return r;
                                      }(),
                                      "3 and 2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextReplacementTest, KeepsFirstAddedOrder) {
    TextReplacement replacement("b", "1");
    replacement.AddOrReplace("a", "2");
    // Overwrites the value of b in its first place instead of moving it to the end, so the order
    // in which names are applied does not shift.
    replacement.AddOrReplace("b", "3");
    EXPECT_EQ(replacement.ReplacementKeys(),
              (std::vector<TextReplacement::Pair>{{"b", "3"}, {"a", "2"}}));
    EXPECT_TRUE(TextReplacement().ReplacementKeys().empty());
}

TEST_F(LocalizationManagerTest, TranslationResolvesAtEveryReadAndEmptiesWithItsManager) {
    LocalizationManager& manager = app.Load();
    core::l10n::Translation translation = manager.GetTranslation("lobby.plain");
    EXPECT_EQ(translation.Localization(), &manager);
    EXPECT_EQ(translation.Text(), "Just text");

    // The same object is changed and read again: Text looks the slug up at each call, so new slugs
    // and replacements show without a new Translation.
    translation.SetSlug("lobby.chips");
    translation.SetReplacements(TextReplacement("amount", "9"));
    EXPECT_EQ(translation.Text(), "You have 9 chips");

    // The manager is gone after this, so the reference above must not be used any more. The
    // translation outlives it and answers with null and an empty text.
    app.Unload();
    EXPECT_EQ(translation.Localization(), nullptr);
    EXPECT_EQ(translation.Text(), "");
}

// --- Following the user and changing the language (no downloads here: the user's locale
// matches the locale already requested)

TEST_F(LocalizationManagerTest, ChangeLanguageSendsTheRequestAndLogsItsFailure) {
    std::vector<std::string> sent;
    bool fail = false;
    // Works on a copy of the current services and swaps one entry, so the others stay as they
    // were.
    LocalizationServices services = LocalizationManager::Services();
    services.setLocale = [&](const std::string& locale) -> engine::Task<void> {
        // Recorded before the throw, so the refused it_IT is still listed among the sent locales.
        sent.push_back(locale);
        if (fail) {
            throw std::runtime_error("request failed");
        }
        co_return;
    };
    LocalizationManager::SetServices(services);
    app.Load();
    log.Take();

    LocalizationManager::ChangeLanguage(*CultureInfo::Get("de-DE"));
    auto ok = LocalizationManager::ChangeLanguageAsync("fr_FR");
    // Set after the first two calls, which still succeed because the service runs as soon as it is
    // called. If the start waited for the frames below, de_DE and fr_FR would fail as well.
    fail = true;
    auto failed = LocalizationManager::ChangeLanguageAsync("it_IT");
    // Rejected before the request: deu is not in the sent list and adds no line to the error log.
    auto malformed = LocalizationManager::ChangeLanguageAsync("deu");
    loop.RunFrames(2);

    EXPECT_EQ(sent, (std::vector<std::string>{"de_DE", "fr_FR", "it_IT"}));
    EXPECT_TRUE(ok.IsCompleted() && !ok.IsFaulted());
    // A refused request is caught and logged inside, so the caller sees a task that completed
    // normally. Only the malformed locale comes back as a fault.
    EXPECT_TRUE(failed.IsCompleted() && !failed.IsFaulted());
    ASSERT_TRUE(malformed.IsFaulted());
    try {
        // Rethrows the exception stored in the task; the next line fails the test if it returns
        // instead.
        malformed.Result();
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The locale (deu) was not formatted correctly!");
    }
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Couldn't change language to: it_IT"}));
}

TEST_F(LocalizationManagerTest, ChangeLanguageWithoutARequestServiceFails) {
    app.Load();
    log.Take();
    // Without a request service the change ends like a refused one, with the task completed and
    // the same error logged.
    auto change = LocalizationManager::ChangeLanguageAsync("de_DE");
    loop.RunFrames(1);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Couldn't change language to: de_DE"}));
}

TEST_F(LocalizationManagerTest, StopsFollowingTheUserWhenDestroyed) {
    app.Load();
    EXPECT_EQ(app.userUpdated.Count(), 1u);
    app.Unload();
    // A handler left behind would be called on a destroyed manager at the next user update.
    EXPECT_EQ(app.userUpdated.Count(), 0u);
    EXPECT_EQ(LocalizationManager::Running(), nullptr);
}

}  // namespace
