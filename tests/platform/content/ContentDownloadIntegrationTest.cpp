// The content system against the backend emulator's CDN: catalogues, pack downloads into the
// cache, progress, broken packs, the URL hook, catalogue updates and packs loaded by URL.
// Fixtures: tools/backend-sim/static/cdn/content-test (see make-fixtures.py there).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteArray.h"
#include "platform/content/TextAsset.h"
#include "platform/content/Texture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "support/BackendSim.h"
#include "support/CasePrinter.h"

namespace platform::content {
namespace {

using engine::LogLevel;
using engine::Object;
using testing::CdnFixtures;
using testing::LogCapture;
using testing::TempFolder;

constexpr const char* kCatalogPath = "/cdn/content-test/catalog.json";
constexpr const char* kHashPath = "/cdn/content-test/catalog.hash";
constexpr const char* kBasePath = "/cdn/content-test/packs/base.zip";
constexpr const char* kExtraPath = "/cdn/content-test/packs/extra.zip";

std::uint64_t FixtureSize(const char* relative) {
    return std::filesystem::file_size(CdnFixtures() / relative);
}

class ContentDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TemplateRegistry::Register("tests/content/badge",
                                           [](Object& root) { Object::Create("Ribbon", &root); });
        engine::SceneRegistry::Register("tests/content/lobby",
                                        [](engine::Scene& scene) { scene.CreateObject("Lobby"); });
        content = MakeSystem();
    }
    void TearDown() override {
        content.reset();
        engine::TemplateRegistry::Unregister("tests/content/badge");
        engine::SceneRegistry::Unregister("tests/content/lobby");
    }

    std::unique_ptr<ContentSystem> MakeSystem() {
        ContentOptions options;
        options.contentRoot = folder.Path() / "no-local-content";
        options.cacheRoot = folder.Path() / "cache";
        options.requestTimeoutSeconds = 10;
        return std::make_unique<ContentSystem>(loop, options);
    }
    std::string Url(const std::string& path) const { return sim.BaseUrl() + path; }

    bool Finish(const ContentHandle& handle) { return testing::WaitFor(loop, handle, 15); }
    bool Succeeds(const ContentHandle& handle) {
        return Finish(handle) && handle.Status() == OperationStatus::Succeeded;
    }
    void LoadCatalog(const char* path = kCatalogPath) {
        ContentHandle load = content->LoadCatalogAsync(Url(path));
        ASSERT_TRUE(Succeeds(load)) << load.OperationException();
    }
    LocationPtr One(const char* address, ResourceType type) {
        auto found = content->Locate(address, type);
        EXPECT_EQ(found.size(), 1u) << address;
        return found.empty() ? nullptr : found.front();
    }

    // Requests the emulator saw for a path, with their query strings.
    std::vector<nlohmann::json> Requests(const std::string& path) const {
        std::vector<nlohmann::json> found;
        for (const auto& entry : nlohmann::json::parse(sim.Log())) {
            if (entry.at("path") == path) {
                found.push_back(entry.at("query"));
            }
        }
        return found;
    }
    std::vector<std::string> CachedPacks() const {
        std::vector<std::string> packs;
        for (const auto& file : folder.Files()) {
            if (file.starts_with("cache/packs/")) {
                packs.push_back(file);
            }
        }
        return packs;
    }

    TempFolder folder;
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    testsupport::BackendSim sim;
    std::unique_ptr<ContentSystem> content;
};

TEST_F(ContentDownloadTest, ACatalogueBringsLabelledLocationsWithTheirPacks) {
    LoadCatalog();
    auto base = content->LocationsByLabels("sample-skin", "sample-base");
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0]->primaryKey, "remote/sprites/gem");
    EXPECT_EQ(base[1]->primaryKey, "remote/sheets/cards");
    ASSERT_EQ(base[0]->dependencies.size(), 1u);
    EXPECT_EQ(base[0]->dependencies[0]->primaryKey, "test-base");
    EXPECT_EQ(base[0]->dependencies[0]->internalId, Url(kBasePath));
    EXPECT_EQ(content->LocationsByLabel("sample-skin").size(), 6u);
    EXPECT_EQ(content->Catalog().SourceIds().back(), Url(kCatalogPath));
}

