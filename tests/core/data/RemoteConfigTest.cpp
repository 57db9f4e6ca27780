/*
 * Checks how settings read from a JSON tree turn into values, defaults and log warnings, and how a
 * table of update texts is listed by language. The table-driven tests hand Check a config and a
 * list of rows; a row runs one read, turns its result into text and names the exact warnings it
 * may log. The website address used for links is static state of RemoteConfig, so the fixture sets
 * it before a test and clears it afterwards. Together the expectations fix which gaps in the tree
 * stay silent and which are reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreTestSupport.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UpdateTexts.h"

namespace {

using core::data::RemoteConfig;
using core::data::UpdateTexts;
using coretest::LogCapture;
using coretest::LogLevel;
using foundation::json::Value;

// The value types are mixed because rows depend on it: a number and a flag sent as text ("7",
// "true"), a fraction 60.0 read as a whole number, a null, and a plain value where a path expects
// a node. Two tests load this tree, so an edit here can shift the expected results of both.
constexpr const char* kSettings = R"({
    "features": {
        "clubs": {"deactivated": true, "min-version": "2.3", "priority": 4},
        "notifications": {"cooldown-minutes": 15},
        "magic-wheel": {"video_double_disabled": true},
        "shop": {"allow-coupon-redeem": "true"}
    },
    "lobby": {"layout": "grid", "categoryBlacklist": ["slots", "new"]},
    "cluster_sorting": {"top": 3},
    "block-bet-layer": {"publisher-a": true},
    "languages": ["de_DE", "en_GB"],
    "consentEnabled": true,
    "interstitials": {"max-interstitials-per-day": "7", "interstitials-cooldown": 60.0},
    "user-delete-time": 3600,
    "feedback": {"show-first-after-appstarts": 3, "show-after-each-appstarts": -1},
    "external-sidebar-links": {"tos": "terms", "imprint": "imprint.html"},
    "clubs_help_video_ids": {"de": "abc", "en": 12345, "nested": {"x": 1}, "list": [1]},
    "scalar": 5,
    "nothing": null
})";

// Check compares the message as a whole, so this wording must match what the config logs, letter
// for letter.
std::string Warning(const std::string& path) {
    return "Error while getting remote setting: " + path;
}

// One row of a table. Results are compared as text, which lets reads of flags, numbers, lists and
// strings share one function type.
struct Read {
    std::string name;
    std::function<std::string(const RemoteConfig&)> read;
    std::string expected;
    // The full list in the order logged. An empty list demands silence, because Check also counts
    // the captured lines.
    std::vector<std::string> warnings;
};

// Without this overload a bool would promote to int and read "1" instead of "true".
std::string Text(bool value) {
    return value ? "true" : "false";
}
// A wider integer, such as the result of size(), would be ambiguous between this overload and the
// bool one; that is why the rows cast to int first.
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const std::vector<std::string>& list) {
    std::string text = "[";
    for (const auto& item : list) {
        // The opening bracket alone has length 1, so the first item gets no comma: "slots" and
        // "new" grow the text from "[" to "[slots" to "[slots,new". An empty list ends as "[]".
        text += (text.size() > 1 ? "," : "") + item;
    }
    return text + "]";
}

void Check(const RemoteConfig& config, const std::vector<Read>& reads) {
    for (const auto& r : reads) {
        // The assertions sit on the same source lines for all rows, so this trace is what tells
        // which row failed.
        SCOPED_TRACE(r.name);
        // A new capture for each row, made before the read, keeps the messages of one row out of
        // the count of the next.
        LogCapture log;
        EXPECT_EQ(r.read(config), r.expected);
        EXPECT_EQ(log.Texts(LogLevel::Warning), r.warnings);
        // This count is not filtered by level, so a read that logs something besides its expected
        // warnings fails too.
        EXPECT_EQ(log.lines.size(), r.warnings.size());
    }
}

// gtest builds a new fixture object for each test, so config starts without a tree and without a
// revision.
class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        // The link accessors append a slash and the configured page to this address, or just the
        // slash when no page is set.
        RemoteConfig::SetWebsiteUrlSource([] { return std::string("https://www.one.invalid"); });
    }
    // The source is static and outlives this object, so an empty function replaces it and later
    // tests do not inherit the address.
    ~RemoteConfigTest() override { RemoteConfig::SetWebsiteUrlSource({}); }

    RemoteConfig config;
};

// The rows fix the path rule: a read is silent when its last key or the node directly above it is
// absent, and warns when a node higher up is absent or when a step lands on something that is not
// a node. In these cases the caller's default comes back.
TEST_F(RemoteConfigTest, TypedReadsWalkThePathAndFallBackToTheirDefaults) {
    config.SetRemoteConfig(42, Value::Parse(kSettings));
    EXPECT_EQ(config.ConfigRevision(), 42);
    Check(
        config,
        {
            {"a value two levels down",
             [](const RemoteConfig& c) {
                 return Text(c.GetRemoteSetting<bool>(false, "features", "clubs", "deactivated"));
             },
             "true",
             {}},
            {"a text",
             [](const RemoteConfig& c) {
                 return c.GetRemoteSetting<std::string>("", "features", "clubs", "min-version");
             },
             "2.3",
             {}},
            {"a one-key path",
             [](const RemoteConfig& c) { return Text(c.GetRemoteSetting<int>(0, "scalar")); },
             "5",
             {}},
            {"a numeric text read as a number",
             [](const RemoteConfig& c) { return Text(c.InterstitialsMaxPerDay()); },
             "7",
             {}},
            {"the feature's node missing",
             [](const RemoteConfig& c) {
                 // "features" exists and "piggybank" does not. The gap is directly above the last
                 // key, so it passes as a feature that is not configured and logs nothing.
                 return Text(
                     c.GetRemoteSetting<bool>(false, "features", "piggybank", "popupAutoStart"));
             },
             "false",
             {}},
            {"the last key missing",
             [](const RemoteConfig& c) {
                 // The default -1 differs from a zero-initialised int, so the result shows that
                 // the caller's default was really used.
                 return Text(
                     c.GetRemoteSetting<int>(-1, "features", "clubs", "slot-lobby-priority"));
             },
             "-1",
             {}},
            {"a branch missing higher up",
             [](const RemoteConfig& c) {
                 // "events" is absent at the first of four keys, well above the last one. The
                 // warning names the whole path, not the key where the walk stopped.
                 return Text(c.GetRemoteSetting<int>(-1, "events", "derby", "config", "priority"));
             },
             "-1",
             {Warning("events/derby/config/priority")}},
            {"a value where a node is needed",
             [](const RemoteConfig& c) {
                 // The walk finds 5 at "scalar" and cannot go deeper. Unlike an absent node, a
                 // present value of the wrong shape is reported even directly above the last key.
                 return Text(c.GetRemoteSetting<int>(-1, "scalar", "inner"));
             },
             "-1",
             {Warning("scalar/inner")}},
            {"a null where a node is needed",
             [](const RemoteConfig& c) {
                 // An explicit null counts as present but not as a node, so it warns just as the
                 // scalar does instead of passing as absent.
                 return Text(c.GetRemoteSetting<int>(-1, "nothing", "inner"));
             },
             "-1",
             {Warning("nothing/inner")}},
            {"a text read as a number",
             [](const RemoteConfig& c) {
                 // The path resolves to "grid", which is no number, so 9 comes back with the
                 // converter's own message in the warning. The text "7" in the row for
                 // InterstitialsMaxPerDay does convert.
                 return Text(c.GetRemoteSetting<int>(9, "lobby", "layout"));
             },
             "9",
             {"Remote setting lobby/layout has a value of another type (Cannot convert the JSON "
              "string to an "
              "integer); using the default"}},
            {"a branch read as a value",
             [](const RemoteConfig& c) {
                 // The default is true here, so a node wrongly converted to false would show.
                 return Text(c.GetRemoteSetting<bool>(true, "features", "clubs"));
             },
             "true",
             {"Remote setting features/clubs has a value of another type (The settings entry "
              "'clubs' is a node, "
              "not a value); using the default"}},
            {"a branch read untyped",
             [](const RemoteConfig& c) {
                 // Asking for the JSON type itself takes the node as it is, so the same path that
                 // warned as a bool is silent here. dump() writes it without spaces.
                 return c.GetRemoteSetting<nlohmann::ordered_json>({}, "features", "clubs").dump();
             },
             R"({"deactivated":true,"min-version":"2.3","priority":4})",
             {}},
            {"keys are exact",
             [](const RemoteConfig& c) {
                 // The tree holds "consentEnabled" as true, so a lookup that ignored case would
                 // return true and fail this row.
                 return Text(c.GetRemoteSetting<bool>(false, "ConsentEnabled"));
             },
             "false",
             {}},
        });
}

// With no tree at all, the root is the missing node. A single key lies directly below it, so that
// read is silent; with two or three keys the gap is above the last key's own parent, so the path
// is reported.
TEST_F(RemoteConfigTest, BeforeInitEveryReadGivesItsDefault) {
    EXPECT_EQ(config.RootNode(), nullptr);
    EXPECT_EQ(config.ConfigRevision(), 0);
    Check(config, {
                      {"one key",
                       [](const RemoteConfig& c) { return Text(c.ConsentEnabled()); },
                       "false",
                       {}},
                      {"two keys",
                       [](const RemoteConfig& c) { return c.LobbyLayout(); },
                       "",
                       {Warning("lobby/layout")}},
                      {"three keys",
                       [](const RemoteConfig& c) { return Text(c.ShopCanRedeemCoupon()); },
                       "false",
                       {Warning("features/shop/allow-coupon-redeem")}},
                      {"clubs videos",
                       [](const RemoteConfig& c) {
                           return Text(static_cast<int>(c.ClubsHelpVideoIDs().size()));
                       },
                       "0",
                       {}},
                  });
}

// An empty object gives a root without keys, unlike the null root before loading. Two-key paths
// such as lobby/layout are now silent, because just their direct parent is absent, while three-key
// paths under "features" still warn. The expected values are the accessors' built-in defaults.
TEST_F(RemoteConfigTest, NamedAccessorsOnAnEmptyMap) {
    config.SetRemoteConfig(1, Value::Object());
    ASSERT_NE(config.RootNode(), nullptr);
    const auto features = [](const std::string& rest) { return Warning("features/" + rest); };
    Check(config,
          {
              {"UserDeleteTime",
               [](const RemoteConfig& c) {
                   // The cast selects the int overload of Text; 604800 is well within its range.
                   return Text(static_cast<int>(c.UserDeleteTime().count()));
               },
               "604800",
               {}},
              {"FeedbackFirstShowAfterAppStarts",
               [](const RemoteConfig& c) { return Text(c.FeedbackFirstShowAfterAppStarts()); },
               "0",
               {}},
              {"FeedbackShowAfterEachAppStarts",
               [](const RemoteConfig& c) { return Text(c.FeedbackShowAfterEachAppStarts()); },
               "0",
               {}},
              {"InterstitialsBlocked",
               [](const RemoteConfig& c) { return Text(c.InterstitialsBlocked()); },
               "false",
               {}},
              {"InterstitialsMaxPerDay",
               [](const RemoteConfig& c) { return Text(c.InterstitialsMaxPerDay()); },
               "5",
               {}},
              {"InterstitialsCooldown",
               [](const RemoteConfig& c) { return Text(c.InterstitialsCooldown()); },
               "1800",
               {}},
              {"TocLink",
               [](const RemoteConfig& c) { return c.TocLink(); },
               "https://www.one.invalid/",
               {}},
              {"ImprintLink",
               [](const RemoteConfig& c) { return c.ImprintLink(); },
               "https://www.one.invalid/",
               {}},
              {"SecurityLink",
               [](const RemoteConfig& c) { return c.SecurityLink(); },
               "https://www.one.invalid/",
               {}},
              {"GetClusterSortIndex",
               [](const RemoteConfig& c) { return Text(c.GetClusterSortIndex("top")); },
               "-1",
               {}},
              {"GetBlockBetLayer",
               [](const RemoteConfig& c) { return Text(c.GetBlockBetLayer("publisher-a")); },
               "false",
               {}},
              {"LobbyCategoryBlacklist",
               [](const RemoteConfig& c) { return Text(c.LobbyCategoryBlacklist()); },
               "[]",
               {}},
              {"LobbyLayout", [](const RemoteConfig& c) { return c.LobbyLayout(); }, "", {}},
              {"ConsentEnabled",
               [](const RemoteConfig& c) { return Text(c.ConsentEnabled()); },
               "false",
               {}},
              {"NotificationCoolDown",
               [](const RemoteConfig& c) {
                   return Text(static_cast<int>(c.NotificationCoolDown().count()));
               },
               "8",
               {features("notifications/cooldown-minutes")}},
              {"ShopCanRedeemCoupon",
               [](const RemoteConfig& c) { return Text(c.ShopCanRedeemCoupon()); },
               "false",
               {features("shop/allow-coupon-redeem")}},
              {"MagicWheelVideoDoubleFeatureEnabled",
               [](const RemoteConfig& c) { return Text(c.MagicWheelVideoDoubleFeatureEnabled()); },
               "true",
               {features("magic-wheel/video_double_disabled")}},
              {"MagicWheelVideoTimeReduceFeatureEnabled",
               [](const RemoteConfig& c) {
                   // The setting says "disabled" and the accessor says "enabled", so the value is
                   // inverted: an absent flag means not disabled, hence "true".
                   return Text(c.MagicWheelVideoTimeReduceFeatureEnabled());
               },
               "true",
               {features("magic-wheel/video_timereducing_disabled")}},
              {"ClubsHelpVideoIDs",
               [](const RemoteConfig& c) {
                   return Text(static_cast<int>(c.ClubsHelpVideoIDs().size()));
               },
               "0",
               {}},
              {"SupportedLanguages",
               [](const RemoteConfig& c) { return Text(c.SupportedLanguages()); },
               "[]",
               {}},
          });
}

// Where the tree sets a value, it differs from the built-in default, so a read that missed its key
// would show. On the way 60.0 becomes 60, the text "true" becomes a flag, and -1 passes through
// without being clamped.
TEST_F(RemoteConfigTest, NamedAccessorsReadTheirSettings) {
    config.SetRemoteConfig(1, Value::Parse(kSettings));
    Check(config,
          {
              {"UserDeleteTime",
               [](const RemoteConfig& c) {
                   // The count equals the number in the tree, 3600, so the setting and the
                   // returned value use the same unit.
                   return Text(static_cast<int>(c.UserDeleteTime().count()));
               },
               "3600",
               {}},
              {"FeedbackFirstShowAfterAppStarts",
               [](const RemoteConfig& c) { return Text(c.FeedbackFirstShowAfterAppStarts()); },
               "3",
               {}},
              {"FeedbackShowAfterEachAppStarts",
               [](const RemoteConfig& c) { return Text(c.FeedbackShowAfterEachAppStarts()); },
               "-1",
               {}},
              {"InterstitialsCooldown",
               [](const RemoteConfig& c) { return Text(c.InterstitialsCooldown()); },
               "60",
               {}},
              {"TocLink",
               [](const RemoteConfig& c) { return c.TocLink(); },
               "https://www.one.invalid/terms",
               {}},
              {"ImprintLink",
               [](const RemoteConfig& c) { return c.ImprintLink(); },
               "https://www.one.invalid/imprint.html",
               {}},
              {"SecurityLink",
               [](const RemoteConfig& c) { return c.SecurityLink(); },
               "https://www.one.invalid/",
               {}},
              {"GetClusterSortIndex",
               [](const RemoteConfig& c) { return Text(c.GetClusterSortIndex("top")); },
               "3",
               {}},
              {"GetClusterSortIndex of another",
               [](const RemoteConfig& c) { return Text(c.GetClusterSortIndex("new")); },
               "-1",
               {}},
              {"GetBlockBetLayer",
               [](const RemoteConfig& c) { return Text(c.GetBlockBetLayer("publisher-a")); },
               "true",
               {}},
              {"LobbyCategoryBlacklist",
               [](const RemoteConfig& c) { return Text(c.LobbyCategoryBlacklist()); },
               "[slots,new]",
               {}},
              {"LobbyLayout", [](const RemoteConfig& c) { return c.LobbyLayout(); }, "grid", {}},
              {"ConsentEnabled",
               [](const RemoteConfig& c) { return Text(c.ConsentEnabled()); },
               "true",
               {}},
              {"NotificationCoolDown",
               [](const RemoteConfig& c) {
                   return Text(static_cast<int>(c.NotificationCoolDown().count()));
               },
               "15",
               {}},
              {"ShopCanRedeemCoupon",
               [](const RemoteConfig& c) { return Text(c.ShopCanRedeemCoupon()); },
               "true",
               {}},
              {"MagicWheelVideoDoubleFeatureEnabled",
               [](const RemoteConfig& c) { return Text(c.MagicWheelVideoDoubleFeatureEnabled()); },
               "false",
               {}},
              {"MagicWheelVideoTimeReduceFeatureEnabled",
               [](const RemoteConfig& c) {
                   // The tree has "magic-wheel" but not this flag. The direct parent exists, so
                   // the enabled default comes back without a warning.
                   return Text(c.MagicWheelVideoTimeReduceFeatureEnabled());
               },
               "true",
               {}},
              {"SupportedLanguages",
               [](const RemoteConfig& c) { return Text(c.SupportedLanguages()); },
               "[de_DE,en_GB]",
               {}},
              {"ClubsHelpVideoIDs",
               [](const RemoteConfig& c) {
                   // Entries are joined as key=id; so that one string checks the ids, their keys
                   // and their order.
                   std::string text;
                   for (const auto& [key, id] : c.ClubsHelpVideoIDs()) {
                       // The number 12345 arrives as text. The nested object and the list are
                       // dropped with a warning each, and the good entries stay.
                       text += key + "=" + id + ";";
                   }
                   return text;
               },
               "de=abc;en=12345;",
               {"Remote setting clubs_help_video_ids/nested is not a video id; skipped",
                "Remote setting clubs_help_video_ids/list is not a video id; skipped"}},
          });
}

// A list with one wrong item is dropped as a whole: ["de_DE",3] gives no language rather than just
// the first. Null, an absent key and a node give an empty list in silence; a mixed list and a bare
// text also log a warning.
TEST_F(RemoteConfigTest, ListsAreArraysOfTextsOrEmpty) {
    struct Case {
        std::string settings;
        std::string languages;
        std::string blacklist;
        // In read order, languages before the blacklist, as the loop below calls them.
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {R"({"languages": ["de_DE", "en_GB"], "lobby": {"categoryBlacklist": ["a"]}})",
         "[de_DE,en_GB]",
         "[a]",
         {}},
        {R"({"languages": [], "lobby": {"categoryBlacklist": {}}})", "[]", "[]", {}},
        {R"({"languages": {"a": 1}, "lobby": {}})", "[]", "[]", {}},
        {R"({"languages": null, "lobby": {"categoryBlacklist": null}})", "[]", "[]", {}},
        {R"({"languages": ["de_DE", 3], "lobby": {"categoryBlacklist": "a"}})",
         "[]",
         "[]",
         {"Remote setting languages is not a list of texts: [\"de_DE\",3]; using an empty list",
          "Remote setting lobby/categoryBlacklist is not a list of texts: \"a\"; using an empty "
          "list"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Replaces the tree that the previous row left in the shared config.
        config.ParseRemoteSettings(Value::Parse(c.settings));
        // Made after parsing, so it holds what the two reads log and nothing from the load.
        LogCapture log;
        EXPECT_EQ(Text(config.SupportedLanguages()), c.languages);
        EXPECT_EQ(Text(config.LobbyCategoryBlacklist()), c.blacklist);
        EXPECT_EQ(log.Texts(LogLevel::Warning), c.warnings);
    }
}

TEST_F(RemoteConfigTest, ParsingReplacesTheTree) {
    // The struct is local to this test, so SetRemoteConfig can take it only through a template
    // parameter; the config needs no knowledge of a fixed type here.
    struct InitConfig {
        std::int64_t Revision = 0;
        Value RemoteSettings;
    };
    config.SetRemoteConfig(
        InitConfig{7, Value::Parse(R"({"consentEnabled": true, "lobby": {"layout": "grid"}})")});
    EXPECT_EQ(config.ConfigRevision(), 7);
    EXPECT_TRUE(config.ConsentEnabled());

    // This tree has "lobby" without "layout" and no "consentEnabled". A merge would leave true and
    // "grid" behind; the reads below expect false and an empty text.
    config.SetRemoteConfig(
        InitConfig{8, Value::Parse(R"({"lobby": {"categoryBlacklist": ["x"]}})")});
    EXPECT_EQ(config.ConfigRevision(), 8);
    EXPECT_FALSE(config.ConsentEnabled());
    EXPECT_EQ(config.LobbyLayout(), "");
    // Also rules out leftover keys that the accessors above do not read.
    EXPECT_EQ(config.RootNode()->Keys(), std::vector<std::string>{"lobby"});

    // Spans both loads below. It must still be empty after the null settings, so the final list
    // holds just the warning about the array.
    LogCapture log;
    // Null settings count as none: the root becomes an empty node, not a null pointer, and nothing
    // is logged.
    config.SetRemoteConfig(InitConfig{9, Value()});
    ASSERT_NE(config.RootNode(), nullptr);
    EXPECT_EQ(config.RootNode()->Count(), 0u);
    EXPECT_EQ(log.lines.size(), 0u);

    config.ParseRemoteSettings(Value::Parse("[1]"));
    EXPECT_EQ(config.RootNode()->Count(), 0u);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{
            "Remote settings are a JSON array, not an object; no remote settings in this run"});
}

// The slash goes between keys and not at the ends, so a single key comes back unchanged. Warnings
// show paths in this form.
TEST_F(RemoteConfigTest, FullPathJoinsTheKeys) {
    const std::vector<std::string_view> keys = {"features", "clubs", "deactivated"};
    EXPECT_EQ(RemoteConfig::GetFullPath(keys), "features/clubs/deactivated");
    EXPECT_EQ(RemoteConfig::GetFullPath(std::vector<std::string_view>{"languages"}), "languages");
}

// English leads both views, and the other languages follow sorted by their name in the language of
// the view. German therefore stands at index 5 in one and at index 2 in the other.
TEST(UpdateTextsTest, ViewsListTheLanguagesInTheirOrder) {
    UpdateTexts texts;
    // Three fields are filled, yet both views are expected to hold 15 entries, so a language
    // without a text is still listed.
    texts.en_GB = "Update";
    texts.de_DE = "Aktualisieren";
    texts.tr_TR = "Güncelle";
    std::vector<std::string> en;
    for (const auto& [language, text] : texts.TextsEN()) {
        en.push_back(language);
    }
    std::vector<std::string> de;
    for (const auto& [language, text] : texts.TextsDE()) {
        de.push_back(language);
    }
    EXPECT_EQ(en,
              (std::vector<std::string>{"English", "Czech", "Danish", "Dutch", "French", "German",
                                        "Hungarian", "Italian", "Polish", "Portuguese", "Romanian",
                                        "Russian", "Spanish", "Swedish", "Turkish"}));
    EXPECT_EQ(de, (std::vector<std::string>{"Englisch", "Dänisch", "Deutsch", "Französisch",
                                            "Italienisch", "Niederländisch", "Polnisch",
                                            "Portugiesisch", "Rumänisch", "Russisch", "Schwedisch",
                                            "Spanisch", "Tschechisch", "Türkisch", "Ungarisch"}));
    // Ties names to texts: a view with the right names but shifted texts would pass the
    // comparisons above and fail here.
    EXPECT_EQ(texts.TextsEN()[5], (std::pair<std::string, std::string>{"German", "Aktualisieren"}));
    EXPECT_EQ(texts.TextsDE()[2],
              (std::pair<std::string, std::string>{"Deutsch", "Aktualisieren"}));
    EXPECT_EQ(texts.TextsDE()[13].second, "Güncelle");
    EXPECT_EQ(texts.TextsEN()[0].second, "Update");
}

}  // namespace
