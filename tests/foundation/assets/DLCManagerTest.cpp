// The content-pack manager without network: version choice from a catalogue, the catalogue's
// format, the platform folder, the tag rule and releases of packs that are not loaded.

#include "foundation/assets/DLCManager.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "foundation/assets/SharedProperties.h"
#include "support/CasePrinter.h"

namespace assettest {
namespace {

using foundation::BundleCatalog;
using foundation::BundleCatalogError;
using foundation::BundleInfo;
using foundation::BundleVersionError;
using foundation::DLCManager;
using foundation::VersionRevision;
using platform::device::RuntimePlatform;

// Tests the pack manager's decisions with no server: a catalogue is set directly, the player
// version, platform and remote URL go in through static setters, and the result is compared
// together with the exact log lines. One table drives the version choice and another the catalogue
// parser, with single tests for folders, URLs, tags and releases. The manager's state is
// process-wide, so the fixture resets the asset layer before and after each test. The parser table
// works without the fixture because Parse gets all it needs as its argument.
class DLCManagerTest : public ::testing::Test {
protected:
    void SetUp() override { foundation::internal::ResetAssetLayer(); }
    void TearDown() override { foundation::internal::ResetAssetLayer(); }

    // Replaces the whole catalogue, so a test can call it again to start from a different one.
    static void UseCatalog(std::vector<BundleInfo> bundles) {
        foundation::internal::SetDLCCatalog(BundleCatalog{std::move(bundles)});
    }
    // Sets only the address and the builds, which is all the version choice depends on in these
    // tests.
    static BundleInfo Bundle(std::string address, std::vector<VersionRevision> versions) {
        BundleInfo info;
        info.address = std::move(address);
        info.versions = std::move(versions);
        return info;
    }

    // Take() hands out the lines captured since the last call, so each comparison covers only the
    // step before it.
    LogCapture log;
};

// One version choice. An empty `chosen` means no build suits, and `lines` is the complete log
// expected, so a successful choice must log nothing. `name` becomes part of the test's name and
// has to be unique and made of letters, digits or underscores.
struct ChoiceCase {
    std::string name;
    std::vector<VersionRevision> builds;
    std::string player;
    std::string address;
    std::optional<VersionRevision> chosen;
    std::vector<LogLine> lines;
};

using testsupport::PrintTo;

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class VersionChoiceTest : public DLCManagerTest,
                          public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(VersionChoiceTest, PicksTheNewestBuildNotNewerThanThePlayer) {
    const auto& c = GetParam();
    // The first bundle is a decoy: 9.0 is newer than every player in the table, so picking the
    // first bundle instead of the one with the right address would find nothing. Its version must
    // not show up in the list of available ones either.
    UseCatalog({Bundle("other", {{"9.0", 9}}), Bundle("journey", c.builds)});
    DLCManager::SetPlayerVersion(c.player);
    EXPECT_EQ(DLCManager::GetNewestCompatibleBundleVersion(c.address), c.chosen);
    // The log tells the two kinds of failure apart: builds that are all too new give a warning and
    // a list, an unknown address gives an error.
    EXPECT_EQ(log.Take(), c.lines);
}

// Common start of the warning; each case appends its player version.
const std::string kNone =
    "The remote Catalog doesn't contain any compatible version for the bundle 'journey'! Did the "
    "remote Catalog get an update? Player Version: ";

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionChoiceTest,
    ::testing::Values(
        ChoiceCase{"OlderOfTwo",
                   {{"3.70.0", 4}, {"3.71.0", 1}},
                   "3.70.5",
                   "journey",
                   VersionRevision{"3.70.0", 4},
                   {}},
        ChoiceCase{"EqualIsCompatible",
                   {{"3.70.0", 4}, {"3.71.0", 1}},
                   "3.71.0",
                   "journey",
                   VersionRevision{"3.71.0", 1},
                   {}},
        ChoiceCase{"NewestWhateverTheOrder",
                   {{"3.71.0", 1}, {"3.70.0", 4}},
                   "3.72",
                   "journey",
                   VersionRevision{"3.71.0", 1},
                   {}},
        ChoiceCase{"FirstOfEqualVersions",
                   {{"3.70.0", 2}, {"3.70.0", 5}},
                   "3.70.0",
                   "journey",
                   VersionRevision{"3.70.0", 2},
                   {}},
        ChoiceCase{"MissingPartIsOlderForThePlayer",
                   {{"1.2", 1}, {"1.2.0", 2}},
                   "1.2",
                   "journey",
                   VersionRevision{"1.2", 1},
                   {}},
        ChoiceCase{"MissingPartIsOlderForTheBuild",
                   {{"1.2.0", 2}, {"1.2", 1}},
                   "1.2.0",
                   "journey",
                   VersionRevision{"1.2.0", 2},
                   {}},
        ChoiceCase{"NumbersNotTexts",
                   {{"3.9.0", 1}, {"3.10.0", 2}},
                   "3.10.1",
                   "journey",
                   VersionRevision{"3.10.0", 2},
                   {}},
        ChoiceCase{
            "PlayerTooOld",
            {{"3.70.0", 4}, {"3.71.0", 1}},
            "3.69.9",
            "journey",
            std::nullopt,
            {{LogLevel::Warning, kNone + "3.69.9"},
             {LogLevel::Log, "Versions available: [3.70.0, 3.71.0, ]\nPlayer Version: 3.69.9"}}},
        ChoiceCase{"FourthPartIsNewer",
                   {{"3.70.0.1", 1}},
                   "3.70.0",
                   "journey",
                   std::nullopt,
                   {{LogLevel::Warning, kNone + "3.70.0"},
                    {LogLevel::Log, "Versions available: [3.70.0.1, ]\nPlayer Version: 3.70.0"}}},
        ChoiceCase{"AddressIsCaseSensitive",
                   {{"3.70.0", 4}},
                   "3.70.5",
                   "Journey",
                   std::nullopt,
                   {{LogLevel::Error, "The bundle 'Journey' was not found inside the Catalog!"}}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(DLCManagerTest, NoCatalogueYetGivesNone) {
    DLCManager::SetPlayerVersion("3.70.5");
    // A missing catalogue is reported in the log and gives no build; it does not throw, unlike a
    // version text that can't be parsed.
    EXPECT_EQ(DLCManager::GetNewestCompatibleBundleVersion("journey"), std::nullopt);
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Error, "The bundle Catalog was not yet downloaded!"}}));
}

