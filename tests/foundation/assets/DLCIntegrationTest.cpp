// Content packs against the emulator's CDN: the tagged catalogue, the build chosen for the
// player, shared downloads with usage counts, a truncated and a missing pack, catalogue
// failures, and the unloading of every pack at a new start.

#include <gtest/gtest.h>

#include "AssetCdnSupport.h"
#include "foundation/assets/DLCManager.h"
#include "platform/content/TextAsset.h"
#include "platform/net/http/HttpClient.h"

namespace assettest {
namespace {

using foundation::DLCManager;
using PackRef = DLCManager::PackRef;

// Runs the pack manager against a simulated CDN and compares what the server received with the
// log, the breadcrumbs and the manager's own records. The manager is static, so SetUp points it at
// this test's HTTP client, URL, platform and player version. A test reads the catalogue first,
// because the build to load is chosen from it, and then awaits loads on the fixture's loop. Loaded
// packs are counted by usage, and the references handed to callers turn false once the pack is
// unloaded.
class DLCTest : public AssetCdnTest {
protected:
    void SetUp() override {
        AssetCdnTest::SetUp();
        MakeContent();
        http = std::make_unique<platform::net::HttpClient>(loop);
        // The manager gets a raw pointer; the fixture stays the owner and must keep the client
        // alive while downloads can run.
        DLCManager::SetHttpClient(http.get());
        DLCManager::SetRemoteUrl(Cdn());
        DLCManager::SetPlatform(platform::device::RuntimePlatform::Android);
        DLCManager::SetPlayerVersion("3.70.5");
        foundation::Log::BreadcrumbTraceImpl = [this](const std::string& message,
                                                      const auto& metadata) {
            // A breadcrumb without metadata is stored with an empty one, so tests can compare the
            // second member directly.
            crumbs.emplace_back(message, metadata.value_or(foundation::BreadcrumbMetadata{}));
        };
    }
    void TearDown() override {
        AssetCdnTest::TearDown();
        // The client is destroyed after the base teardown, since the manager was given only a
        // pointer to it.
        http.reset();
    }
    void ReadCatalog() { Await(DLCManager::CheckForUpdatesAsync()); }

    // The text the pack carries, read through the content system.
    std::string BuildText() {
        auto locations = content->Locate("journey/texts/build");
        // Without a mounted pack the address has no location, so an empty result is how a test
        // sees that the text is not available.
        if (locations.empty()) {
            return "";
        }
        ContentHandle load = content->LoadAssetAsync(locations.front());
        EXPECT_TRUE(loop.RunUntil([&] { return load.IsDone(); }, 5));
        const auto* text = load.ResultAs<platform::content::TextAsset>();
        // The text is copied before the handle is released, because the pointer belongs to the
        // loaded asset.
        std::string result = text ? text->Text() : "";
        content->Release(load);
        return result;
    }
    std::uint32_t Usages(const std::string& address) {
        const auto& loaded = DLCManager::LoadedBundles();
        auto found = loaded.find(address);
        // No record and a count of zero look alike here; tests that need to know the record is
        // gone look at LoadedBundles() itself.
        return found == loaded.end() ? 0 : found->second.BundleUsages;
    }

    std::unique_ptr<platform::net::HttpClient> http;
    std::vector<std::pair<std::string, foundation::BreadcrumbMetadata>> crumbs;
};

TEST_F(DLCTest, CatalogueIsFetchedWithItsContentVersion) {
    ReadCatalog();
    // Requests gives the query of each request to that path, so this one comparison checks both
    // that there was a single request and that it carried the tag.
    EXPECT_EQ(Requests("app_production/dlc/Catalog.json"),
              (std::vector<nlohmann::json>{{{"__cv", "17"}}}));
    EXPECT_TRUE(Logged(LogLevel::Log, "Downloading remote Catalog from " + Cdn() +
                                          "/app_production/dlc/Catalog.json."));
    ASSERT_TRUE(DLCManager::Catalog().has_value());
    EXPECT_EQ(DLCManager::Catalog()->bundles.size(), 3u);
    // The argument is an address prefix, so "jour" finds "journey". The player version plays no
    // part: the answer is 3.71.0 although the player is at 3.70.5.
    EXPECT_EQ(DLCManager::Catalog()->GetLatestVersionForDLC("jour"), "3.71.0");
}

TEST_F(DLCTest, LoadTakesTheBuildMadeForThePlayer) {
    ReadCatalog();
    PackRef pack = Await(DLCManager::LoadAssetBundleAsync("journey"));
    ASSERT_TRUE(pack);
    // For player 3.70.5 the 3.71.0 build is too new, so 3.70.0 is taken and its dots become dashes
    // in the folder name 3-70-0.
    EXPECT_EQ(BuildText(), "journey built for 3.70.0\n");
    // The tag is looked up by the pack's path and not taken from the catalogue's revision; the
    // newer build further down is requested without a tag because its path is not listed.
    EXPECT_EQ(Requests("app_production/dlc/3-70-0/Android/journey"),
              (std::vector<nlohmann::json>{{{"__cv", "4"}}}));
    EXPECT_TRUE(
        Logged(LogLevel::Log, "Loaded Bundle 'journey' from web or cache (v3-70-0, revision 4)."));
    const std::string url = Cdn() + "/app_production/dlc/3-70-0/Android/journey";
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0].first, "Requested DLC Bundle: journey");
    EXPECT_EQ(crumbs[1].first, "Download Asset Bundle");
    // The breadcrumb holds the URL before tagging, although the request itself carried __cv=4.
    EXPECT_EQ(crumbs[1].second, (foundation::BreadcrumbMetadata{{"uri :", url}}));
    EXPECT_EQ(Usages("journey"), 1u);