TEST_F(ContentDownloadTest, DownloadSizeCountsOnlyPacksNotYetCached) {
    LoadCatalog();
    const auto base = content->LocationsByLabel("sample-base");
    const auto all = content->LocationsByLabel("sample-skin");
    EXPECT_EQ(content->GetDownloadSize(base), FixtureSize("packs/base.zip"));
    EXPECT_EQ(content->GetDownloadSize(all),
              FixtureSize("packs/base.zip") + FixtureSize("packs/extra.zip"));

    ContentHandle download = content->DownloadDependencies(base);
    ASSERT_TRUE(Succeeds(download)) << download.OperationException();
    EXPECT_EQ(content->GetDownloadSize(base), 0u);
    EXPECT_EQ(content->GetDownloadSize(all), FixtureSize("packs/extra.zip"));
    EXPECT_TRUE(content->IsCached(base[0]->dependencies[0]));
}

TEST_F(ContentDownloadTest, ProgressAdvancesAsEachPacksBytesArrive) {
    LoadCatalog();
    // The extra pack goes through a redirect that the emulator answers late.
    sim.Script(R"({"/__sim/redirect": [{"httpStatus": 302, "delayMs": 1500, "body": "",
                   "headers": {"Location": "/cdn/content-test/packs/extra.zip"}}]})");
    const std::string extraUrl = Url(kExtraPath);
    content->SetWebRequestUrlTransform(
        [&](const std::string& url) { return url == extraUrl ? Url("/__sim/redirect") : url; });
    const auto all = content->LocationsByLabel("sample-skin");
    const std::uint64_t total = content->GetDownloadSize(all);
    ContentHandle download = content->DownloadDependencies(all);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, 0u);  // counted once it runs

    std::vector<double> seen;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            if (seen.empty() || seen.back() != download.PercentComplete()) {
                seen.push_back(download.PercentComplete());
            }
            return download.IsDone();
        },
        15));
    ASSERT_EQ(download.Status(), OperationStatus::Succeeded) << download.OperationException();
    const DownloadStatus status = download.GetDownloadStatus();
    EXPECT_EQ(status.totalBytes, total);
    EXPECT_EQ(status.downloadedBytes, total);
    EXPECT_TRUE(status.isDone);
    EXPECT_EQ(status.Percent(), 1.0);
    const double baseShare = static_cast<double>(FixtureSize("packs/base.zip")) / total;
    EXPECT_NE(std::find(seen.begin(), seen.end(), baseShare), seen.end())
        << "no step at the base pack's share";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0);
}

TEST_F(ContentDownloadTest, ACachedPackIsNotDownloadedAgain) {
    LoadCatalog();
    const auto base = content->LocationsByLabel("sample-base");
    // Two downloads at once share one request.
    ContentHandle first = content->DownloadDependencies(base);
    ContentHandle second = content->DownloadDependencies(base);
    ASSERT_TRUE(Succeeds(first) && Succeeds(second));
    EXPECT_EQ(Requests(kBasePath).size(), 1u);

    ContentHandle again = content->DownloadDependencies(base);
    ASSERT_TRUE(Succeeds(again));
    ContentHandle load = content->LoadAssetAsync(base[0]);
    ASSERT_TRUE(Succeeds(load));
    EXPECT_EQ(Requests(kBasePath).size(), 1u);

    // A new start with the same cache folder finds it too.
    content = MakeSystem();
    LoadCatalog();
    EXPECT_EQ(content->GetDownloadSize(content->LocationsByLabel("sample-base")), 0u);
    ContentHandle reload = content->LoadAssetAsync(One("remote/sprites/gem", ResourceType::Sprite));
    ASSERT_TRUE(Succeeds(reload));
    EXPECT_EQ(Requests(kBasePath).size(), 1u);
}

TEST_F(ContentDownloadTest, LoadsFetchTheirPacksAndDecodeFromThem) {
    LoadCatalog();
    ContentHandle gem = content->LoadAssetAsync(One("remote/sprites/gem", ResourceType::Sprite));
    ContentHandle cards = content->LoadAssetAsync(One("remote/sheets/cards", ResourceType::Sprite),
                                                  ResourceType::SpriteArray);
    ContentHandle banner =
        content->LoadAssetAsync(One("remote/photos/banner", ResourceType::Texture));
    ContentHandle news = content->LoadAssetAsync(One("remote/texts/news", ResourceType::Text));
    ASSERT_TRUE(Succeeds(gem)) << gem.OperationException();
    ASSERT_TRUE(Succeeds(cards)) << cards.OperationException();
    ASSERT_TRUE(Succeeds(banner)) << banner.OperationException();
    ASSERT_TRUE(Succeeds(news)) << news.OperationException();
    EXPECT_EQ(gem.ResultAs<Sprite>()->Width(), 6);
    EXPECT_EQ(gem.ResultAs<Sprite>()->GetTexture().GetPixel(0, 0),
              (engine::Color{1, 215 / 255.0, 0, 1}));
    ASSERT_EQ(cards.ResultAs<SpriteArray>()->Count(), 2u);
    EXPECT_NE(cards.ResultAs<SpriteArray>()->Find("card-b"), nullptr);
    EXPECT_EQ(banner.ResultAs<Texture>()->Width(), 10);
    EXPECT_EQ(banner.ResultAs<Texture>()->Height(), 4);
    EXPECT_EQ(news.ResultAs<TextAsset>()->Text(), "Fresh news from the CDN.\n");
    EXPECT_EQ(Requests(kBasePath).size(), 1u);
    EXPECT_EQ(Requests(kExtraPath).size(), 1u);
}

