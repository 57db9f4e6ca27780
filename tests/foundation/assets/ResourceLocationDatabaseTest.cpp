// The skin index: active and fallback skins merged, typed lookups, the build's life cycle.

#include "foundation/assets/ResourceLocationDatabase.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "support/CasePrinter.h"

namespace assettest {
namespace {

using foundation::ResourceLocationDatabase;
using platform::content::ResourceType;

// Cuts a location down to its file name, so the expected values do not depend on the directory the
// test content lies in. A null location becomes "".
std::string FileOf(const LocationPtr& location) {
    return location ? std::filesystem::path(location->internalId).filename().string() : "";
}

// Keeps the order of the locations, so comparing with an expected list also checks the order
// within the index.
std::vector<std::string> FilesOf(const std::vector<LocationPtr>& locations) {
    std::vector<std::string> files;
    for (const auto& location : locations) {
        files.push_back(FileOf(location));
    }
    return files;
}

// One row of the merge table: the skins and content to build from, the lookup to make, and the
// three results to expect from it.
struct MergeCase {
    std::string name;
    // Skin names are matched without regard to case: "SkIn" finds entries labelled "skin", and
    // "skin" with fallback "Skin" counts as one skin, whose entries are indexed once.
    std::string activeSkin;
    std::string fallbackSkin;
    // Each entry gives address, type, file and labels. The label ties the entry to a skin, and
    // entries of a skin that is neither active nor fallback, such as "other", stay out of the
    // index.
    std::vector<Entry> entries;
    ResourceType type;
    // Decides whether a Json entry may answer a request for Text. Even when it may, an entry of
    // the exact type wins, although the Json entry stands earlier in the index.
    bool checkForSubclass;
    // The file of the location found ("" for none), all files the index holds for "x", and
    // the error logged ("" for none).
    std::string found;
    std::vector<std::string> indexed;
    std::string error;
};

using testsupport::PrintTo;

class SkinMergeTest : public AssetLayerTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(SkinMergeTest, ResolvesAddressThroughActiveAndFallbackSkin) {
    const auto& c = GetParam();
    SetSkins(c.activeSkin, c.fallbackSkin);
    UseContent(c.entries);
    Start();
    // Drops what the build has logged, so that the comparison at the end sees only lines from the
    // two lookups.
    log.Take();

    auto location = ResourceLocationDatabase::GetResourceLocationByAddress(
        "x", c.type, c.checkForSubclass, true);
    EXPECT_EQ(FileOf(location), c.found);
    // This lookup takes no type and so shows everything indexed under the address, including
    // entries the typed lookup refused. It logs nothing for an unknown address: the single error
    // expected in that case comes from the typed lookup.
    EXPECT_EQ(FilesOf(ResourceLocationDatabase::GetResourceLocationsFromAddresses({"x"})),
              c.indexed);
    std::vector<LogLine> expected;
    if (!c.error.empty()) {
        expected.push_back({LogLevel::Error, c.error});
    }
    EXPECT_EQ(log.Take(), expected);
}

// Shared start of the mismatch error. Each case appends the requested type and the types found,
// where a comma and a space follow every type, the last one too.
const std::string kMismatch = "Address \"x\" is Type mismatch.\nType requested: ";

// The fallback is applied per address, not per type. Once the active skin holds "x" in some type,
// the fallback's entries for "x" are left out, so asking for a Sprite while the active skin has
// only a Text is a mismatch that lists Text alone. If the active skin lacks the address, the
// fallback brings all its entries for it, such as Sprite and Texture together.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinMergeTest,
    ::testing::Values(
        MergeCase{"OnlyInFallback",
                  "skin",
                  "fallback",
                  {{"x", "Text", "fb.txt", {"fallback"}}, {"x", "Text", "other.txt", {"other"}}},
                  ResourceType::Text,
                  true,
                  "fb.txt",
                  {"fb.txt"},
                  ""},
        MergeCase{"InBothActiveWins",
                  "skin",
                  "fallback",
                  {{"x", "Text", "fb.txt", {"fallback"}}, {"x", "Text", "a.txt", {"skin"}}},
                  ResourceType::Text,
                  true,
                  "a.txt",
                  {"a.txt"},
                  ""},
        MergeCase{"TypeOnlyInFallbackIsNotMixedIn",
                  "skin",
                  "fallback",
                  {{"x", "Text", "a.txt", {"skin"}}, {"x", "Sprite", "fb.png", {"fallback"}}},
                  ResourceType::Sprite,
                  true,
                  "",
                  {"a.txt"},
                  kMismatch + "Sprite \u2013 Types found: [Text, ]"},
        MergeCase{
            "FallbackBringsAllItsTypes",
            "skin",
            "fallback",
            {{"x", "Sprite", "fb.png", {"fallback"}}, {"x", "Texture", "fb2.png", {"fallback"}}},
            ResourceType::Texture,
            false,
            "fb2.png",
            {"fb.png", "fb2.png"},
            ""},
        MergeCase{"SameSkinSkipsFallbackPass",
                  "skin",
                  "Skin",
                  {{"x", "Text", "a.txt", {"skin"}}},
                  ResourceType::Text,
                  false,
                  "a.txt",
                  {"a.txt"},
                  ""},
        MergeCase{"MixedCaseSkinNames",
                  "SkIn",
                  "FallBack",
                  {{"x", "Sprite", "a.png", {"skin"}}, {"x", "Text", "fb.txt", {"fallback"}}},
                  ResourceType::Sprite,
                  false,
                  "a.png",
                  {"a.png"},
                  ""},
        MergeCase{"JsonIsATextWithSubclasses",
                  "skin",
                  "fallback",
                  {{"x", "Json", "j.json", {"skin"}}},
                  ResourceType::Text,
                  true,
                  "j.json",
                  {"j.json"},
                  ""},
        MergeCase{"JsonIsNoTextWithoutSubclasses",
                  "skin",
                  "fallback",
                  {{"x", "Json", "j.json", {"skin"}}, {"x", "Sprite", "a.png", {"skin"}}},
                  ResourceType::Text,
                  false,
                  "",
                  {"j.json", "a.png"},
                  kMismatch + "Text \u2013 Types found: [Json, Sprite, ]"},
        MergeCase{"ExactTypeBeforeSubclass",
                  "skin",
                  "fallback",
                  {{"x", "Json", "j.json", {"skin"}}, {"x", "Text", "t.txt", {"skin"}}},
                  ResourceType::Text,
                  true,
                  "t.txt",
                  {"j.json", "t.txt"},
                  ""},
        MergeCase{"UnknownAddress",
                  "skin",
                  "fallback",
                  {{"y", "Text", "y.txt", {"skin"}}},
                  ResourceType::Text,
                  true,
                  "",
                  {},
                  "Address \"x\" was not found in the ResourceLocationDatabase!"}),
    [](const auto& testCase) { return testCase.param.name; });

// Sets an active and a fallback skin before each test, since a build without an active skin fails.
// A test that needs that failure has to reset the skin manager itself.
class ResourceLocationDatabaseTest : public AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        SetSkins("skin", "fallback");
    }
};