    // This was the only usage, so the release unloads the pack. A PackRef does not keep its pack
    // alive: it tests false afterwards, and the pack's addresses can no longer be located.
    DLCManager::ReleaseBundle(pack.Get());
    EXPECT_FALSE(pack);
    EXPECT_TRUE(DLCManager::LoadedBundles().empty());
    EXPECT_TRUE(content->Locate("journey/texts/build").empty());
    EXPECT_TRUE(Logged(LogLevel::Log, "Unloaded Bundle: 'journey'."));

    // A newer player gets the newer build; its path has no content version.
    DLCManager::SetPlayerVersion("3.71.2");
    pack = Await(DLCManager::LoadAssetBundleAsync("journey"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(BuildText(), "journey built for 3.71.0\n");
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "DLC content version not found for "
                       "'cdn/assets-test/app_production/dlc/3-71-0/Android/journey'. Won't add "
                       "__cv= tag."));
}

TEST_F(DLCTest, ConcurrentCallersShareOneDownloadAndCountAsUsers) {
    ReadCatalog();
    std::vector<platform::engine::Task<PackRef>> loads;
    for (int i = 0; i < 3; ++i) {
        // The loop does not run between these calls, so the second and third find the first
        // download still under way and join it.
        loads.push_back(DLCManager::LoadAssetBundleAsync("journey"));
    }
    EXPECT_TRUE(DLCManager::IsDownloading("journey"));
    std::vector<PackRef> packs;
    for (auto& load : loads) {
        packs.push_back(Await(std::move(load)));
    }
    ASSERT_TRUE(packs[0]);
    EXPECT_EQ(packs[1].Get(), packs[0].Get());
    EXPECT_EQ(packs[2].Get(), packs[0].Get());
    EXPECT_EQ(Requests("app_production/dlc/3-70-0/Android/journey").size(), 1u);
    // Joining callers are counted while the download runs and moved to the loaded record when it
    // ends, which leaves LoadingBundleUsages() empty.
    EXPECT_EQ(Usages("journey"), 3u);
    EXPECT_FALSE(DLCManager::IsDownloading("journey"));
    EXPECT_TRUE(DLCManager::LoadingBundleUsages().empty());

    // Loaded already: no catalogue lookup, no request, one more user.
    log.Take();
    PackRef fourth = Await(DLCManager::LoadAssetBundleAsync("journey"));
    EXPECT_EQ(fourth.Get(), packs[0].Get());
    // The count in the message already includes the new user: 3 + 1 = 4.
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Log, "Found already loaded Bundle 'journey' (4 usage(s))"}}));

    for (int i = 0; i < 3; ++i) {
        // Releasing by address lowers the same count as releasing by pointer. Usages are not tied
        // to a particular reference, so after 4, 3, 2, 1 all four references still point at a
        // loaded pack.
        DLCManager::ReleaseBundle("journey");
    }
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Log, "Decreased bundle usage for 'journey' to (3 usage(s))"},
                  {LogLevel::Log, "Decreased bundle usage for 'journey' to (2 usage(s))"},
                  {LogLevel::Log, "Decreased bundle usage for 'journey' to (1 usage(s))"}}));
    EXPECT_TRUE(fourth);
    DLCManager::ReleaseBundle(fourth.Get());
    EXPECT_FALSE(fourth);
    // One release too many is logged as an error and does not throw.
    DLCManager::ReleaseBundle("journey");
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Log, "Unloaded Bundle: 'journey'."},
                  {LogLevel::Error, "Failed to release 'journey'! This bundle is not loaded."}}));
}

