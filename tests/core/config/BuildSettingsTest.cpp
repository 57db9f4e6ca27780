/*
 * Reads build settings from a JSON file or text and checks both the values they answer and the log
 * lines they cause. The larger tables start from one sample document, change one thing, and
 * compare the complete list of lines, so an unexpected message fails as surely as a missing one.
 * FromFile and FromText return settings of their own, while Load, SetCurrent and the Override
 * calls work on one shared current object, which the override cases therefore set anew each time.
 * A LogCapture has to be created before the call whose lines it should hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/BuildSettings.h"
#include "support/SourcePaths.h"

namespace {

using core::Configuration::ApiServiceConfig;
using core::Configuration::BuildSettings;
using core::Configuration::BundleName;
using core::Configuration::CasinoPlatform;
using core::Configuration::HttpLimits;
using coretest::LogCapture;
using coretest::LogLevel;
using Json = nlohmann::ordered_json;
using Server = ApiServiceConfig::Server;

// The tail shared by the errors that make a whole file unusable, kept in one place so that the
// cases spell out only what differs.
constexpr const char* kEmpty = "; running without hosts and bundle ids";

bool IsLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1");
}

// True for hosts under the reserved top-level name .invalid, which never resolves, so a request
// sent there by mistake reaches nobody.
bool IsReservedHost(const std::string& url) {
    auto rest = url.substr(url.find("://") + 3);
    auto host = rest.substr(0, rest.find_first_of("/:"));
    return host.ends_with(".invalid");
}

TEST(BuildSettingsTest, ShippedFileIsCompleteAndNamesNoRealHost) {
    LogCapture log;
    auto settings =
        BuildSettings::FromFile(std::string(CASINO_SOURCE_DIR) + "/content/build/settings.json");

    EXPECT_TRUE(settings.Loaded());
    // Reading the shipped file must log nothing, so even a trailing slash that would be corrected
    // with a warning counts as a failure.
    EXPECT_EQ(log.lines, std::vector<LogCapture::Line>{});
    for (const auto& row : settings.Domains()) {
        for (const auto* url : {&row.primary, &row.fallback, &row.web}) {
            EXPECT_TRUE(IsReservedHost(*url)) << *url;
        }
    }
    // LIVE is the row with a real second host, so here the fallback has to differ from the
    // primary.
    const auto& live = settings.Domain(Server::LIVE);
    EXPECT_NE(live.primary, live.fallback);
    EXPECT_TRUE(live.primary.starts_with("https://"));
    // Starts at 1 to pass over LIVE. In the staging rows the fallback repeats the primary, so
    // switching to it changes nothing there.
    for (int i = 1; i < ApiServiceConfig::kServerCount; ++i) {
        const auto& row = settings.Domain(static_cast<Server>(i));
        EXPECT_EQ(row.primary, row.fallback) << i;
    }
    EXPECT_EQ(settings.Bundles().size(), BuildSettings::kBundleRowCount);
    EXPECT_TRUE(IsReservedHost(settings.StaticUrl()));
    // The static URL must end with a slash, whereas the API base URLs must not.
    EXPECT_TRUE(settings.StaticUrl().ends_with("/"));
    EXPECT_TRUE(IsReservedHost(settings.CdnUrl()));
    // Hosts() is separate from the Domains() table: the rows above have to name .invalid hosts,
    // these two the local machine.
    EXPECT_TRUE(IsLoopback(settings.Hosts().primary)) << settings.Hosts().primary;
    EXPECT_TRUE(IsLoopback(settings.Hosts().fallback));
    // Compares the length alone, so a failure prints a number and not the password.
    EXPECT_EQ(settings.QuickPlayPassword().size(), 13u);
    auto application = settings.DeviceInfoSettings();
    // The application identifier must be one of the bundle ids, or Config would find no edition
    // for it and report an unknown bundle at start-up.
    EXPECT_TRUE(
        std::any_of(settings.Bundles().begin(), settings.Bundles().end(),
                    [&](const auto& row) { return row.id == application.applicationIdentifier; }));
    EXPECT_FALSE(application.appVersion.empty());
    EXPECT_EQ(settings.Limits().apiAnswerBytes, HttpLimits::kDefaultApiAnswerBytes);
    EXPECT_EQ(settings.Limits().downloadBytes, HttpLimits::kDefaultDownloadBytes);
}

TEST(BuildSettingsTest, BundleRowsStandInTheFixedOrder) {
    LogCapture log;
    auto settings = coretest::SettingsFrom(coretest::SampleSettings());

    std::vector<int> order;
    for (const auto& row : settings.Bundles()) {
        order.push_back(static_cast<int>(row.edition));
    }
    // The order decides lookups, because editions can share a bundle id and the earlier row wins:
    // 1 stands before 8 and 17 before 18. There are 18 rows, and 9 has none.
    EXPECT_EQ(order,
              (std::vector<int>{1, 2, 3, 4, 5, 13, 10, 11, 6, 7, 12, 8, 14, 16, 15, 17, 18, 19}));
    EXPECT_EQ(log.lines, std::vector<LogCapture::Line>{});
}

TEST(BuildSettingsTest, UnusableFileGivesTheEmptySettings) {
    // An empty error means that the message contains the JSON parser's own wording; then only its
    // beginning and its end are compared.
    struct Case {
        std::string name;
        std::function<BuildSettings()> read;
        std::string error;
    };
    // The first two cases go through the file system, the others hand over text with "s.json" as
    // the name to show in the log. "[1, 2]" is valid JSON and fails only for not being an object.
    const std::vector<Case> cases = {
        {"missing file", [] { return BuildSettings::FromFile("/nonexistent/settings.json"); },
         std::string("Build settings: cannot read /nonexistent/settings.json: no such file") +
             kEmpty},
        {"a folder", [] { return BuildSettings::FromFile(CASINO_SOURCE_DIR); },
         std::string("Build settings: cannot read ") + CASINO_SOURCE_DIR + ": not a file" + kEmpty},
        {"empty text", [] { return BuildSettings::FromText("", "s.json"); }, ""},
        {"broken JSON", [] { return BuildSettings::FromText("{\"environment\": ", "s.json"); }, ""},
        {"an array", [] { return BuildSettings::FromText("[1, 2]", "s.json"); },
         std::string("Build settings: s.json does not hold a JSON object") + kEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto settings = c.read();

        EXPECT_FALSE(settings.Loaded());
        // Without a file the environment is Staging1 and not LIVE, and its hosts are empty too, so
        // such a build cannot reach live servers.
        EXPECT_EQ(settings.Environment(), Server::Staging1);
        EXPECT_EQ(settings.Domain(Server::LIVE).primary, "");
        EXPECT_TRUE(settings.Bundles().empty());
        EXPECT_EQ(settings.CdnUrl(), "");
        // ASSERT stops here when there is no line, since the checks below index the first one.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        if (c.error.empty()) {
            EXPECT_TRUE(log.lines[0].text.starts_with("Build settings: s.json is not valid JSON ("))
                << log.lines[0].text;
            EXPECT_TRUE(log.lines[0].text.ends_with(kEmpty)) << log.lines[0].text;
        } else {
            EXPECT_EQ(log.lines[0].text, c.error);
        }
    }
}

TEST(BuildSettingsTest, LoadMakesTheFileCurrentAndFallsBackWhenItCannot) {
    LogCapture log;
    EXPECT_TRUE(
        BuildSettings::Load(std::string(CASINO_SOURCE_DIR) + "/content/build/settings.json"));
    EXPECT_EQ(BuildSettings::Current().Bundles().size(), BuildSettings::kBundleRowCount);

    // A failed Load does not keep the settings of the successful one before it: the current object
    // becomes the empty settings, and false tells the caller.
    EXPECT_FALSE(BuildSettings::Load("/nonexistent/settings.json"));
    EXPECT_TRUE(BuildSettings::Current().Bundles().empty());
    EXPECT_EQ(BuildSettings::Current().Domain(Server::LIVE).primary, "");
}

// One bad field: its line, its own fallback, and everything else still read.
TEST(BuildSettingsTest, BadFieldsFallBackOneByOne) {
    // change edits a copy of the sample document, lines is the exact log that reading it must
    // give, and check looks at the field's fallback, in several cases along with a neighbour that
    // must be untouched.
    struct Case {
        std::string name;
        std::function<void(Json&)> change;
        std::vector<LogCapture::Line> lines;
        std::function<void(const BuildSettings&)> check;
    };
    // The two helpers add the common prefix, so the table shows only the part that varies and the
    // level. Errors stand for values that were dropped, warnings for values that were repaired or
    // kept.
    auto error = [](std::string text) {
        return LogCapture::Line{LogLevel::Error, "Build settings: " + text};
    };
    auto warning = [](std::string text) {
        return LogCapture::Line{LogLevel::Warning, "Build settings: " + text};
    };
    const std::vector<Case> cases = {
        {"unknown environment",
         [](Json& j) { j["environment"] = "Staging19"; },
         {error("environment \"Staging19\" is unknown; using Staging1")},
         [](const BuildSettings& s) { EXPECT_EQ(s.Environment(), Server::Staging1); }},
        {"environment not a text",
         [](Json& j) { j["environment"] = 3; },
         {error("environment is not a text; using Staging1")},
         [](const BuildSettings& s) { EXPECT_EQ(s.Environment(), Server::Staging1); }},
        {"a row missing",
         [](Json& j) { j["environments"].erase("Staging4"); },
         {error("environments/Staging4 is missing; its hosts are empty")},
         [](const BuildSettings& s) {
             // A missing row costs that environment its hosts and no other: Staging5 still has its
             // own.
             EXPECT_EQ(s.Domain(Server::Staging4).primary, "");
             EXPECT_EQ(s.Domain(Server::Staging5).primary, "https://api.s5.invalid");
         }},
        {"a URL of another scheme",
         [](Json& j) { j["environments"]["LIVE"]["fallback"] = "ftp://api.two.invalid"; },
         {error("environments/LIVE/fallback is not an http or https URL: "
                "\"ftp://api.two.invalid\"; left empty")},
         [](const BuildSettings& s) {
             // The rejected fallback stays empty. It is not filled from the primary, which is kept
             // as it was.
             EXPECT_EQ(s.Domain(Server::LIVE).fallback, "");
             EXPECT_EQ(s.Domain(Server::LIVE).primary, "https://api.one.invalid");
         }},
        {"a URL without host",
         [](Json& j) { j["environments"]["Staging2"]["web"] = "https:///x"; },
         {error(
             "environments/Staging2/web is not an http or https URL: \"https:///x\"; left empty")},
         [](const BuildSettings& s) { EXPECT_EQ(s.Domain(Server::Staging2).web, ""); }},
        {"a base URL with trailing slash",
         [](Json& j) { j["environments"]["LIVE"]["primary"] = "https://api.one.invalid//"; },
         {warning("environments/LIVE/primary must not end with \"/\"; removed")},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Domain(Server::LIVE).primary, "https://api.one.invalid");
         }},
        {"static URL without trailing slash",
         [](Json& j) { j["staticUrl"] = "https://static.one.invalid/l10n"; },
         {warning("staticUrl must end with \"/\"; added")},
         [](const BuildSettings& s) {
             // The opposite repair from the API hosts: here the missing slash is appended.
             EXPECT_EQ(s.StaticUrl(), "https://static.one.invalid/l10n/");
         }},
        {"CDN URL missing",
         [](Json& j) { j.erase("cdnUrl"); },
         {error("cdnUrl is missing; left empty")},
         [](const BuildSettings& s) { EXPECT_EQ(s.CdnUrl(), ""); }},
        {"an unknown edition",
         [](Json& j) { j["bundles"]["Vantaro"] = "com.example.x"; },
         {error("bundles/Vantaro is not an edition; ignored")},
         [](const BuildSettings& s) {
             // The extra entry is dropped and the known editions keep their rows, so the count
             // stays full.
             EXPECT_EQ(s.Bundles().size(), BuildSettings::kBundleRowCount);
         }},
        {"edition 9",
         [](Json& j) { j["bundles"]["Edition9"] = "com.example.e9"; },
         {error("bundles/Edition9 has no row in the edition table; ignored")},
         [](const BuildSettings& s) {
             // Edition9 is a known name without a row in the table, which is why its message
             // differs from the one for "Vantaro", a name that is no edition.
             EXPECT_EQ(s.Bundles().size(), BuildSettings::kBundleRowCount);
         }},
        {"an empty bundle id",
         [](Json& j) { j["bundles"]["Kalvo"] = ""; },
         {error("bundles/Kalvo is not a bundle id; the edition has no row")},
         [](const BuildSettings& s) {
             // An edition without a usable id loses its row altogether, which leaves 17 of 18. No
             // row with an empty id remains, so looking up "" cannot match it.
             EXPECT_EQ(s.Bundles().size(), BuildSettings::kBundleRowCount - 1);
             EXPECT_NE(s.Bundles().back().edition, BundleName::Kalvo);
         }},
        {"an edition without id",
         [](Json& j) { j["bundles"].erase("Tavrin"); },
         {error("bundles/Tavrin is missing; the edition has no row")},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Bundles().size(), BuildSettings::kBundleRowCount - 1);
         }},
        {"bundles not an object",
         [](Json& j) { j["bundles"] = Json::array(); },
         {error("bundles is not an object; every edition is Unknown")},
         [](const BuildSettings& s) { EXPECT_TRUE(s.Bundles().empty()); }},
        {"local environment",
         [](Json& j) { j["environment"] = "local"; },
         {},
         [](const BuildSettings& s) {
             // "local" is not a server of its own: it reports Staging2, while Hosts() carries the
             // addresses from the "local" row.
             EXPECT_EQ(s.Environment(), Server::Staging2);
             EXPECT_EQ(s.Hosts().primary, "http://127.0.0.1:9");
             EXPECT_EQ(s.Hosts().web, "http://127.0.0.1:9");
             EXPECT_EQ(s.Editor().ApiServer(), Server::Staging2);
         }},
        {"local environment without its row",
         [](Json& j) {
             j["environment"] = "local";
             // "local" is chosen and its row removed. Without the row there are no hosts to use,
             // so the choice itself falls back to Staging1.
             j["environments"].erase("local");
         },
         {error("environments/local is missing; using Staging1")},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Environment(), Server::Staging1);
             // Hosts() stays empty and does not repeat Staging1's row; empty means that the domain
             // table applies.
             EXPECT_EQ(s.Hosts().primary, "");
         }},
        {"password of another shape",
         [](Json& j) { j["quickPlayPassword"] = "Not-A-Secret99"; },
         {warning("quickPlayPassword is not three lower-case words joined by \"-\"")},
         [](const BuildSettings& s) { EXPECT_EQ(s.QuickPlayPassword(), "Not-A-Secret99"); }},
        {"per-build platform unknown",
         [](Json& j) { j["platform"] = "Linux"; },
         {error("platform \"Linux\" is unknown; using Android")},
         [](const BuildSettings& s) { EXPECT_EQ(s.Platform(), CasinoPlatform::Android); }},
        {"development configuration",
         [](Json& j) {
             // The nested braces build a JSON object, as each inner pair starts with a text. The
             // values differ from the fallbacks, so a key that is not read would show.
             j["editor"] = {{"apiServer", "LIVE"},
                            {"platform", "IOS"},
                            {"appBundle", "Tavrin"},
                            {"useLocalTextMapping", true},
                            {"appVersion", "9.8"}};
         },
         {},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Editor().ApiServer(), Server::LIVE);
             EXPECT_EQ(s.Editor().Platform(), CasinoPlatform::IOS);
             EXPECT_EQ(s.Editor().AppBundle(), BundleName::Tavrin);
             EXPECT_TRUE(s.Editor().UseLocalTextMapping());
             // "9.8" is a version of two parts and is accepted; the next case shows that a leading
             // letter is not.
             EXPECT_EQ(s.Editor().AppVersion(), "9.8");
         }},
        {"development version not a version",
         [](Json& j) {
             j["editor"] = {{"appVersion", "v2"}};
         },
         {error("editor/appVersion \"v2\" is not a version; left empty")},
         [](const BuildSettings& s) { EXPECT_EQ(s.Editor().AppVersion(), ""); }},
        {"development switch not a bool",
         [](Json& j) {
             // "yes" is a text, and texts are not turned into switches: the field stays false.
             j["editor"] = {{"useAutoLogin", "yes"}};
         },
         {error("editor/useAutoLogin is not true or false; using false")},
         [](const BuildSettings& s) { EXPECT_FALSE(s.Editor().useAutoLogin); }},
        {"answer limits",
         [](Json& j) {
             // Five different numbers, so that two limits read into each other's fields would be
             // noticed.
             j["httpLimits"] = {{"apiAnswerBytes", 4096},
                                {"downloadBytes", 65536},
                                {"pictureBytes", 2048},
                                {"textBytes", 3072},
                                {"catalogueBytes", 5120}};
         },
         {},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Limits().apiAnswerBytes, 4096u);
             EXPECT_EQ(s.Limits().downloadBytes, 65536u);
             EXPECT_EQ(s.Limits().pictureBytes, 2048u);
             EXPECT_EQ(s.Limits().textBytes, 3072u);
             EXPECT_EQ(s.Limits().catalogueBytes, 5120u);
         }},
        {"answer limits absent",
         [](Json& j) { j.erase("httpLimits"); },
         {},
         [](const BuildSettings& s) {
             // Leaving out httpLimits is allowed and logs nothing, unlike a missing cdnUrl, which
             // is an error.
             EXPECT_EQ(s.Limits().apiAnswerBytes, HttpLimits::kDefaultApiAnswerBytes);
             EXPECT_EQ(s.Limits().downloadBytes, HttpLimits::kDefaultDownloadBytes);
         }},
        {"answer limits out of range",
         [](Json& j) {
             // One value below the minimum of 1024, one text and one fraction. Each gets its own
             // line and its own default: 8388608 is 8 times 1024 times 1024, 134217728 is 128
             // times that. The upper bound, 2147483648, is one more than a signed 32-bit integer
             // holds.
             j["httpLimits"] = {
                 {"apiAnswerBytes", 10}, {"downloadBytes", "big"}, {"pictureBytes", 1.5}};
         },
         {error("httpLimits/apiAnswerBytes is not a whole number from 1024 to 2147483648; "
                "using 8388608"),
          error("httpLimits/downloadBytes is not a whole number from 1024 to 2147483648; "
                "using 134217728"),
          error("httpLimits/pictureBytes is not a whole number from 1024 to 2147483648; "
                "using 8388608")},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Limits().apiAnswerBytes, HttpLimits::kDefaultApiAnswerBytes);
             EXPECT_EQ(s.Limits().downloadBytes, HttpLimits::kDefaultDownloadBytes);
             EXPECT_EQ(s.Limits().pictureBytes, HttpLimits::kDefaultPictureBytes);
         }},
        {"answer limits not an object",
         [](Json& j) { j["httpLimits"] = 5; },
         {error("httpLimits is not an object; using the default limits")},
         [](const BuildSettings& s) {
             // A wrong type for the whole group gives one error, not one for each limit.
             EXPECT_EQ(s.Limits().apiAnswerBytes, HttpLimits::kDefaultApiAnswerBytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case, because change edits it in place.
        Json document = coretest::SampleSettings();
        c.change(document);
        LogCapture log;
        auto settings = coretest::SettingsFrom(document);

        // A bad field never makes the file count as unusable; that is kept for files which hold no
        // JSON object.
        EXPECT_TRUE(settings.Loaded());
        // The full list is compared in order, so an empty list in the table demands silence.
        EXPECT_EQ(log.lines, c.lines);
        c.check(settings);
    }
}

TEST(BuildSettingsTest, PasswordNeverReachesTheLog) {
    Json document = coretest::SampleSettings();
    // The capitals and the space break the expected form of three lower-case words. That forces
    // the warning about this field, which is the moment when the value could slip into a message.
    document["quickPlayPassword"] = "Secret Value";
    LogCapture log;
    auto settings = coretest::SettingsFrom(document);

    // Exactly one line must exist; with none, the search below would have nothing to look at.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text.find("Secret"), std::string::npos);
}

// accepted is the call's return value. A repaired URL still counts as accepted and comes with a
// warning; a rejected one returns false and changes nothing.
TEST(BuildSettingsTest, OverridesReplaceHostsOnlyWithHttpUrls) {
    struct Case {
        std::string name;
        std::function<bool()> apply;
        bool accepted;
        std::vector<LogCapture::Line> lines;
        std::function<void(const BuildSettings&)> check;
    };
    // The API pair is taken as a whole: in "bad fallback keeps both" the first URL is fine, yet it
    // is not applied, because the second is rejected.
    const std::vector<Case> cases = {
        {"API URL alone",
         [] { return BuildSettings::OverrideApiUrl("http://127.0.0.1:41234"); },
         true,
         {},
         [](const BuildSettings& s) {
             // With a single URL the fallback is set to it as well, so switching to the fallback
             // cannot leave the overriding host.
             EXPECT_EQ(s.Hosts().primary, "http://127.0.0.1:41234");
             EXPECT_EQ(s.Hosts().fallback, "http://127.0.0.1:41234");
             // The override lives in Hosts(); the domain table keeps the values of the file.
             EXPECT_EQ(s.Domain(Server::LIVE).primary, "https://api.one.invalid");
         }},
        {"API URL with fallback",
         [] { return BuildSettings::OverrideApiUrl("http://127.0.0.1:1", "http://[::1]:2/"); },
         true,
         {{LogLevel::Warning,
           "Build settings: the fallback API URL override must not end with \"/\"; removed"}},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Hosts().primary, "http://127.0.0.1:1");
             // The slash after the port is removed, and the brackets of the IPv6 address pass
             // unharmed.
             EXPECT_EQ(s.Hosts().fallback, "http://[::1]:2");
         }},
        {"API URL of another scheme",
         [] { return BuildSettings::OverrideApiUrl("127.0.0.1:1"); },
         false,
         {{LogLevel::Error,
           "Build settings: the API URL override \"127.0.0.1:1\" is not an http or https URL; "
           "ignored"}},
         [](const BuildSettings& s) { EXPECT_EQ(s.Hosts().primary, ""); }},
        {"bad fallback keeps both",
         [] { return BuildSettings::OverrideApiUrl("http://127.0.0.1:1", "x"); },
         false,
         {{LogLevel::Error,
           "Build settings: the fallback API URL override \"x\" is not an http or https URL; "
           "ignored"}},
         [](const BuildSettings& s) { EXPECT_EQ(s.Hosts().primary, ""); }},
        {"CDN URL",
         [] { return BuildSettings::OverrideCdnUrl("http://127.0.0.1:5/cdn"); },
         true,
         {},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.CdnUrl(), "http://127.0.0.1:5/cdn");
             // The flag tells an overriding URL from one that came with the file, which the URL
             // alone does not show.
             EXPECT_TRUE(s.CdnOverridden());
         }},
        {"static URL",
         [] { return BuildSettings::OverrideStaticUrl("http://127.0.0.1:5/static"); },
         true,
         {{LogLevel::Warning,
           "Build settings: the static URL override must end with \"/\"; added"}},
         [](const BuildSettings& s) { EXPECT_EQ(s.StaticUrl(), "http://127.0.0.1:5/static/"); }},
        {"web host",
         [] { return BuildSettings::OverrideWebUrl("https://web.invalid"); },
         true,
         {},
         [](const BuildSettings& s) { EXPECT_EQ(s.Hosts().web, "https://web.invalid"); }},
        {"empty CDN URL",
         [] { return BuildSettings::OverrideCdnUrl(""); },
         false,
         {{LogLevel::Error,
           "Build settings: the CDN URL override \"\" is not an http or https URL; ignored"}},
         [](const BuildSettings& s) {
             // An empty text does not clear the CDN URL: it is refused, and the file's value and
             // the flag stay.
             EXPECT_EQ(s.CdnUrl(), "https://cdn.one.invalid");
             EXPECT_FALSE(s.CdnOverridden());
         }},
        {"environment drops host overrides",
         [] {
             // Sets up the override that the next call has to drop; its own result does not matter
             // here.
             BuildSettings::OverrideApiUrl("http://127.0.0.1:1");
             return BuildSettings::OverrideEnvironment("LIVE");
         },
         true,
         {},
         [](const BuildSettings& s) {
             EXPECT_EQ(s.Environment(), Server::LIVE);
             // The development configuration follows the new environment, so a development run
             // asks the same server as a device build.
             EXPECT_EQ(s.Editor().ApiServer(), Server::LIVE);
             // Empty again: hosts given for the earlier environment must not carry over to LIVE.
             EXPECT_EQ(s.Hosts().primary, "");
         }},
        {"unknown environment",
         [] { return BuildSettings::OverrideEnvironment("Staging99"); },
         false,
         {{LogLevel::Error,
           "Build settings: the environment override \"Staging99\" is unknown; known: LIVE, "
           "Staging1, Staging2, Staging3, Staging4, Staging5, Staging6, Staging7, Staging8, "
           "Staging9, Staging10, Staging11, Staging12, Staging13, Staging14, Staging15, "
           "Staging16, Staging17, Staging18"}},
         [](const BuildSettings& s) { EXPECT_NE(s.Environment(), Server::LIVE); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides stay in the shared current settings, so each case starts again from the
        // sample. This comes before the LogCapture, which then sees only the override's lines.
        BuildSettings::SetCurrent(coretest::SettingsFrom(coretest::SampleSettings()));
        LogCapture log;

        // The override has to run before the log and the values are compared, as both are its
        // results.
        EXPECT_EQ(c.apply(), c.accepted);
        EXPECT_EQ(log.lines, c.lines);
        c.check(BuildSettings::Current());
    }
}

}  // namespace