TEST_F(DLCManagerTest, VersionTextsThatDoNotParseFailTheChoice) {
    // One bad build fails the whole choice, even though 3.70.0 before it would suit the player.
    UseCatalog({Bundle("journey", {{"3.70.0", 1}, {"3.x", 2}})});
    DLCManager::SetPlayerVersion("3.70.5");
    EXPECT_THROW(DLCManager::GetNewestCompatibleBundleVersion("journey"), BundleVersionError);
    // A version has two to four parts, so "3" is too short and "3.70.5.1.2" too long. Signs,
    // spaces and empty parts are refused as well.
    for (const char* player : {"", "3", "3.70.5.1.2", "3.-1", " 3.70", "3..70"}) {
        // The catalogue is valid here, which leaves the player's text as the only cause of the
        // exception.
        UseCatalog({Bundle("journey", {{"3.70.0", 1}})});
        DLCManager::SetPlayerVersion(player);
        EXPECT_THROW(DLCManager::GetNewestCompatibleBundleVersion("journey"), BundleVersionError)
            << "'" << player << "'";
    }
}

TEST_F(DLCManagerTest, LatestVersionOverEveryEntryOfAPrefix) {
    const BundleCatalog catalog{{Bundle("journey-a", {{"3.70.0", 1}}),
                                 Bundle("journey-b", {{"3.72.1", 1}, {"3.71.0", 2}}),
                                 Bundle("other", {{"9.0", 1}})}};
    // The prefix covers both journey entries, so the newest of 3.70.0, 3.72.1 and 3.71.0 is
    // returned whatever the order, and the 9.0 of "other" stays out.
    EXPECT_EQ(catalog.GetLatestVersionForDLC("journey"), "3.72.1");
    EXPECT_EQ(catalog.GetLatestVersionForDLC("journey-a"), "3.70.0");
    // With no matching entry the result is empty, not an empty text.
    EXPECT_EQ(catalog.GetLatestVersionForDLC("none"), std::nullopt);
}