TEST_F(ContentDownloadTest, PackTemplatesInstantiateAndPackScenesLoad) {
    LoadCatalog();
    Object& parent = Object::Create("Hud");
    ContentHandle badge = content->InstantiateAsync(
        One("remote/prefabs/badge", ResourceType::ObjectTemplate), &parent);
    ContentHandle lobby = content->LoadSceneAsync(One("remote/scenes/lobby", ResourceType::Scene));
    ASSERT_TRUE(Succeeds(badge)) << badge.OperationException();
    ASSERT_TRUE(Succeeds(lobby)) << lobby.OperationException();
    EXPECT_EQ(badge.Instance()->Name(), "badge(Clone)");
    EXPECT_NE(badge.Instance()->Find("Ribbon"), nullptr);
    EXPECT_EQ(lobby.GetScene()->Name(), "remote/scenes/lobby");
    // Both needed their packs first.
    EXPECT_EQ(Requests(kExtraPath).size(), 1u);
    EXPECT_EQ(Requests(kBasePath).size(), 1u);
}

struct BrokenPack {
    const char* name;
    const char* address;
    const char* error;
};

using testsupport::PrintTo;

class BrokenPackDownload : public ContentDownloadTest,
                           public ::testing::WithParamInterface<BrokenPack> {};

TEST_P(BrokenPackDownload, FailsClearlyAndLeavesNoCacheEntry) {
    LogCapture log;
    LoadCatalog("/cdn/content-test/broken-packs.json");
    const auto location = One(GetParam().address, ResourceType::Sprite);
    ContentHandle download = content->DownloadDependencies({location});
    ASSERT_TRUE(Finish(download));
    EXPECT_EQ(download.Status(), OperationStatus::Failed);
    EXPECT_NE(download.OperationException().find(GetParam().error), std::string::npos)
        << download.OperationException();
    EXPECT_TRUE(CachedPacks().empty()) << CachedPacks().front();

    // A load of it fails the same way, with a log line; nothing is kept.
    ContentHandle load = content->LoadAssetAsync(location);
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_NE(load.OperationException().find(GetParam().error), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().address));
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    EXPECT_TRUE(CachedPacks().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenPackDownload,
    ::testing::Values(BrokenPack{"truncated", "broken/sprites/truncated",
                                 "Pack 'test-truncated' from "},
                      BrokenPack{"corrupt", "broken/sprites/corrupt", "is damaged"},
                      BrokenPack{"short", "broken/sprites/short", "the catalogue says"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContentDownloadTest, TruncatedPackNamesTheZipFault) {
    LoadCatalog("/cdn/content-test/broken-packs.json");
    ContentHandle download =
        content->DownloadDependencies({One("broken/sprites/truncated", ResourceType::Sprite)});
    ASSERT_TRUE(Finish(download));
    EXPECT_NE(download.OperationException().find("is broken: not a valid zip file"),
              std::string::npos)
        << download.OperationException();
}

TEST_F(ContentDownloadTest, TheUrlHookRewritesEveryRequest) {
    std::vector<std::string> asked;
    content->SetWebRequestUrlTransform([&](const std::string& url) {
        asked.push_back(url.substr(sim.BaseUrl().size()));
        return url + "?__cv=42";
    });
    LoadCatalog();
    ContentHandle download =
        content->DownloadDependencies(content->LocationsByLabel("sample-skin"));
    ASSERT_TRUE(Succeeds(download)) << download.OperationException();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{kHashPath, kCatalogPath, kBasePath, kExtraPath}));
    for (const char* path : {kHashPath, kCatalogPath, kBasePath, kExtraPath}) {
        const auto requests = Requests(path);
        ASSERT_EQ(requests.size(), 1u) << path;
        EXPECT_EQ(requests[0], (nlohmann::json{{"__cv", "42"}})) << path;
    }
}

