// Content downloads of the asset manager against the emulator's CDN: the tagged catalogue,
// the skin index over it, the base download, download events with progress, the download
// popup's threshold, downloads that share a bundle, and catalogue updates.

#include <gtest/gtest.h>

#include <algorithm>

#include "AssetCdnSupport.h"
#include "foundation/assets/ResourceLocationDatabase.h"
#include "platform/content/TextAsset.h"

namespace assettest {
namespace {

using foundation::AssetManager;
using foundation::ResourceLocationDatabase;
using platform::content::ResourceType;
using platform::content::TextAsset;

// Size in bytes of a fixture pack on disk, the expected total when the emulator serves that file
// whole.
std::uint64_t PackSize(const std::string& name) {
    return std::filesystem::file_size(AssetFixtures() / "content/packs" / (name + ".zip"));
}

class AssetDownloadTest : public AssetCdnTest {
protected:
    // The base SetUp resets the asset layer, so the skins have to be set after it. Start is left
    // to each test, which lets a test replace the content system or its catalogue before the index
    // is built.
    void SetUp() override {
        AssetCdnTest::SetUp();
        SetSkins("Skin-A", "fallback");
        MakeContent({Cdn() + "/content/catalog.json"});
    }
    void Start(bool checkForUpdates = true) { Await(AssetManager::Initialize(checkForUpdates)); }
    LocationPtr Location(const std::string& address) {
        return ResourceLocationDatabase::GetResourceLocationByAddress(address, ResourceType::Text,
                                                                      true, true);
    }
    // The pack an address is loaded from, taken as the first dependency of its location. Null when
    // the address is not found or its location has no dependencies.
    LocationPtr PackOf(const std::string& address) {
        auto location = Location(address);
        return location && !location->dependencies.empty() ? location->dependencies.front()
                                                           : nullptr;
    }

    // Every raise of AssetsDownloading: the handles (copied) and the bundle names.
    struct Raise {
        // Both vectors arrive by reference, so they are copied to be usable after the callback has
        // returned.
        std::vector<ContentHandle> handles;
        std::vector<std::string> names;
        bool needsFeatureLoader;
    };
    std::vector<Raise> raises;
    // Declared after raises so that it is destroyed first: members go in reverse order, and the
    // callback writes into raises.
    platform::engine::Subscription subscription = AssetManager::AssetsDownloading.SubscribeScoped(
        [this](const std::vector<ContentHandle>& handles, const std::vector<std::string>& names) {
            // The popup question is asked during the raise, when the handles have just been
            // announced, and not after the download has finished.
            raises.push_back({handles, names, AssetManager::NeedsFeatureLoader(handles)});
        });
};

TEST_F(AssetDownloadTest, CatalogueRequestsCarryTheirContentVersionAndFeedTheSkinIndex) {
    Start();
    EXPECT_EQ(Requests("content/catalog.json"), (std::vector<nlohmann::json>{{{"__cv", "c1"}}}));
    // The loop below would pass on an empty list, so this makes sure there was at least one
    // request. The number of hash requests is left open.
    EXPECT_FALSE(Requests("content/catalog.hash").empty());
    for (const auto& query : Requests("content/catalog.hash")) {
        EXPECT_EQ(query, (nlohmann::json{{"__cv", "c1"}}));
    }
    EXPECT_TRUE(Logged(LogLevel::Log, "There are no catalog updates."));
    // The active skin shadows the fallback's news; the fallback fills in its legal text.
    EXPECT_EQ(PackOf("assets/texts/news")->primaryKey, "skin-a-extra");
    EXPECT_EQ(PackOf("assets/texts/legal")->primaryKey, "fallback-extra");
    // Two skins offer this address, yet the lookup gives one location, not one for each skin.
    EXPECT_EQ(
        ResourceLocationDatabase::GetResourceLocationsFromAddresses({"assets/texts/news"}).size(),
        1u);
}

TEST_F(AssetDownloadTest, BaseContentDownloadsQuietlyOnce) {
    Start();
    std::vector<std::pair<std::string, foundation::BreadcrumbMetadata>> crumbs;
    foundation::Log::BreadcrumbTraceImpl = [&](const std::string& message, const auto& metadata) {
        crumbs.emplace_back(message, metadata.value_or(foundation::BreadcrumbMetadata{}));
    };
    // Drops the start-up lines, so the log checks below see only what the base download writes.
    log.Take();
    Await(AssetManager::DownloadBaseSkinAssetsAsync());

    EXPECT_TRUE(raises.empty());
    // The text in skin-a-base is cached while the one in skin-a-extra is not, which shows that the
    // base download leaves the skin's other pack alone.
    EXPECT_TRUE(content->IsCached(PackOf("assets/texts/hello")));
    EXPECT_FALSE(content->IsCached(PackOf("assets/texts/news")));
    EXPECT_EQ(Requests("content/packs/skin-a-base.zip"),
              (std::vector<nlohmann::json>{{{"__cv", "b2"}}}));
    // Sizes are printed in millions of bytes with two decimals, so a pack of a few kilobytes reads
    // 0.00Mb.
    EXPECT_TRUE(Logged(LogLevel::Log, "Downloading [skin-a-base]: 0.00Mb"));
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0].first, "Download Resources");
    EXPECT_EQ(crumbs[0].second, (foundation::BreadcrumbMetadata{{"BundleData: ", "[skin-a-base]"},
                                                                {"downloadSize: ", "0.00Mb"}}));
    EXPECT_TRUE(AssetManager::ActiveDownloadHandles().empty());
    EXPECT_TRUE(AssetManager::CurrentlyDownloadingBundleNames().empty());

