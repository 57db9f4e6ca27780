// RemoteAssets against the emulator's CDN (fixtures in tools/backend-sim/static/cdn/
// assets-test): the content-version list, versioned images kept in the cache, unversioned
// and foreign files, redirects and failed loads.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RemoteAssetsFixture.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace remoteassetstest {
namespace {

// Uses the steady clock because the answers come over HTTP from the emulator and take real time,
// which the waits have to measure.
class RemoteAssetsCdnTest : public RemoteAssetsFixture<platform::engine::SteadyClock> {
protected:
    void SetUp() override {
        // The base goes first: it sets up LocalStorage and the host that Make hands to
        // RemoteAssets.
        RemoteAssetsFixture::SetUp();
        assets = Make(Cdn());
    }
    // Frees `assets` while the emulator, the loop and the host still exist.
    void TearDown() override { assets.reset(); }

    std::string Cdn() const { return sim.BaseUrl() + "/cdn/assets-test"; }
    std::string Images() const { return Cdn() + "/app_production/images/"; }
    void LoadList(const std::string& checksum = "abc") {
        // The checksum has to be set before the load, which sends it as the `__cv` parameter of
        // the request.
        assets->SetCvChecksum(checksum);
        Await(assets->LoadContentVersionsAsync());
    }
    // The query strings of the requests the emulator saw for a path under /cdn/assets-test.
    std::vector<nlohmann::json> Requests(const std::string& path) const {
        // Paths are compared whole and the order of the log is kept, so the size of the result is
        // the number of requests. A fetch with ?__cv=7 adds {"__cv": "7"}; one without a query
        // adds an empty object.
        std::vector<nlohmann::json> found;
        for (const auto& entry : nlohmann::json::parse(sim.Log())) {
            if (entry.at("path") == "/cdn/assets-test/" + path) {
                found.push_back(entry.at("query"));
            }
        }
        return found;
    }
    bool Logged(LogLevel level, const std::string& text) const {
        const auto texts = log.Texts(level);
        // The whole line must be equal; a part of it does not count.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The key is made from the full address without the `__cv` parameter, so it stays the same
    // when the version changes.
    std::string Key(const std::string& image) const {
        return RemoteAssets::GetCacheKey(Images() + image);
    }

    // Declared before `assets`, so the emulator outlives the object that sends requests to it.
    testsupport::BackendSim sim;
    std::unique_ptr<RemoteAssets> assets;
};

TEST_F(RemoteAssetsCdnTest, ListIsFetchedWithTheChecksumAndReadAsTexts) {
    // Stored after SetUp has already made `assets`; finding the entry at the end of the test shows
    // that the table is not fixed at construction.
    foundation::LocalStorage::SetPlayerPref(RemoteAssets::CacheLookUpKey,
                                            std::map<std::string, std::string>{{"k", "1"}});
    LoadList("abc");
    EXPECT_EQ(Requests("app_production/cv.json"), (std::vector<nlohmann::json>{{{"__cv", "abc"}}}));
    EXPECT_TRUE(Logged(LogLevel::Log,
                       "Downloading cv.json: " + Cdn() + "/app_production/cv.json?__cv=abc"));
    const auto& versions = assets->CdnContentVersions();
    EXPECT_EQ(versions.size(), 7u);
    // The paths in the list start with the first folder after the host and have no leading slash.
    EXPECT_EQ(versions.at("cdn/assets-test/app_production/images/banner.png"), "7");
    EXPECT_EQ(versions.at("cdn/assets-test/app_production/dlc/Catalog.json"), "17");
    // The query is left out of the lookup, so ?size=2 still finds the version of banner.png.
    EXPECT_EQ(assets->GetContentVersion(Images() + "banner.png?size=2"), "7");
    EXPECT_EQ(assets->GetContentVersion(Images() + "plain.png"), std::nullopt);
    // The same path on another host has no version.
    const std::string otherHost = "http://localhost:" + std::to_string(sim.Port()) +
                                  "/cdn/assets-test/app_production/images/banner.png";
    EXPECT_EQ(assets->GetContentVersion(otherHost), std::nullopt);
    EXPECT_EQ(assets->CachedFileVersions(), (RemoteAssets::Versions{{"k", "1"}}));
}

TEST_F(RemoteAssetsCdnTest, EmptyChecksumWarnsAndFetchesWithAnEmptyTag) {
    LoadList("");
    EXPECT_TRUE(Logged(LogLevel::Warning, "cv.json checksum empty! You may get wrong versions!"));
    // The parameter is sent with an empty value and not dropped, and the list is still fetched.
    EXPECT_EQ(Requests("app_production/cv.json"), (std::vector<nlohmann::json>{{{"__cv", ""}}}));
}

TEST_F(RemoteAssetsCdnTest, ListThatCannotBeReadFailsTheLoad) {
    // Each request for the list takes the next answer. The first three belong to the three rounds
    // of the loop below, in the same order, and the fourth to the load after it, so a new failure
    // case needs an entry in both places at the same position.
    sim.Script(R"({"/cdn/assets-test/app_production/cv.json": [
        {"httpStatus": 500, "body": "down"}, {"body": "[1, 2]"}, {"body": "{\"a\": "},
        {"body": "{\"cdn/x.png\": true, \"cdn/y.png\": 1.5, \"cdn/z.png\": {\"cdn/w.png\": \"9\"}, \"cdn/v.png\": 7, \"cdn/v.png\": \"8\"}"}]})");
    for (const char* expected : {"HTTP 500", "is no JSON object but array", "is no JSON: "}) {
        // A new object for each round, so no round can see a list or a state left by the one
        // before.
        auto fresh = Make(Cdn());
        try {
            Await(fresh->LoadContentVersionsAsync());
            ADD_FAILURE() << "no failure, expected " << expected;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    // Values of other types give no version (members of nested objects are no files); numbers
    // give their decimal text; a repeated path takes its last version.
    auto fresh = Make(Cdn());
    Await(fresh->LoadContentVersionsAsync());
    EXPECT_EQ(fresh->CdnContentVersions(),
              (RemoteAssets::Versions{{"cdn/v.png", "8"}, {"cdn/y.png", "1.5"}}));
    // Each text holds the path, the closing quote and the type, and is set into the middle of the
    // line. The first gives: cv.json: the version of 'cdn/x.png' is a boolean, not a text or
    // number; the file gets no version.
    for (const char* path : {"cdn/x.png' is a boolean", "cdn/z.png' is a object"}) {
        EXPECT_TRUE(
            Logged(LogLevel::Warning, std::string("cv.json: the version of '") + path +
                                          ", not a text or number; the file gets no version"))
            << path;
    }
}

TEST_F(RemoteAssetsCdnTest, VersionedImageIsCachedAndThenReadFromTheCache) {
    LoadList();
    // A relative address is resolved against app_production under the CDN address, as the request
    // checked below shows.
    auto image = LoadImage(*assets, "images/banner.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(Requests("app_production/images/banner.png"),
              (std::vector<nlohmann::json>{{{"__cv", "7"}}}));
    EXPECT_TRUE(std::filesystem::exists(CacheFile(Key("banner.png"))));
    // The table must already be in the settings store here, not just in memory, or the new start
    // further down could not find the file.
    EXPECT_EQ(StoredTable(), (std::map<std::string, std::string>{{Key("banner.png"), "7"}}));
    EXPECT_TRUE(Logged(LogLevel::Log, "Loaded from Web: " + Images() + "banner.png?__cv=7"));

    auto again = LoadImage(*assets, "images/banner.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Height(), 2);
    // Still one request, so the second picture came from the cache file.
    EXPECT_EQ(Requests("app_production/images/banner.png").size(), 1u);

    // A new start reads the table back and still finds the file.
    assets = Make(Cdn());
    // The new object knows no versions until it has loaded the list, and a file without a version
    // is not taken from the cache.
    LoadList();
    // The full address this time, which must lead to the same key as the relative one used before.
    ASSERT_NE(LoadImage(*assets, Images() + "banner.png"), nullptr);
    EXPECT_EQ(Requests("app_production/images/banner.png").size(), 1u);
}

TEST_F(RemoteAssetsCdnTest, OutdatedCacheEntryIsReplacedByTheNewVersion) {
    LoadList();
    const std::string key = Key("banner.png");
    // The old entry is a valid picture under the banner's key. If it were wrongly used it would
    // decode without an error, and only the height would tell: 3 for the coin, 2 for the banner.
    WriteCacheFile(key, std::filesystem::path(CASINO_SOURCE_DIR) / "content/samples/coin.png");
    // Version 6 against the list's 7 makes the entry outdated.
    assets->SetCachedFileVersions({{key, "6"}});
    auto image = LoadImage(*assets, "images/banner.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->Height(), 2);  // the banner, not the old coin picture (4 x 3)
    EXPECT_TRUE(Logged(LogLevel::Log, "Cached version outdated for " + key));
    EXPECT_EQ(Requests("app_production/images/banner.png"),
              (std::vector<nlohmann::json>{{{"__cv", "7"}}}));
    // The table must move to 7 along with the file, or the next load would find the entry outdated
    // again.
    EXPECT_EQ(assets->CachedFileVersions().at(key), "7");
}

TEST_F(RemoteAssetsCdnTest, CacheFileDeletedBehindTheAppsBackIsFetchedAgain) {
    LoadList();
    ASSERT_NE(LoadImage(*assets, "images/banner.png"), nullptr);
    // Removes only the file. The table still says 7, the same as the list, so comparing versions
    // finds nothing wrong and the load has to notice that the file itself is gone.
    std::filesystem::remove(CacheFile(Key("banner.png")));
    ASSERT_NE(LoadImage(*assets, "images/banner.png"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Cached version for was deleted"));
    // One request for the first load and one for the fetch after the removal.
    EXPECT_EQ(Requests("app_production/images/banner.png").size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(Key("banner.png"))));
}

TEST_F(RemoteAssetsCdnTest, FilesWithoutVersionAreFetchedEveryTimeAndNeverCached) {
    LoadList();
    const std::string otherHost = "http://localhost:" + std::to_string(sim.Port()) +
                                  "/cdn/assets-test/app_production/images/banner.png";
    // Two rounds, because a file that was wrongly cached in the first would be missing from the
    // request counts of the second.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(LoadImage(*assets, "images/plain.png"), nullptr);
        ASSERT_NE(LoadImage(*assets, otherHost), nullptr);
    }
    EXPECT_EQ(Requests("app_production/images/plain.png"),
              (std::vector<nlohmann::json>(2, nlohmann::json::object())));
    // Both host names reach the same emulator, so the requests to the other host are logged under
    // the banner's usual path. Their queries are empty although the list has version 7 for that
    // path on the CDN host.
    EXPECT_EQ(Requests("app_production/images/banner.png"),
              (std::vector<nlohmann::json>(2, nlohmann::json::object())));
    EXPECT_TRUE(assets->CachedFileVersions().empty());
    // The folder may be missing or empty. Its existence is tested first because is_empty throws
    // for a path that does not exist.
    EXPECT_FALSE(std::filesystem::exists(foundation::LocalStorage::CachedImagesPath()) &&
                 !std::filesystem::is_empty(foundation::LocalStorage::CachedImagesPath()));
}

TEST_F(RemoteAssetsCdnTest, RedirectIsFollowedWithoutVersionAndNotCached) {
    LoadList();
    std::vector<std::string> crumbs;
    // The hook is shared by the whole process and the lambda refers to the local `crumbs`, so it
    // must not stay set after this test.
    foundation::Log::BreadcrumbTraceImpl = [&](const std::string& message, const auto&) {
        crumbs.push_back(message);
    };
    const std::string redirect = sim.BaseUrl() +
                                 "/__sim/redirect?to=%2Fcdn%2Fassets-test%2Fapp_production%2F"
                                 "images%2Fbanner.png&status=302";
    auto image = LoadImage(*assets, redirect);
    // Cleared before ASSERT_NE, which leaves the test at once when it fails and would otherwise
    // skip this line.
    foundation::Log::BreadcrumbTraceImpl = {};
    ASSERT_NE(image, nullptr);
    const std::string target = Images() + "banner.png";
    EXPECT_TRUE(Logged(LogLevel::Log, "Got Redirected to: " + target));
    EXPECT_EQ(crumbs, std::vector<std::string>{"Got Redirected to: " + target});
    // The target has version 7 in the list, yet after a redirect it is requested without `__cv`,
    // and so nothing is stored for it either.
    EXPECT_EQ(Requests("app_production/images/banner.png"),
              (std::vector<nlohmann::json>{nlohmann::json::object()}));
    EXPECT_TRUE(assets->CachedFileVersions().empty());
}

TEST_F(RemoteAssetsCdnTest, RedirectsEndAfterFiveHopsOrAtATargetThatIsNoWebAddress) {
    LoadList();
    const std::string loop = "/cdn/assets-test/app_production/images/loop.png";
    const std::string self = sim.BaseUrl() + loop;
    nlohmann::json hops = nlohmann::json::array();
    // Six answers for six requests: the first one and five followed redirects. The sixth answer is
    // a redirect too, but it is not followed and ends the load.
    for (int i = 0; i < 6; ++i) {
        hops.push_back({{"httpStatus", 302}, {"body", ""}, {"headers", {{"Location", self}}}});
    }
    const std::string ftp = "ftp://files.test/a.png";
    sim.Script(
        nlohmann::json{{loop, hops},
                       {"/cdn/assets-test/app_production/images/ftp.png",
                        {{{"httpStatus", 302}, {"body", ""}, {"headers", {{"Location", ftp}}}}}}}
            .dump());

    EXPECT_EQ(LoadImage(*assets, self), nullptr);
    EXPECT_EQ(Requests("app_production/images/loop.png").size(), 6u);
    // The line names the address first asked for, the last redirect target and the last status;
    // here both addresses are the same because the file points to itself.
    EXPECT_TRUE(Logged(LogLevel::Error, "Remote image loading failed: Url '" + self +
                                            "' Redirect Url '" + self + "' Status '302'"));

    EXPECT_EQ(LoadImage(*assets, "images/ftp.png"), nullptr);
    // The target is named in the line although it was never requested, and the status is that of
    // the redirect answer.
    EXPECT_TRUE(Logged(LogLevel::Error, "Remote image loading failed: Url '" + Images() +
                                            "ftp.png' Redirect Url '" + ftp + "' Status '302'"));
}

TEST_F(RemoteAssetsCdnTest, FailedLoadsEndWithoutImageAfterALogLine) {
    LoadList();
    EXPECT_EQ(LoadImage(*assets, "images/none.png"), nullptr);
    // A dash stands in the place of the redirect address when there was no redirect.
    EXPECT_TRUE(Logged(LogLevel::Error, "Remote image loading failed: Url '" + Images() +
                                            "none.png' Redirect Url '-' Status '404'"));

    EXPECT_EQ(LoadImage(*assets, "images/broken.png"), nullptr);
    // broken.png has version 2 in the list, so it could have been cached; a file that does not
    // decode must leave no entry in the table.
    EXPECT_TRUE(assets->CachedFileVersions().empty());
    const auto errors = log.Texts(LogLevel::Error);
    // Only the start is compared, because the reason in the brackets comes from the decoder.
    EXPECT_TRUE(errors.back().starts_with("Remote image could not be decoded: Url '" + Images() +
                                          "broken.png?__cv=2' ("))
        << errors.back();

    // Nothing is expected to listen on port 1 of the local machine, so the connection fails before
    // there is any HTTP status. The line then gives a state and an exception in place of the
    // status.
    EXPECT_EQ(LoadImage(*assets, "http://127.0.0.1:1/a.png"), nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error)
                    .back()
                    .starts_with("Remote image loading failed: Url 'http://127.0.0.1:1/a.png' "
                                 "State 'TransportError' Exception '"))
        << log.Texts(LogLevel::Error).back();
}

TEST_F(RemoteAssetsCdnTest, LoadStillRunningWhenTheObjectGoesNeverCallsBack) {
    LoadList();
    // The delay keeps the request open long enough for the object to be destroyed before the
    // answer arrives.
    sim.Script(R"({"/cdn/assets-test/app_production/images/plain.png": [{"delayMs": 300,
                   "body": "late"}]})");
    bool called = false;
    assets->Load("images/plain.png", [&](RemoteAssets::Image) { called = true; });
    // Two frames let the load get under way, so that reset meets a running request and not one
    // that has yet to start.
    loop.RunFrames(2);
    assets.reset();
    // Well past the answer's delay.
    EXPECT_FALSE(loop.RunUntil([&] { return called; }, 0.6));
}

}  // namespace
}  // namespace remoteassetstest