TEST_F(ContentDownloadTest, AHookThatFailsFailsTheRequestOnly) {
    content->SetWebRequestUrlTransform(
        [](const std::string&) -> std::string { throw std::runtime_error("no version list"); });
    ContentHandle load = content->LoadCatalogAsync(Url(kCatalogPath));
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_NE(load.OperationException().find("the URL transform failed for"), std::string::npos)
        << load.OperationException();
    content->SetWebRequestUrlTransform({});
    LoadCatalog();
}

TEST_F(ContentDownloadTest, ABadCatalogueFailsAndKeepsThePreviousOne) {
    LoadCatalog();
    ContentHandle bad = content->LoadCatalogAsync(Url("/cdn/content-test/bad-catalog.json"));
    ASSERT_TRUE(Finish(bad));
    EXPECT_EQ(bad.Status(), OperationStatus::Failed);
    EXPECT_NE(bad.OperationException().find("is invalid: entries[0].type: unknown type 'Hologram'"),
              std::string::npos)
        << bad.OperationException();
    EXPECT_FALSE(content->Catalog().HasSource(Url("/cdn/content-test/bad-catalog.json")));

    // An update that brings a broken copy of a loaded catalogue keeps the old copy.
    LogCapture log;
    sim.Script(R"({"/cdn/content-test/catalog.hash": [{"body": "v2"}],
                   "/cdn/content-test/catalog.json": [{"body": "{\"entries\": ["}]})");
    ContentHandle update = content->UpdateCatalogs({Url(kCatalogPath)});
    ASSERT_TRUE(Finish(update));
    EXPECT_EQ(update.Status(), OperationStatus::Failed);
    EXPECT_NE(update.OperationException().find("is invalid: not valid JSON"), std::string::npos)
        << update.OperationException();
    EXPECT_TRUE(update.CatalogIds().empty());
    EXPECT_EQ(content->LocationsByLabel("sample-skin").size(), 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(the previous copy is kept)"));
    // The kept copy keeps its old hash too: against the static hash file nothing is new.
    ContentHandle check = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Succeeds(check));
    EXPECT_TRUE(check.CatalogIds().empty());
}

TEST_F(ContentDownloadTest, CatalogueUpdatesAreFoundByTheirHashFile) {
    LoadCatalog();
    ContentHandle none = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Succeeds(none));
    EXPECT_TRUE(none.CatalogIds().empty());

    nlohmann::json updated =
        nlohmann::json::parse(testing::ReadFile(CdnFixtures() / "catalog.json"));
    updated["entries"].push_back({{"address", "remote/texts/later"},
                                  {"type", "Text"},
                                  {"pack", "test-extra"},
                                  {"file", "news.txt"},
                                  {"labels", {"sample-new"}}});
    sim.Script(nlohmann::json{{kHashPath, {{{"body", "v2"}}, {{"body", "v2"}}, {{"body", "v2"}}}},
                              {kCatalogPath, {{{"body", updated.dump()}}}}}
                   .dump());
    ContentHandle check = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Succeeds(check));
    EXPECT_EQ(check.CatalogIds(), (std::vector<std::string>{Url(kCatalogPath)}));

    ContentHandle update = content->UpdateCatalogs({});  // every catalogue with an update
    ASSERT_TRUE(Succeeds(update)) << update.OperationException();
    EXPECT_EQ(update.CatalogIds(), (std::vector<std::string>{Url(kCatalogPath)}));
    EXPECT_EQ(content->LocationsByLabel("sample-new").size(), 1u);

    ContentHandle unknown = content->UpdateCatalogs({"http://127.0.0.1:1/elsewhere.json"});
    ASSERT_TRUE(Finish(unknown));
    EXPECT_EQ(unknown.Status(), OperationStatus::Failed);
    EXPECT_NE(unknown.OperationException().find("no catalog 'http://127.0.0.1:1/elsewhere.json'"),
              std::string::npos);
}

TEST_F(ContentDownloadTest, AnUnreachableHashFileFailsTheCheck) {
    LoadCatalog();
    sim.Script(R"({"/cdn/content-test/catalog.hash": [{"httpStatus": 500, "body": "down"}]})");
    ContentHandle check = content->CheckForCatalogUpdates();
    ASSERT_TRUE(Finish(check));
    EXPECT_EQ(check.Status(), OperationStatus::Failed);
    EXPECT_NE(check.OperationException().find("Checking catalog '" + Url(kCatalogPath) +
                                              "' for updates failed: GET " + Url(kHashPath) +
                                              " failed: HTTP 500"),
              std::string::npos)
        << check.OperationException();
}