TEST_F(ResourceLocationDatabaseTest, LookupsBeforeTheFirstBuildLogAndAnswerNothing) {
    // The content is in place but Start is not called, so the empty answers below come from the
    // missing build and not from missing entries.
    UseContent({{"x", "Text", "a.txt", {"skin", "base"}}});
    const std::string notBuilt =
        "You are trying to get a ResourceLocation, but the ResourceLocationDatabase hasn't "
        "finished its initial build!";

    EXPECT_EQ(
        ResourceLocationDatabase::GetResourceLocationByAddress("x", ResourceType::Text, true, true),
        nullptr);
    EXPECT_FALSE(ResourceLocationDatabase::DoesAnyAddressableExist("x"));
    EXPECT_TRUE(ResourceLocationDatabase::GetBaseSkinResourceLocations().empty());
    EXPECT_TRUE(ResourceLocationDatabase::GetResourceLocationsFromAddresses({"x"}).empty());
    // Four lookups lead to three errors, so one of them answers without logging. The check fixes
    // the number of errors, not which call stays silent.
    EXPECT_EQ(log.Take(), (std::vector<LogLine>{{LogLevel::Error, notBuilt},
                                                {LogLevel::Error, notBuilt},
                                                {LogLevel::Error, notBuilt}}));
    EXPECT_FALSE(ResourceLocationDatabase::Initialized());
}

TEST_F(ResourceLocationDatabaseTest, BuildKeepsBaseListAndLogsItsDuration) {
    UseContent({{"a", "Text", "a.txt", {"skin", "base"}},
                {"b", "Text", "b.txt", {"skin"}},
                {"c", "Text", "c.txt", {"fallback", "base"}}});
    Start();
    EXPECT_TRUE(ResourceLocationDatabase::Initialized());
    // Only "a" is both in the active skin and labelled "base". "b" lacks the label, and "c" has it
    // but belongs to the fallback, whose entries do not enter this list even though they can be
    // found by address.
    EXPECT_EQ(FilesOf(ResourceLocationDatabase::GetBaseSkinResourceLocations()),
              std::vector<std::string>{"a.txt"});
    EXPECT_TRUE(ResourceLocationDatabase::DoesAnyAddressableExist("c"));
    auto prints = Texts(LogLevel::Log);
    // Must be an ASSERT, since back() on an empty vector is undefined. The text is compared only
    // up to the duration, which differs from run to run.
    ASSERT_FALSE(prints.empty());
    EXPECT_TRUE(prints.back().starts_with("ResourceLocationDatabase Initialized! (Took: "))
        << prints.back();
}