TEST_F(DLCManagerTest, EntryMadeInCodeHoldsOneBuild) {
    const BundleInfo info("journey", "h1", "3.70.1", 7);
    // The constructor wraps its version and revision into a list of one build.
    EXPECT_EQ(info.versions, (std::vector<VersionRevision>{{"3.70.1", 7}}));
    EXPECT_EQ(DLCManager::VersionToString("3.70.1"), "3-70-1");
}

// One catalogue text with either the bundles it must give or part of the error it must raise.
struct ParseCase {
    std::string name;
    std::string json;
    // The bundles' addresses and builds; empty with `error` set when parsing fails.
    std::vector<std::pair<std::string, std::vector<VersionRevision>>> bundles;
    // Also selects the branch of the test: when it is not empty, parsing has to throw and
    // `bundles` is not looked at.
    std::string error;
};

class CatalogParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CatalogParseTest, ReadsTheDocumentOrNamesTheFault) {
    const auto& c = GetParam();
    if (!c.error.empty()) {
        try {
            BundleCatalog::Parse(c.json);
            // Reached only when Parse returns, that is, when it accepted a faulty document.
            ADD_FAILURE() << "parsed";
        } catch (const BundleCatalogError& e) {
            // Only a part of the message is compared, so the wording around it, such as the JSON
            // library's own text for broken input, may differ.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        return;
    }
    const BundleCatalog catalog = BundleCatalog::Parse(c.json);
    // Reduced to address and builds for the comparison; the bundle hash is not checked.
    std::vector<std::pair<std::string, std::vector<VersionRevision>>> read;
    for (const auto& bundle : catalog.bundles) {
        read.emplace_back(bundle.address, bundle.versions);
    }
    EXPECT_EQ(read, c.bundles);
}

// The parser is lenient about what is absent and strict about what is there. Unknown keys are
// skipped, and absent or null members keep their defaults, so a build written as {} reads as an
// empty version with revision 0. A member of the wrong kind fails with its path, counted from
// zero. Revisions must fit 32 unsigned bits: 4294967295 is accepted, 4294967296 is not, and -1 is
// refused instead of wrapping round to a large number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogParseTest,
    ::testing::Values(
        ParseCase{"Full",
                  R"({"bundles": [{"address": "a", "bundleHash": "h", "versions":
                      [{"version": "3.70.0", "revision": 4294967295}]}]})",
                  {{"a", {{"3.70.0", 4294967295u}}}},
                  ""},
        ParseCase{"UnknownAndAbsentKeys",
                  R"({"extra": 1, "bundles": [{"address": "a", "x": [1]}, {"versions": [{}]}]})",
                  {{"a", {}}, {"", {{"", 0}}}},
                  ""},
        ParseCase{"NoBundles", R"({})", {}, ""},
        ParseCase{"NullMembersReadAsAbsent", R"({"bundles": [{"address": null}]})", {{"", {}}}, ""},
        ParseCase{"BundlesNotAnArray", R"({"bundles": {}})", {}, "bundles: expected an array"},
        ParseCase{"AddressNotAString",
                  R"({"bundles": [{"address": 5}]})",
                  {},
                  "bundles[0].address: expected a string"},
        ParseCase{"NegativeRevision",
                  R"({"bundles": [{"versions": [{"version": "1.0", "revision": -1}]}]})",
                  {},
                  "bundles[0].versions[0].revision: -1 is not an unsigned 32-bit number"},
        ParseCase{"RevisionTooLarge",
                  R"({"bundles": [{"versions": [{"revision": 4294967296}]}]})",
                  {},
                  "is not an unsigned 32-bit number"},
        ParseCase{"FractionalRevision",
                  R"({"bundles": [{"versions": [{"revision": 1.5}]}]})",
                  {},
                  "expected an unsigned number"},
        ParseCase{"NotAnObject", R"([1, 2])", {}, "not a JSON object"},
        ParseCase{"BrokenJson", R"({"bundles": [)", {}, "parse error"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(DLCManagerTest, PlatformFolders) {
    // The three WSA processor types share one folder.
    const std::vector<std::pair<RuntimePlatform, std::string>> folders{
        {RuntimePlatform::IPhonePlayer, "iOS"},
        {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WSAPlayerX86, "WSAPlayer"},
        {RuntimePlatform::WSAPlayerX64, "WSAPlayer"},
        {RuntimePlatform::WSAPlayerARM, "WSAPlayer"}};
    for (const auto& [platform, folder] : folders) {
        DLCManager::SetPlatform(platform);
        EXPECT_EQ(DLCManager::PlatformToBuildTarget(), folder);
    }
    // Supported platforms log nothing; this also empties the log before the failing case.
    EXPECT_TRUE(log.Take().empty());
    DLCManager::SetPlatform(RuntimePlatform::LinuxEditor);
    // An unsupported platform gives an empty folder name and an error instead of an exception, so
    // callers have to check for the empty text.
    EXPECT_EQ(DLCManager::PlatformToBuildTarget(), "");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Error,
                                     "Player running on LinuxEditor, which is not supported by "
                                     "the DLCManager!"}}));
}