TEST_F(ContentDownloadTest, WithoutNetworkTheCachedCatalogueIsUsed) {
    LoadCatalog();
    content = MakeSystem();
    LogCapture log;
    sim.Script(R"({"/cdn/content-test/catalog.hash": [{"drop": "close"}],
                   "/cdn/content-test/catalog.json": [{"drop": "close"}]})");
    LoadCatalog();
    EXPECT_EQ(content->LocationsByLabel("sample-skin").size(), 6u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be downloaded"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "using the cached copy"));
}

TEST_F(ContentDownloadTest, InitializeLoadsTheConfiguredCatalogues) {
    ContentOptions options;
    options.contentRoot = testing::SamplesRoot();
    options.cacheRoot = folder.Path() / "cache";
    options.remoteCatalogUrls = {Url(kCatalogPath), Url("/cdn/content-test/missing.json")};
    content = std::make_unique<ContentSystem>(loop, options);
    LogCapture log;
    ContentHandle init = content->InitializeAsync();
    ASSERT_TRUE(Finish(init));
    // A catalogue that cannot be used is a warning, not a failure of the start.
    EXPECT_EQ(init.Status(), OperationStatus::Succeeded) << init.OperationException();
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Content: catalog '" + Url("/cdn/content-test/missing.json") + "' cannot be used (GET "));
    // The local content and the good catalogue are there all the same.
    EXPECT_FALSE(content->Locate("samples/sprites/coin").empty());
    EXPECT_FALSE(content->Locate("remote/sprites/gem").empty());
}

// Each way a remote catalogue cannot be used at the start: the start goes on with one warning
// naming the URL and the reason, from the copy cached by an earlier start when there is one.
TEST_F(ContentDownloadTest, AnUnusableCatalogueAtTheStartFallsBackToWhatIsOnTheDevice) {
    struct Case {
        std::string name;
        std::string script;
        std::string reason;
    };
    const std::string catalog = kCatalogPath;
    const std::string hash = kHashPath;
    const Case cases[] = {
        {"missing", R"({")" + catalog + R"(": [{"httpStatus": 404, "body": "no"}]})", "HTTP 404"},
        {"not JSON", R"({")" + catalog + R"(": [{"body": "<html>"}]})", "is invalid"},
        {"wrong shape", R"({")" + catalog + R"(": [{"body": {"entries": 3}}]})", "is invalid"},
        {"unreachable", R"({")" + catalog + R"(": [{"drop": "reset"}]})", "failed: "},
        {"slow",
         R"({")" + catalog + R"(": [{"delayMs": 3000}], ")" + hash + R"(": [{"delayMs": 3000}]})",
         "Timeout"},
    };
    for (const bool cached : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + (cached ? ", cached" : ", nothing cached"));
            TempFolder cache;
            ContentOptions options;
            options.contentRoot = testing::SamplesRoot();
            options.cacheRoot = cache.Path();
            options.remoteCatalogUrls = {Url(kCatalogPath)};
            options.catalogTimeoutSeconds = 1;
            if (cached) {
                ContentSystem first(loop, options);
                ASSERT_TRUE(Succeeds(first.InitializeAsync()));
            }
            content = std::make_unique<ContentSystem>(loop, options);
            sim.Script(c.script);
            LogCapture log;
            const auto start = std::chrono::steady_clock::now();
            ContentHandle init = content->InitializeAsync();
            ASSERT_TRUE(Finish(init));
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
            EXPECT_EQ(init.Status(), OperationStatus::Succeeded);
            EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                    [](const auto& line) {
                                        return line.level == LogLevel::Warning ||
                                               line.level == LogLevel::Error;
                                    }),
                      1);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "Content: catalog '" + Url(kCatalogPath) +
                                                            "' cannot be used ("));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, cached ? "starting from the cached copy"
                                                               : "starting from the compiled-in"));
            EXPECT_FALSE(content->Locate("samples/sprites/coin").empty());
            EXPECT_EQ(content->Locate("remote/sprites/gem").empty(), !cached);
            // A copy from the cache is not checked against the host that just failed.
            ContentHandle check = content->CheckForCatalogUpdates();
            ASSERT_TRUE(Succeeds(check));
            EXPECT_TRUE(check.CatalogIds().empty());
            content.reset();
            sim.Reset();
        }
    }
}