TEST_F(ResourceLocationDatabaseTest, IgnoredTypesStayOutOfTheIndex) {
    // Set before Start, because types are filtered while the index is built and not at lookup.
    ResourceLocationDatabase::SetIgnoreTypes({ResourceType::Json});
    UseContent({{"x", "Json", "j.json", {"skin"}}, {"x", "Text", "t.txt", {"skin"}}});
    Start();
    EXPECT_EQ(FilesOf(ResourceLocationDatabase::GetResourceLocationsFromAddresses({"x"})),
              std::vector<std::string>{"t.txt"});
}

TEST_F(ResourceLocationDatabaseTest, SecondBuildDuringABuildCompletesAtOnce) {
    UseContent({{"x", "Text", "a.txt", {"skin"}}});
    // Initialises the content by hand instead of calling Start, so the test itself holds the task
    // of the first build and can look at the state while it runs.
    Await(content->InitializeAsync().Completion());
    auto first = ResourceLocationDatabase::BuildResourceLocations();
    auto second = ResourceLocationDatabase::BuildResourceLocations();
    EXPECT_TRUE(ResourceLocationDatabase::IsBuilding());
    EXPECT_FALSE(first.IsCompleted());
    // The second task is complete although the index is not ready. A caller that must have the
    // index cannot rely on such a task and has to check Initialized.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(ResourceLocationDatabase::Initialized());
    Await(std::move(first));
    EXPECT_TRUE(ResourceLocationDatabase::Initialized());
    EXPECT_FALSE(ResourceLocationDatabase::IsBuilding());
}

TEST_F(ResourceLocationDatabaseTest, LookupsDuringARebuildAnswerFromThePreviousIndex) {
    UseContent({{"x", "Text", "old.txt", {"skin"}}});
    Start();
    // Changing the content does not touch the index. The new file can be found only after a
    // rebuild.
    UseContent({{"x", "Text", "new.txt", {"skin"}}});

    auto rebuild = ResourceLocationDatabase::BuildResourceLocations();
    // Looks up before every frame until the task completes. The old entry must answer each time,
    // so a rebuild may neither empty the index at its start nor expose the new one before its task
    // is done.
    while (!rebuild.IsCompleted()) {
        EXPECT_EQ(FileOf(ResourceLocationDatabase::GetResourceLocationByAddress(
                      "x", ResourceType::Text, false, true)),
                  "old.txt");
        loop.RunFrame();
    }
    rebuild.Result();
    EXPECT_EQ(FileOf(ResourceLocationDatabase::GetResourceLocationByAddress("x", ResourceType::Text,
                                                                            false, true)),
              "new.txt");
}

TEST_F(ResourceLocationDatabaseTest, FailedRebuildKeepsTheIndexAndLetsTheNextBuildRun) {
    UseContent({{"x", "Text", "old.txt", {"skin"}}});
    Start();
    UseContent({{"x", "Text", "new.txt", {"skin"}}});
    // Without a content system the build cannot run and ends in a std::logic_error.
    foundation::AssetManager::SetContentSystem(nullptr);

    // The call itself does not throw. The error is kept in the task and surfaces when the task is
    // awaited.
    auto failed = ResourceLocationDatabase::BuildResourceLocations();
    EXPECT_THROW(Await(std::move(failed)), std::logic_error);
    // The flag must be cleared on failure too. Left set, it would make the next build complete at
    // once without building, as a call during a running build does.
    EXPECT_FALSE(ResourceLocationDatabase::IsBuilding());
    EXPECT_TRUE(ResourceLocationDatabase::Initialized());
    EXPECT_EQ(FileOf(ResourceLocationDatabase::GetResourceLocationByAddress("x", ResourceType::Text,
                                                                            false, true)),
              "old.txt");

    foundation::AssetManager::SetContentSystem(content.get());
    // This build picks up the content set before the failure, which shows that the failed attempt
    // blocks nothing.
    Await(ResourceLocationDatabase::BuildResourceLocations());
    EXPECT_EQ(FileOf(ResourceLocationDatabase::GetResourceLocationByAddress("x", ResourceType::Text,
                                                                            false, true)),
              "new.txt");
}

TEST_F(ResourceLocationDatabaseTest, BuildWithoutActiveSkinFails) {
    // Undoes the SetSkins call of SetUp, leaving no active skin.
    foundation::internal::ResetSkinManager();
    UseContent({{"x", "Text", "a.txt", {"skin"}}});
    EXPECT_FALSE(foundation::SkinManager::HasInitialized());
    EXPECT_EQ(foundation::SkinManager::ActiveSkin(), std::nullopt);
    EXPECT_THROW(Start(), std::logic_error);
    EXPECT_FALSE(ResourceLocationDatabase::IsBuilding());
    // Unlike the failed rebuild above, there is no earlier index to keep, so the database stays
    // uninitialised.
    EXPECT_FALSE(ResourceLocationDatabase::Initialized());
}

}  // namespace
}  // namespace assettest
