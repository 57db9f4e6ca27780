// The emulator's start-up content read by the client's own asset layer, in the order of a
// start-up: the content versions, the content system's catalogue, the content-pack catalogue,
// the active skin's base content, then a content pack by address. Every CDN request carries
// its content version.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/assets/ResourceLocationDatabase.h"
#include "foundation/assets/SharedProperties.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Sprite.h"
#include "platform/content/TextAsset.h"
#include "platform/device/info/RuntimePlatform.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"
#include "support/BackendSim.h"

namespace {

using foundation::AssetManager;
using foundation::DLCManager;
using nlohmann::json;
using platform::content::ContentHandle;
using platform::content::ResourceType;

// Joins a real emulator, HTTP client and content system on one loop. SetUp puts the versions and
// the CDN address in place before a test makes its first content request.
class StartUpContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset layer keeps its state in statics, so it is cleared before the test as well as
        // after it.
        foundation::internal::ResetAssetLayer();
        foundation::SkinManager skins;
        skins.activeSkin = "default";
        skins.fallbackSkin = "default";
        skins.OnEnable();

        // The version list maps a content path to its version. It has to be set before any content
        // is fetched, since the test expects the version on each of those requests.
        foundation::SharedProperties::ContentVersions versions;
        const json list = json::parse(sim.Get("/cdn/app_production/cv.json").body);
        for (const auto& [path, version] : list.items()) {
            versions[path] = version.get<std::string>();
        }
        foundation::SharedProperties::SetCDNContentVersions(versions);

        platform::content::ContentOptions options;
        // Nothing is created at this path in the temporary folder, so the content has to come from
        // the remote catalogue.
        options.contentRoot = folder.Path() / "no-local-content";
        options.cacheRoot = folder.Path() / "cache";
        options.remoteCatalogUrls = {Cdn() + "/content/catalog.json"};
        content = std::make_unique<platform::content::ContentSystem>(loop, options);
        AssetManager::SetContentSystem(content.get());
        DLCManager::SetHttpClient(&http);
        // Platform and player version become part of a content pack's path: Android and 1.0.0
        // appear below as dlc/1-0-0/Android/lobby-welcome.
        DLCManager::SetPlatform(platform::device::RuntimePlatform::Android);
        DLCManager::SetPlayerVersion("1.0.0");
        DLCManager::SetRemoteUrl(Cdn());
    }
    void TearDown() override {
        // The asset layer was given a plain pointer to the content system, so it is reset before
        // that system is destroyed.
        foundation::internal::ResetAssetLayer();
        content.reset();
    }

    std::string Cdn() const { return sim.BaseUrl() + "/cdn"; }

    template <class Awaited>
    bool Finish(const Awaited& task) {
        // False both when the task does not complete within the limit and when it completes with
        // an error. The loop has to be run here, because the work advances on it.
        return loop.RunUntil([&] { return task.IsCompleted(); }, 15) && !task.IsFaulted();
    }
    // Loads one asset by address and type, taking the first location found. An address without a
    // location fails the test and gives an empty handle.
    ContentHandle Load(const std::string& address, ResourceType type) {
        auto found = content->Locate(address, type);
        if (found.empty()) {
            ADD_FAILURE() << "no location for " << address;
            return {};
        }
        ContentHandle handle = content->LoadAssetAsync(found.front(), type);
        // A handle that is invalid ends the wait too, so a refused load does not use up the whole
        // limit.
        EXPECT_TRUE(loop.RunUntil([&] { return !handle.IsValid() || handle.IsDone(); }, 15));
        return handle;
    }

    foundationtest::LogCapture log;
    foundationtest::TempFolder folder;
    testsupport::BackendSim sim;
    // Members are destroyed in reverse order: the HTTP client goes before the loop it is bound to,
    // and the loop before the clock it reads.
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    platform::net::HttpClient http{loop};
    std::unique_ptr<platform::content::ContentSystem> content;
};

TEST_F(StartUpContent, BaseContentAndContentPackLoadWithTheirVersions) {
    auto initialize = AssetManager::Initialize(true);
    ASSERT_TRUE(Finish(initialize));
    // Both are started before either is awaited, so the pack catalogue and the base content load
    // side by side on the loop.
    auto catalogue = DLCManager::CheckForUpdatesAsync();
    auto base = AssetManager::DownloadBaseSkinAssetsAsync();
    ASSERT_TRUE(Finish(catalogue));
    ASSERT_TRUE(Finish(base));
    // The emulator's "default-base" pack: its three common entries, the 15 country flags, the
    // two button sounds, the wallet's chip and the search's four rudevav headers.
    EXPECT_EQ(foundation::ResourceLocationDatabase::GetBaseSkinResourceLocations().size(), 25u);

    const ContentHandle welcome = Load("common/texts/welcome", ResourceType::Text);
    // Asserted, not just expected, because the next check dereferences the result.
    ASSERT_NE(welcome.ResultAs<platform::content::TextAsset>(), nullptr);
    EXPECT_EQ(welcome.ResultAs<platform::content::TextAsset>()->Text(),
              "Welcome to Vantaro Casino!\n");
    const ContentHandle logo = Load("common/sprites/logo", ResourceType::Sprite);
    EXPECT_NE(logo.ResultAs<platform::content::Sprite>(), nullptr);

    auto pack = DLCManager::LoadAssetBundleAsync("lobby-welcome");
    ASSERT_TRUE(Finish(pack));
    // A task can complete without an error and still hold no pack, so this is checked before the
    // pack is used.
    ASSERT_TRUE(pack.Result());
    EXPECT_EQ(pack.Result()->Name(), "lobby-welcome");
    EXPECT_EQ(pack.Result()->Locations().size(), 2u);
    DLCManager::ReleaseBundle("lobby-welcome");

    std::vector<std::string> cdnPaths;
    for (const auto& entry : json::parse(sim.Log())) {
        const std::string path = entry["path"];
        // The version list itself is left out: the fixture fetched it without a version, as the
        // versions are only known once it has been read.
        if (path.starts_with("/cdn/") && path != "/cdn/app_production/cv.json") {
            cdnPaths.push_back(path);
            EXPECT_TRUE(entry["query"].contains("__cv")) << path;
        }
    }
    // The overlapping loads may send their requests in varying order, so the paths are compared
    // sorted. Duplicates stay in the list, which lets it also catch a file fetched more often than
    // expected.
    std::sort(cdnPaths.begin(), cdnPaths.end());
    // The hash twice: once with the catalogue, once by the update check. Each pack once.
    EXPECT_EQ(cdnPaths, (std::vector<std::string>{
                            "/cdn/app_production/dlc/1-0-0/Android/lobby-welcome",
                            "/cdn/app_production/dlc/Catalog.json", "/cdn/content/catalog.hash",
                            "/cdn/content/catalog.hash", "/cdn/content/catalog.json",
                            "/cdn/content/packs/default-base.zip"}));
}

}  // namespace