TEST_F(DLCTest, TruncatedPackFailsEveryWaiterAndLeavesNoRecord) {
    ReadCatalog();
    std::vector<platform::engine::Task<PackRef>> loads;
    for (int i = 0; i < 3; ++i) {
        loads.push_back(DLCManager::LoadAssetBundleAsync("broken"));
    }
    for (auto& load : loads) {
        // A failed download reaches each waiter as an empty reference, not as an exception.
        EXPECT_FALSE(Await(std::move(load)));
    }
    EXPECT_EQ(Requests("app_production/dlc/3-70-0/Android/broken").size(), 1u);
    EXPECT_TRUE(DLCManager::LoadedBundles().empty());
    EXPECT_FALSE(DLCManager::IsDownloading("broken"));
    EXPECT_TRUE(DLCManager::LoadingBundleUsages().empty());
    const std::string prefix = "The bundle 'broken' for version 3-70-0 couldn't be downloaded! ";
    const std::string suffix =
        "\nTried to download from: " + Cdn() + "/app_production/dlc/3-70-0/Android/broken";
    std::vector<std::string> errors;
    for (const auto& text : Texts(LogLevel::Error)) {
        // Other layers may log errors of their own, so only the manager's message is counted. It
        // must appear once for the three waiters, and the cause between prefix and suffix is left
        // unchecked.
        if (text.starts_with(prefix)) {
            errors.push_back(text);
        }
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].ends_with(suffix)) << errors[0];

    // The next request tries again.
    EXPECT_FALSE(Await(DLCManager::LoadAssetBundleAsync("broken")));
    // The request list keeps growing over the test: one from the shared download plus one from the
    // retry. A failure is therefore not remembered.
    EXPECT_EQ(Requests("app_production/dlc/3-70-0/Android/broken").size(), 2u);
    EXPECT_FALSE(Await(DLCManager::PreloadAssetBundleAsync("missing")));
}

TEST_F(DLCTest, PreloadLeavesThePackInTheCacheOnly) {
    ReadCatalog();
    EXPECT_TRUE(Await(DLCManager::PreloadAssetBundleAsync("journey")));
    EXPECT_TRUE(DLCManager::LoadedBundles().empty());
    EXPECT_TRUE(Await(DLCManager::LoadAssetBundleAsync("journey")));
    // Still one request after preload and load together, so the load was served from the cache.
    EXPECT_EQ(Requests("app_production/dlc/3-70-0/Android/journey").size(), 1u);
}

TEST_F(DLCTest, NewStartUnloadsEveryPack) {
    ReadCatalog();
    PackRef pack = Await(DLCManager::LoadAssetBundleAsync("journey"));
    ASSERT_TRUE(pack);
    // Checking for updates again is what counts as a new start. It unloads the pack although its
    // one usage was never released, so references from before the check must not be used
    // afterwards.
    ReadCatalog();
    EXPECT_FALSE(pack);
    EXPECT_TRUE(DLCManager::LoadedBundles().empty());
    EXPECT_TRUE(content->LoadedPacks().empty());
}

TEST_F(DLCTest, UnsupportedPlatformFailsTheDownload) {
    ReadCatalog();
    // The catalogue's path has no platform folder, only a pack's path does, so the platform
    // matters first at the load.
    DLCManager::SetPlatform(platform::device::RuntimePlatform::LinuxEditor);
    EXPECT_FALSE(Await(DLCManager::LoadAssetBundleAsync("journey")));
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Player running on LinuxEditor, which is not supported by the DLCManager!"));
    EXPECT_TRUE(DLCManager::LoadedBundles().empty());
}

TEST_F(DLCTest, CatalogueFailuresFailTheCheck) {
    // An answer that is no success, and no answer at all (nothing listens on port 1).
    sim.Script(R"({"/cdn/assets-test/app_production/dlc/Catalog.json": [
        {"httpStatus": 404, "body": "gone"}]})");
    struct Case {
        std::string remoteUrl;
        std::string detail;
        std::string kind;
    };
    // The detail is empty for the refused connection, so only the fixed start of that message and
    // its result kind are compared.
    for (const Case& c : {Case{Cdn(), "HTTP 404", "ProtocolError"},
                          Case{"http://127.0.0.1:1", "", "ConnectionError"}}) {
        DLCManager::SetRemoteUrl(c.remoteUrl);
        const std::string start = "Couldn't download Catalog.json from " + c.remoteUrl +
                                  "/app_production/dlc/Catalog.json! " + c.detail;
        try {
            ReadCatalog();
            ADD_FAILURE() << "no failure for " << c.remoteUrl;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(start)) << message;
            EXPECT_TRUE(message.ends_with(" response result: " + c.kind)) << message;
        }
    }
    EXPECT_FALSE(DLCManager::Catalog().has_value());
}

TEST_F(DLCTest, CatalogueThatDoesNotParseKeepsThePreviousOne) {
    ReadCatalog();
    sim.Script(R"({"/cdn/assets-test/app_production/dlc/Catalog.json": [
        {"body": "{\"bundles\": [{\"address\": 7}]}"}]})");
    log.Take();
    ReadCatalog();
    // Unlike a failed download, a catalogue that can't be parsed does not make the check throw; it
    // logs one error naming the faulty member, here the number 7 where an address text belongs.
    const auto errors = Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("DLC remote Catalog couldn't be parsed!\nbundles[0].address"))
        << errors[0];
    ASSERT_TRUE(DLCManager::Catalog().has_value());
    EXPECT_EQ(DLCManager::Catalog()->bundles.size(), 3u);
}

}  // namespace
}  // namespace assettest