TEST_F(ContentDownloadTest, PacksLoadByUrlAndVersionAndJoinTheCatalogue) {
    const std::string url = Url(kBasePath);
    ContentHandle load = content->LoadPack(url, 3);
    ASSERT_TRUE(Succeeds(load)) << load.OperationException();
    ContentPack* pack = load.Pack();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Name(), "test-base");
    EXPECT_EQ(pack->Version(), 3u);
    ASSERT_EQ(pack->Locations().size(), 2u);
    EXPECT_EQ(content->LocationsByLabel("pack-base").size(), 2u);
    EXPECT_EQ(content->LoadedPacks(), (std::vector<ContentPack*>{pack}));

    ContentHandle gem = content->LoadAssetAsync(One("remote/sprites/gem", ResourceType::Sprite));
    ASSERT_TRUE(Succeeds(gem)) << gem.OperationException();
    engine::Ref<const Asset> gemAsset(gem.Result());

    ContentHandle same = content->LoadPack(url, 3);
    ASSERT_TRUE(Succeeds(same));
    EXPECT_EQ(same.Pack(), pack);
    ContentHandle other = content->LoadPack(url, 4);
    ASSERT_TRUE(Finish(other));
    EXPECT_EQ(other.Status(), OperationStatus::Failed);
    EXPECT_NE(other.OperationException().find("is loaded with version 3"), std::string::npos);
    EXPECT_EQ(Requests(kBasePath).size(), 1u);

    engine::Ref<ContentPack> packRef(pack);
    content->UnloadPack(*pack, true);
    EXPECT_FALSE(packRef);
    EXPECT_EQ(load.Pack(), nullptr);
    EXPECT_FALSE(gem.IsValid());
    EXPECT_FALSE(gemAsset);
    EXPECT_TRUE(content->LocationsByLabel("pack-base").empty());

    // The same version comes from the cache; a new one is downloaded and replaces it.
    ContentHandle cached = content->LoadPack(url, 3);
    ASSERT_TRUE(Succeeds(cached));
    EXPECT_EQ(Requests(kBasePath).size(), 1u);
    content->UnloadPack(*cached.Pack(), false);
    ContentHandle newer = content->LoadPack(url, 4);
    ASSERT_TRUE(Succeeds(newer));
    EXPECT_EQ(Requests(kBasePath).size(), 2u);
    const auto packs = CachedPacks();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_TRUE(packs[0].ends_with("/4.zip")) << packs[0];
}

TEST_F(ContentDownloadTest, UnloadingAPackCanKeepWhatWasLoadedFromIt) {
    ContentHandle load = content->LoadPack(Url(kExtraPath), 1);
    ASSERT_TRUE(Succeeds(load));
    ContentHandle news = content->LoadAssetAsync(One("remote/texts/news", ResourceType::Text));
    ASSERT_TRUE(Succeeds(news));
    content->UnloadPack(*load.Pack(), false);
    EXPECT_TRUE(news.IsValid());
    EXPECT_EQ(news.ResultAs<TextAsset>()->Text(), "Fresh news from the CDN.\n");
    EXPECT_TRUE(content->Locate("remote/texts/news").empty());
}

struct BrokenUrlPack {
    const char* name;
    const char* path;
    const char* error;
};

class BrokenPackByUrl : public ContentDownloadTest,
                        public ::testing::WithParamInterface<BrokenUrlPack> {};

TEST_P(BrokenPackByUrl, FailsAndCachesNothing) {
    ContentHandle load = content->LoadPack(Url(GetParam().path), 1);
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(load.Status(), OperationStatus::Failed);
    EXPECT_NE(load.OperationException().find(GetParam().error), std::string::npos)
        << load.OperationException();
    EXPECT_EQ(load.Pack(), nullptr);
    EXPECT_TRUE(content->LoadedPacks().empty());
    EXPECT_TRUE(CachedPacks().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenPackByUrl,
    ::testing::Values(
        BrokenUrlPack{"truncated", "/cdn/content-test/packs/truncated.zip", "not a valid zip file"},
        BrokenUrlPack{"corrupt", "/cdn/content-test/packs/corrupt.zip", "is damaged"},
        BrokenUrlPack{"not_a_zip", "/cdn/content-test/catalog.json", "not a valid zip file"},
        BrokenUrlPack{"missing", "/cdn/content-test/packs/none.zip", "HTTP 404"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform::content