TEST_F(DLCManagerTest, LocationsFollowTheRemoteUrl) {
    // The URL is given without a slash at its end; the manager puts one in before its own path.
    DLCManager::SetRemoteUrl("https://cdn.test");
    EXPECT_EQ(DLCManager::RemoteBaseLocation(), "https://cdn.test/app_production/dlc");
    EXPECT_EQ(DLCManager::RemoteCatalogLocation(),
              "https://cdn.test/app_production/dlc/Catalog.json");
}

TEST_F(DLCManagerTest, TagRuleOfPackRequests) {
    // The keys are paths without the host and without a leading slash.
    foundation::SharedProperties::SetCDNContentVersions(
        {{"app_production/dlc/Catalog.json", "17"}});
    EXPECT_EQ(
        DLCManager::AddContentVersionToUrl("https://cdn.test/app_production/dlc/Catalog.json"),
        "https://cdn.test/app_production/dlc/Catalog.json?__cv=17");
    // The query is not part of the key: with "?v=1" the path is still found, and the tag is then
    // joined with "&".
    EXPECT_EQ(
        DLCManager::AddContentVersionToUrl("https://cdn.test/app_production/dlc/Catalog.json?v=1"),
        "https://cdn.test/app_production/dlc/Catalog.json?v=1&__cv=17");
    EXPECT_TRUE(log.Take().empty());
    // A path that is not listed leaves the URL unchanged and only warns, so the pack can still be
    // requested without a tag.
    EXPECT_EQ(DLCManager::AddContentVersionToUrl("https://cdn.test/app_production/dlc/x"),
              "https://cdn.test/app_production/dlc/x");
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Warning,
                               "DLC content version not found for 'app_production/dlc/x'. Won't "
                               "add __cv= tag."}}));
}

TEST_F(DLCManagerTest, ReleasingWhatIsNotLoadedLogsAnError) {
    DLCManager::ReleaseBundle("journey");
    // A null pack is ignored silently, which is why two calls leave just one error line.
    DLCManager::ReleaseBundle(nullptr);
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Error, "Failed to release 'journey'! This bundle is not loaded."}}));
}

TEST_F(DLCManagerTest, LoadWithoutCatalogueLeavesABreadcrumbAndGivesNone) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop(clock);
    std::vector<std::string> crumbs;
    foundation::Log::BreadcrumbTraceImpl = [&](const std::string& message, const auto&) {
        crumbs.push_back(message);
    };
    auto task = DLCManager::LoadAssetBundleAsync("");
    // Without a catalogue the load ends before it has to wait for anything, so the result can be
    // read without running the loop.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    // An empty address is written as "null". The breadcrumb is left before the catalogue is looked
    // at, and no second one follows because no download starts.
    EXPECT_EQ(crumbs, std::vector<std::string>{"Requested DLC Bundle: null"});
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Error, "The bundle Catalog was not yet downloaded!"}}));
}

}  // namespace
}  // namespace assettest
