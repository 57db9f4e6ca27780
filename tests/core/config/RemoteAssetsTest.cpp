// RemoteAssets without network: addresses, cache keys, the stored table and the cache step.

#include "core/config/RemoteAssets.h"

#include <gtest/gtest.h>

#include "RemoteAssetsFixture.h"
#include "foundation/Encryption.h"
#include "support/SourcePaths.h"

namespace remoteassetstest {
namespace {

// Shared base of the plain tests here and of CacheStepTest. A test builds its assets with
// Make(cdn), prepares the table or the cache file, then checks the results.
class RemoteAssetsTest : public RemoteAssetsFixture<platform::engine::ManualClock> {
protected:
    std::filesystem::path Coin() const {
        return std::filesystem::path(CASINO_SOURCE_DIR) / "content/samples/coin.png";
    }
    std::string cdn = "https://cdn.test";
};

TEST_F(RemoteAssetsTest, RelativeAddressesLieInTheProductionFolderFixedAtFirstUse) {
    auto assets = Make(cdn);
    // This first use fixes the production folder for the object, so it has to come before cdn
    // changes below.
    EXPECT_EQ(assets->TurnAddressToUri("images/a.png"),
              "https://cdn.test/app_production/images/a.png");
    EXPECT_EQ(assets->TurnAddressToUri("https://other.test/b.png?x=1"),
              "https://other.test/b.png?x=1");
    cdn = "https://changed.test";
    auto later = Make(cdn);
    EXPECT_EQ(assets->AppProduction(), "https://cdn.test/app_production");
    EXPECT_EQ(later->AppProduction(), "https://changed.test/app_production");
}

TEST_F(RemoteAssetsTest, CacheKeyIsTheDigestOfHostAndPath) {
    const std::string key = foundation::Encryption::GetMD5Hash("cdn.test/app_production/a%20b.png");
    EXPECT_EQ(RemoteAssets::GetCacheKey("https://cdn.test/app_production/a%20b.png"), key);
    // Host case, port and query do not reach the digest, so CDN.test:8443 with ?__cv=7 shares one
    // key with the plain address. The escaped %20 stays as written.
    EXPECT_EQ(RemoteAssets::GetCacheKey("https://CDN.test:8443/app_production/a%20b.png?__cv=7"),
              key);
    EXPECT_NE(RemoteAssets::GetCacheKey("https://cdn.test/app_production/a.png"), key);
}

TEST_F(RemoteAssetsTest, NoVersionWithoutTheList) {
    auto assets = Make(cdn);
    EXPECT_EQ(assets->GetContentVersion("https://cdn.test/app_production/a.png"), std::nullopt);
    EXPECT_TRUE(assets->CdnContentVersions().empty());
}

TEST_F(RemoteAssetsTest, StoredTableIsReadBackAndAnUnreadableOneCountsAsEmpty) {
    auto assets = Make(cdn);
    // An entry the stored table lacks: it must be gone after the load, which shows that reading
    // replaces the table in memory and does not merge into it.
    assets->SetCachedFileVersions({{"k", "1"}});
    foundation::LocalStorage::SetPlayerPref(RemoteAssets::CacheLookUpKey,
                                            std::map<std::string, std::string>{{"a", "3"}});
    assets->LoadCachedLookup();
    EXPECT_EQ(assets->CachedFileVersions(), (RemoteAssets::Versions{{"a", "3"}}));
    // The number 3 stands where a string is expected. That spoils the whole table, so the entry
    // read just before goes too.
    store.SetString(RemoteAssets::CacheLookUpKey, R"({"a": 3})");
    assets->LoadCachedLookup();
    EXPECT_TRUE(assets->CachedFileVersions().empty());
}

TEST_F(RemoteAssetsTest, CacheWritesTheBytesAndTheWholeTable) {
    auto assets = Make(cdn);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    assets->Cache(bytes, "k1", "5");
    assets->Cache(bytes, "k2", "6");
    // Second write for k1: its version goes from 5 to 7, k2 keeps 6, and the file is overwritten,
    // so its size stays 3 and not 6.
    assets->Cache(bytes, "k1", "7");
    EXPECT_EQ(std::filesystem::file_size(CacheFile("k1")), 3u);
    EXPECT_EQ(StoredTable(), (std::map<std::string, std::string>{{"k1", "7"}, {"k2", "6"}}));
}

struct CacheCase {
    std::string name;
    std::string tableVersion;  // "" for no entry
    bool file;                 // the cache file exists (the sample coin)
    bool brokenFile;           // ... holding bytes that are no picture
    // Empty when the list knows no version; a cached entry then counts as current.
    std::string listVersion;
    bool image;
    bool entryKept;
    // Each line's level and beginning (paths differ per run).
    std::vector<Line> lines;
};

// gtest finds this through the argument's namespace, so it stays beside CacheCase; without it a
// failing case would be printed as raw bytes.
void PrintTo(const CacheCase& c, std::ostream* out) {
    *out << c.name;
}

class CacheStepTest : public RemoteAssetsTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(CacheStepTest, AnswersFromTheCacheOrDropsTheEntry) {
    const auto& c = GetParam();
    auto assets = Make(cdn);
    if (!c.tableVersion.empty()) {
        assets->SetCachedFileVersions({{"key", c.tableVersion}});
    }
    if (c.file) {
        WriteCacheFile("key", Coin());
    }
    if (c.brokenFile) {
        // The stream does not create folders, and its failure would pass unnoticed and turn this
        // case into a missing file. The temporary stream closes at the end of its statement, so
        // the bytes are written before the load.
        std::filesystem::create_directories(CacheFile("key").parent_path());
        std::ofstream(CacheFile("key")) << "no picture";
    }
    // Drops what the preparation logged, so that only lines of the cache step are compared.
    log.Take();
    RemoteAssets::Image image = Await(assets->LoadFromCache("key", c.listVersion));
    EXPECT_EQ(image != nullptr, c.image);
    if (image) {
        EXPECT_EQ(image->Width(), 4);
    }
    EXPECT_EQ(assets->CachedFileVersions().contains("key"), c.entryKept);
    // An entry that was dropped must take its file and its stored row with it. NoEntry is left
    // out, since it had no entry to drop.
    if (!c.tableVersion.empty() && !c.entryKept) {
        EXPECT_FALSE(std::filesystem::exists(CacheFile("key")));
        EXPECT_FALSE(StoredTable().contains("key"));
    }
    auto lines = log.Take();
    std::erase_if(lines,
                  [](const Line& line) { return line.text.starts_with("Texture Loaded from "); });
    // Stops on unequal counts, because the loop indexes both vectors with one index.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, c.lines[i].level);
        EXPECT_TRUE(lines[i].text.starts_with(c.lines[i].text)) << lines[i].text;
    }
}

// The table's version is compared with the list's: 7 against 7 answers from the cache, 6 against 7
// drops the entry with one Log line. A missing or undecodable file drops it as well, as a Warning
// and an Error.
INSTANTIATE_TEST_SUITE_P(
    Cases, CacheStepTest,
    ::testing::Values(CacheCase{"NoEntry", "", true, false, "7", false, false, {}},
                      CacheCase{"SameVersion", "7", true, false, "7", true, true, {}},
                      CacheCase{"NoVersionInTheList", "7", true, false, "", true, true, {}},
                      CacheCase{"Outdated",
                                "6",
                                true,
                                false,
                                "7",
                                false,
                                false,
                                {{LogLevel::Log, "Cached version outdated for key"}}},
                      CacheCase{"FileDeleted",
                                "7",
                                false,
                                false,
                                "7",
                                false,
                                false,
                                {{LogLevel::Warning, "Cached version for was deleted"}}},
                      CacheCase{
                          "FileBroken",
                          "7",
                          false,
                          true,
                          "7",
                          false,
                          false,
                          {{LogLevel::Error, "Texture load error: DataProcessingError file:///"}}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RemoteAssetsTest, ACachedReadWhoseHostGoesStillEnds) {
    auto assets = Make(cdn);
    assets->SetCachedFileVersions({{"key", "7"}});
    WriteCacheFile("key", Coin());
    auto read = assets->LoadFromCache("key", "7");
    // The host goes before the test has run a single frame for the read. The read must still
    // complete, with null although entry and file are both valid; otherwise whoever awaits it
    // would wait for ever.
    platform::engine::Object::DestroyImmediate(host->GetObject());
    loop.RunFrames(3);
    EXPECT_TRUE(read.IsCompleted()) << "a read abandoned by its host still ends";
    EXPECT_EQ(read.Result(), nullptr);
}

TEST_F(RemoteAssetsTest, EmptyAddressIsRefusedWithoutCallback) {
    auto assets = Make(cdn);
    bool called = false;
    assets->Load("", [&](RemoteAssets::Image) { called = true; });
    // Leaves a late callback five frames to show up before its absence is checked.
    loop.RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Take(),
              (std::vector<Line>{{LogLevel::Error, "RemoteAssets load address is not valid!"}}));
}

}  // namespace
}  // namespace remoteassetstest