    log.Take();
    Await(AssetManager::DownloadBaseSkinAssetsAsync());
    // The request log still holds the first download, so a count of 1 means the second call sent
    // nothing.
    EXPECT_EQ(Requests("content/packs/skin-a-base.zip").size(), 1u);
    EXPECT_TRUE(Texts(LogLevel::Log).empty());
}

TEST_F(AssetDownloadTest, LoadAnnouncesItsDownloadAndReportsProgress) {
    Start();
    auto task = AssetManager::LoadSkinnedAssetAsync<TextAsset>("Assets/Texts/News");
    // The loop has not run since the call, so the event is raised inside LoadSkinnedAssetAsync
    // itself, before the task is first awaited.
    ASSERT_EQ(raises.size(), 1u);
    EXPECT_EQ(raises[0].names, std::vector<std::string>{"skin-a-extra"});
    ASSERT_EQ(raises[0].handles.size(), 1u);
    EXPECT_FALSE(raises[0].needsFeatureLoader);
    EXPECT_EQ(AssetManager::CurrentlyDownloadingBundleNames(),
              std::vector<std::string>{"skin-a-extra"});
    const ContentHandle download = raises[0].handles[0];

    std::vector<double> progress;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // The predicate doubles as a sampler: it records the progress each time RunUntil
            // evaluates it, including the pass that finds the task completed. That is why the last
            // sample must be 1.0.
            progress.push_back(download.PercentComplete());
            return task.IsCompleted();
        },
        15));
    auto news = task.Result();
    ASSERT_NE(news.Asset, nullptr);
    EXPECT_EQ(news.Asset->Text(), "News of skin a.\n");
    // Progress may stand still between samples but must not go backwards.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, PackSize("skin-a-extra"));
    EXPECT_TRUE(AssetManager::ActiveDownloadHandles().empty());
    EXPECT_TRUE(AssetManager::CurrentlyDownloadingBundleNames().empty());
    // No version for this pack in the list: it goes out untagged, with a warning.
    EXPECT_EQ(Requests("content/packs/skin-a-extra.zip"),
              std::vector<nlohmann::json>{nlohmann::json::object()});
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "Content version not found for "
                       "'cdn/assets-test/content/packs/skin-a-extra.zip'. Won't add __cv= tag to " +
                           Cdn() + "/content/packs/skin-a-extra.zip"));
    AssetManager::Release(news.Handle);
}

TEST_F(AssetDownloadTest, DownloadPopupOnlyAboveOneMegabyte) {
    Start();
    struct Case {
        const char* address;
        std::uint64_t bytes;
        bool popup;
    };
    // The limit is a decimal megabyte and is exclusive: 1000000 bytes stay quiet and one byte more
    // asks for the popup. A binary megabyte, 1048576, would fail the second case.
    for (const Case& c :
         {Case{"assets/data/exact", 1000000, false}, Case{"assets/data/over", 1000001, true}}) {
        // Both cases share the fixture's list, and the checks below expect the one raise of the
        // current load at index 0.
        raises.clear();
        auto load = Await(AssetManager::LoadSkinnedAssetAsync<TextAsset>(c.address));
        ASSERT_NE(load.Asset, nullptr) << c.address;
        ASSERT_EQ(raises.size(), 1u) << c.address;
        EXPECT_EQ(raises[0].handles[0].GetDownloadStatus().totalBytes, c.bytes);
        EXPECT_EQ(raises[0].needsFeatureLoader, c.popup) << c.address;
        AssetManager::Release(load.Handle);
    }
    EXPECT_TRUE(Logged(LogLevel::Log, "Downloading [big-exact]: 1.00Mb"));
}

TEST_F(AssetDownloadTest, DownloadSharingABundleWithARunningOneReturnsAtOnce) {
    Start();
    auto running = AssetManager::DownloadIfNeeded(Location("assets/texts/news"), true);
    // The list names two packs, skin-a-extra, which is already on its way, and fallback-extra,
    // which is not. One shared pack is enough to skip the whole call.
    auto sharing = AssetManager::DownloadIfNeeded(
        {Location("assets/texts/news"), Location("assets/texts/legal")}, true);
    // Checked before the loop runs again, while the first download is still open.
    EXPECT_TRUE(sharing.IsCompleted());
    EXPECT_FALSE(running.IsCompleted());
    Await(std::move(running));
    EXPECT_EQ(raises.size(), 1u);
    EXPECT_TRUE(content->IsCached(PackOf("assets/texts/news")));
    // The pack that was not shared is not fetched later either; a caller who needs it has to ask
    // again.
    EXPECT_FALSE(content->IsCached(PackOf("assets/texts/legal")));
    EXPECT_TRUE(Requests("content/packs/fallback-extra.zip").empty());
}

TEST_F(AssetDownloadTest, CatalogueUpdateReloadsAndRebuilds) {
    Start();
    log.Take();
    // The scripted hash differs from the one read at start-up, which is what makes the check find
    // an update. The same body is queued twice so that a second request for the hash gets the same
    // answer.
    sim.Script(R"({"/cdn/assets-test/content/catalog.hash": [{"body": "assets-2"},
                                                              {"body": "assets-2"}]})");
    Await(AssetManager::CheckForContentUpdates(true));
    const auto prints = Texts(LogLevel::Log);
    // Guards the index size() - 2 below. The two lines also fix the order: the index is rebuilt
    // before the update is reported.
    ASSERT_GE(prints.size(), 2u);
    EXPECT_TRUE(prints[prints.size() - 2].starts_with("ResourceLocationDatabase Initialized!"));
    EXPECT_EQ(prints.back(), "Catalogs updated.");
    // One request from the start and one from the reload.
    EXPECT_EQ(Requests("content/catalog.json").size(), 2u);
}

TEST_F(AssetDownloadTest, FailedUpdateCheckStillRebuilds) {
    Start();
    log.Take();
    // A server error on the hash makes the check itself fail. The index must be rebuilt all the
    // same, so the last print is the rebuild line and the failure shows up only among the errors.
    sim.Script(R"({"/cdn/assets-test/content/catalog.hash": [{"httpStatus": 500, "body": "no"}]})");
    Await(AssetManager::CheckForContentUpdates(false));
    const auto prints = Texts(LogLevel::Log);
    ASSERT_FALSE(prints.empty());
    EXPECT_TRUE(prints.back().starts_with("ResourceLocationDatabase Initialized!"));
    EXPECT_EQ(Texts(LogLevel::Error).back(), "Catalog update loading failed.");
}

TEST_F(AssetDownloadTest, AnUnreachableCatalogueStartsFromTheContentOnTheDevice) {
    // SetUp has already made a content system. It is destroyed first, because MakeContent would
    // otherwise construct the new one while the old one still exists. MakeContent then binds the
    // manager to the new one before the manager is used again.
    content.reset();
    MakeContent({Cdn() + "/content/none.json"});
    Start(false);
    EXPECT_TRUE(ResourceLocationDatabase::Initialized());
    const auto warnings = Texts(LogLevel::Warning);
    const auto unusable = std::count_if(warnings.begin(), warnings.end(), [&](const auto& text) {
        return text.starts_with("Content: catalog '" + Cdn() +
                                "/content/none.json' cannot be used (");
    });
    // Exactly one warning for the catalogue. The text is matched up to the opening bracket, so the
    // reason that follows is not pinned.
    EXPECT_EQ(unusable, 1);
    EXPECT_FALSE(AssetManager::DoesAddressableExist("assets/texts/news"));  // its entry
}

}  // namespace
}  // namespace assettest
