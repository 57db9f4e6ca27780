// The asset manager on local content and a manual clock: loads through the skin index,
// retries, instantiation, scenes, existence tests, release, locale and the tag hook.

#include "foundation/assets/AssetManager.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "foundation/assets/SharedProperties.h"
#include "platform/content/Sprite.h"
#include "platform/content/SpriteArray.h"
#include "platform/content/TextAsset.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "support/CasePrinter.h"

namespace assettest {
namespace {

using foundation::AssetManager;
using platform::content::Sprite;
using platform::content::TextAsset;
using platform::engine::Object;

// An empty component that lets a test recognise an object built from the chip template.
class Marker : public platform::engine::Component {};

// Gives each test a small local catalogue and the code-built template and scene it refers to. The
// tests call Start themselves, so that some can check the behaviour before the index is built.
class AssetManagerTest : public AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        SetSkins("skin", "fallback");
        // The registries are reached through static calls and outlive the fixture, so TearDown has
        // to unregister both names. The names must match the third column of the catalogue rows
        // below.
        platform::engine::TemplateRegistry::Register(
            "tests/assets/chip", [](Object& root) { root.AddComponent<Marker>(); });
        platform::engine::SceneRegistry::Register(
            "tests/assets/table",
            [](platform::engine::Scene& scene) { scene.CreateObject("Felt"); });
        // Each row gives address, type, source and labels. The gone entry is in the index but its
        // image cannot be loaded, which is the case the retry test needs. The table scene is
        // labelled for the fallback only, so finding it proves that the lookup goes on past the
        // active skin.
        UseContent({{"common/sprites/coin", "Sprite", "coin.png", {"skin", "base"}},
                    {"common/texts/hello", "Text", "hello.txt", {"skin"}},
                    {"common/sprites/gone", "Sprite", "missing.png", {"skin"}},
                    {"common/prefabs/chip", "ObjectTemplate", "tests/assets/chip", {"skin"}},
                    {"common/scenes/table", "Scene", "tests/assets/table", {"fallback"}}});
    }
    void TearDown() override {
        AssetLayerTest::TearDown();
        platform::engine::TemplateRegistry::Unregister("tests/assets/chip");
        platform::engine::SceneRegistry::Unregister("tests/assets/table");
    }
    // Lines of a level written by the asset layer (the content system's own lines aside).
    std::vector<std::string> Own(LogLevel level) const {
        // Filters by the prefix "Content: " with its colon, so a line such as "Content runtime
        // path: " still counts as the asset layer's own.
        std::vector<std::string> own;
        for (auto& text : Texts(level)) {
            if (!text.starts_with("Content: ")) {
                own.push_back(text);
            }
        }
        return own;
    }
};

TEST_F(AssetManagerTest, MixedCaseAddressLoadsTheLowerCaseContent) {
    Start();
    auto coin = Await(AssetManager::LoadSkinnedAssetAsync<Sprite>("Common/Sprites/COIN"));
    ASSERT_NE(coin.Asset, nullptr);
    EXPECT_TRUE(coin.Handle.IsValid());
    EXPECT_EQ(content->ReferenceCount(*coin.Asset), 1);
    auto again = Await(AssetManager::LoadSkinnedAssetAsync<Sprite>("common/sprites/coin"));
    // The second load answers with the same object and adds a reference instead of loading a copy.
    EXPECT_EQ(again.Asset, coin.Asset);
    EXPECT_EQ(content->ReferenceCount(*coin.Asset), 2);

    // Releasing by handle and releasing by asset each give back one reference, so 2 falls to 0 and
    // the asset is unloaded.
    AssetManager::Release(coin.Handle);
    AssetManager::Release(*again.Asset);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    EXPECT_TRUE(Own(LogLevel::Warning).empty());
}

TEST_F(AssetManagerTest, EmptyAddressWarnsWithTheTypeAndLooksNothingUp) {
    // Not built yet: a lookup would log the not-built error.
    auto load = Await(AssetManager::LoadSkinnedAssetAsync<TextAsset>(""));
    EXPECT_EQ(load.Asset, nullptr);
    EXPECT_FALSE(load.Handle.IsValid());
    // The whole log is compared, so a further line would fail the test. The message names the
    // content type, Text, not the C++ class TextAsset.
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Warning, "Address for Text was empty! Returning null."}}));
}

TEST_F(AssetManagerTest, UnknownAddressAnswersNothingAfterTheIndexError) {
    Start();
    log.Take();
    auto load = Await(AssetManager::LoadSkinnedAssetAsync<Sprite>("common/sprites/none"));
    EXPECT_EQ(load.Asset, nullptr);
    EXPECT_FALSE(load.Handle.IsValid());
    // An address missing from the index is not retried: the log holds the one lookup error and no
    // "Attempt" line.
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{
            {LogLevel::Error,
             "Address \"common/sprites/none\" was not found in the ResourceLocationDatabase!"}}));
}

TEST_F(AssetManagerTest, FailingLoadTriesFourTimesWithWaitsOfOneTwoAndThreeSeconds) {
    Start();
    log.Take();
    // The object's name is what the final warning prints, "Badge couldn't be loaded", so it has to
    // match the expected text below.
    Object& caller = loop.Scenes().ActiveScene().CreateObject("Badge");
    auto task = AssetManager::LoadSkinnedAssetAsync<Sprite>("common/sprites/GONE", true, &caller);

    // The clock reading when each warning or error of the asset layer first shows.
    std::vector<double> times;
    // Number of log lines already given a time. Each pass compares it with the current total and
    // stamps the new lines with the clock, so two lines written in the same pass get the same
    // reading.
    std::size_t seen = 0;
    // The limit of 20 seconds leaves room for the waits, which add up to 1 + 2 + 3 = 6.
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            const auto own = Own(LogLevel::Warning).size() + Own(LogLevel::Error).size();
            for (; seen < own; ++seen) {
                times.push_back(clock.Now());
            }
            return task.IsCompleted();
        },
        20));
    auto load = task.Result();
    EXPECT_EQ(load.Asset, nullptr);
    EXPECT_FALSE(load.Handle.IsValid());

    const std::string tail = "' of skin 'skin' could not be loaded, retrying in ";
    // The request said GONE, but the messages carry the address in lower case, as the index holds
    // it. The fourth attempt has no retry line; the caller's warning stands in its place.
    EXPECT_EQ(Own(LogLevel::Warning),
              (std::vector<std::string>{"Attempt 1: 'common/sprites/gone" + tail + "1 s",
                                        "Attempt 2: 'common/sprites/gone" + tail + "2 s",
                                        "Attempt 3: 'common/sprites/gone" + tail + "3 s",
                                        "Badge couldn't be loaded \u00af\\_(\u30c4)_/\u00af"}));
    auto errors = Own(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Loading 'common/sprites/gone' of skin 'skin' failed: "))
        << errors[0];
    // Four attempts: the content system failed each one.
    EXPECT_EQ(Texts(LogLevel::Error).size() - errors.size(), 4u);
    // Three retry warnings, the caller's warning and one error. Entries 0 to 2 belong to the first
    // three attempts and entry 3 to the end of the fourth, so the three gaps between them are the
    // three waits.
    ASSERT_EQ(times.size(), 5u);
    // Each gap is the wait plus the few frames of the next attempt.
    for (int wait = 1; wait <= 3; ++wait) {
        const double gap = times[wait] - times[wait - 1];
        // The small margin absorbs rounding in the clock's floating-point sum.
        EXPECT_GE(gap, wait - 1e-9) << "wait " << wait;
        EXPECT_LE(gap, wait + 0.2) << "wait " << wait;
    }
    // The failed attempts must not leave a reference behind.
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(AssetManagerTest, SpriteSheetOfAPlainImageHasOneFrame) {
    Start();
    auto sheet = Await(AssetManager::LoadSkinnedSpriteSheet("COMMON/sprites/coin"));
    ASSERT_NE(sheet.Asset, nullptr);
    EXPECT_EQ(sheet.Asset->Count(), 1u);
    AssetManager::Release(sheet.Handle);
    // An address of another type gives an empty result, not an exception.
    EXPECT_EQ(Await(AssetManager::LoadSkinnedSpriteSheet("common/texts/hello")).Asset, nullptr);
}

TEST_F(AssetManagerTest, InstantiatedTemplateGivesTheObjectOrItsComponent) {
    Start();
    Object& parent = loop.Scenes().ActiveScene().CreateObject("Parent");
    // The typed form returns the component found on the new object, while the untyped form below
    // returns the object itself.
    Marker* marker =
        Await(AssetManager::InstantiateSkinnedAssetAsync<Marker>("Common/Prefabs/Chip", &parent));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetObject().Parent(), &parent);
    Object* object =
        Await(AssetManager::InstantiateSkinnedAssetAsync("common/prefabs/chip", &parent));
    ASSERT_NE(object, nullptr);
    // Each call builds a new object under the parent, unlike an asset load, which shares one.
    EXPECT_EQ(parent.ChildCount(), 2u);
    // The address exists but is a text, so there is nothing to instantiate and the answer is null.
    EXPECT_EQ(
        Await(AssetManager::InstantiateSkinnedAssetAsync<Marker>("common/texts/hello", &parent)),
        nullptr);
}

TEST_F(AssetManagerTest, ImmediateInstantiationReturnsAtOnce) {
    Start();
    // This form returns a handle instead of a task. The handle is valid at once, but Instance is
    // read only after the loop has run and IsDone is true.
    ContentHandle handle = AssetManager::InstantiateSkinnedAsset("common/prefabs/chip", nullptr);
    ASSERT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    ASSERT_TRUE(loop.RunUntil([&] { return handle.IsDone(); }, 5));
    ASSERT_NE(handle.Instance(), nullptr);
    EXPECT_NE(handle.Instance()->GetComponent<Marker>(), nullptr);
    // An unknown address shows in the handle's validity, so a caller must check IsValid before
    // waiting on IsDone.
    EXPECT_FALSE(AssetManager::InstantiateSkinnedAsset("common/prefabs/none", nullptr).IsValid());
}

TEST_F(AssetManagerTest, SceneLoadsFromTheFallbackAndUnloads) {
    Start();
    auto handle = AssetManager::LoadScene("Common/Scenes/Table");
    // An empty optional means the load never started, as for the text address at the end of this
    // test.
    ASSERT_TRUE(handle.has_value());
    EXPECT_FALSE(handle->IsDone());
    ASSERT_TRUE(loop.RunUntil([&] { return handle->IsDone(); }, 5));
    ASSERT_NE(handle->GetScene(), nullptr);
    // The registered builder creates one object, Felt, so one root shows that it ran exactly once.
    EXPECT_EQ(handle->GetScene()->RootCount(), 1u);
    ContentHandle unload = AssetManager::UnloadSceneAsync(*handle);
    ASSERT_TRUE(loop.RunUntil([&] { return unload.IsDone(); }, 5));
    // Unloading also ends the handle the scene was loaded with, although the unload has a handle
    // of its own.
    EXPECT_FALSE(handle->IsValid());
    EXPECT_FALSE(AssetManager::LoadScene("common/texts/hello").has_value());
}

TEST_F(AssetManagerTest, SceneLoadPassesItsModeAndHoldsTheSceneUntilActivated) {
    Start();
    auto first = AssetManager::LoadScene("common/scenes/table");
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(loop.RunUntil([&] { return first->IsDone(); }, 5));
    // The last argument, false, holds back the activation. The load then finishes in two steps:
    // the handle becomes done with a scene that is not loaded yet, and ActivateSceneAsync
    // completes it.
    auto held = AssetManager::LoadScene("Common/Scenes/Table",
                                        platform::engine::LoadSceneMode::Replace, false);
    ASSERT_TRUE(held.has_value());
    EXPECT_FALSE(held->IsDone()) << "starts at once";
    ASSERT_TRUE(loop.RunUntil([&] { return held->IsDone(); }, 5));
    ASSERT_NE(held->GetScene(), nullptr);
    EXPECT_FALSE(held->GetScene()->IsLoaded());
    ASSERT_NE(first->GetScene(), nullptr);
    // Replace takes effect on activation, not on loading, so the first scene stays loaded while
    // the second is held.
    EXPECT_TRUE(first->GetScene()->IsLoaded());

    ContentHandle activation = content->ActivateSceneAsync(*held);
    ASSERT_TRUE(loop.RunUntil([&] { return activation.IsDone(); }, 5));
    EXPECT_TRUE(held->GetScene()->IsLoaded());
    // The old handle no longer gives a scene once the held one has taken its place.
    EXPECT_EQ(first->GetScene(), nullptr) << "replaced";
}

TEST_F(AssetManagerTest, ExistenceTestsByTypeLogOnlyTypeMismatches) {
    Start();
    log.Take();
    EXPECT_TRUE(AssetManager::DoesAddressableExist("COMMON/texts/hello"));
    EXPECT_FALSE(AssetManager::DoesAddressableExist("common/texts/none"));
    EXPECT_TRUE(AssetManager::DoesAddressableExist<TextAsset>("common/texts/hello", false));
    EXPECT_TRUE(AssetManager::DoesSceneExist("common/scenes/table"));
    EXPECT_FALSE(AssetManager::DoesSceneExist("common/scenes/none"));
    // Covers the five calls above together: neither the hits nor the two unknown addresses may
    // log, unlike a load of an unknown address, which writes an error.
    EXPECT_TRUE(log.Take().empty());

    // The address exists but holds a text, so the answer is false and the mismatch is logged. The
    // list of found types puts a comma and a space after each entry, which is why the expected
    // text ends in "[Text, ]".
    EXPECT_FALSE(AssetManager::DoesAddressableExist<Sprite>("common/texts/hello", true));
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{{LogLevel::Error,
                               "Address \"common/texts/hello\" is Type mismatch.\nType requested: "
                               "Sprite \u2013 Types found: [Text, ]"}}));
}

TEST_F(AssetManagerTest, ReleasingAnInvalidHandleOnlyWarns) {
    Start();
    auto coin = Await(AssetManager::LoadSkinnedAssetAsync<Sprite>("common/sprites/coin"));
    // The first release is the proper one and makes the handle invalid, so the next call on it can
    // only warn.
    AssetManager::Release(coin.Handle);
    log.Take();
    AssetManager::Release(coin.Handle);
    AssetManager::Release(ContentHandle{});
    // DebugName still works on a released handle and on a default one, and the warning relies on
    // that to name the handle. Two lines are expected, one for each bad release.
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{
                  {LogLevel::Warning, "You are trying to release an invalid handle! Handle: " +
                                          coin.Handle.DebugName()},
                  {LogLevel::Warning, "You are trying to release an invalid handle! Handle: " +
                                          ContentHandle{}.DebugName()}}));
}

TEST_F(AssetManagerTest, InitialiseWithUpdateCheckFindsNoUpdatesWithoutRemoteCatalogues) {
    Await(AssetManager::Initialize(true));
    auto prints = Texts(LogLevel::Log);
    // Guards the three indexes below. The order matters: the content system starts, then the
    // update check runs, and the index is built last, so that it would take in an updated
    // catalogue.
    ASSERT_GE(prints.size(), 3u);
    EXPECT_TRUE(prints[0].starts_with("Content runtime path: ")) << prints[0];
    EXPECT_EQ(prints[1], "There are no catalog updates.");
    EXPECT_TRUE(prints[2].starts_with("ResourceLocationDatabase Initialized!"));
}

TEST_F(AssetManagerTest, UpdateCheckWithoutArgumentCompletesAtOnceAndRebuildsLater) {
    Start();
    auto check = AssetManager::CheckForContentUpdates();
    // The form without an argument hands back a finished task while the check goes on in the loop.
    // Awaiting it says nothing about the result, so the test runs some frames before it reads the
    // log.
    EXPECT_TRUE(check.IsCompleted());
    loop.RunFrames(10);
    EXPECT_EQ(Texts(LogLevel::Log).back(), "There are no catalog updates.");
}

TEST_F(AssetManagerTest, InitialiseWithoutContentSystemFails) {
    AssetManager::SetContentSystem(nullptr);
    auto task = AssetManager::Initialize(false);
    // The failure travels in the task: Initialize itself returns normally, already completed, and
    // the exception comes out of Result.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

TEST_F(AssetManagerTest, LocaleReadsEnglishUntilSetAndRaisesOnlyForANewName) {
    using platform::device::CultureInfo;
    std::vector<std::string> raised;
    auto subscription = AssetManager::LocaleChanged.SubscribeScoped(
        [&](const AssetManager::Culture& culture) { raised.push_back(culture->Name()); });
    EXPECT_EQ(AssetManager::Locale()->Name(), "en");
    // Raises although Locale already reads "en", because that was only the default and no locale
    // had been set. The second de-DE repeats the stored name and stays silent, which leaves two
    // raises for three calls.
    AssetManager::SetLocale(CultureInfo::Get("en"));
    AssetManager::SetLocale(CultureInfo::Get("de-DE"));
    AssetManager::SetLocale(CultureInfo::Get("de-DE"));
    EXPECT_EQ(raised, (std::vector<std::string>{"en", "de-DE"}));
    EXPECT_EQ(AssetManager::Locale()->Name(), "de-DE");
}

TEST_F(AssetManagerTest, LocalContentNeedsNoDownloadAndRaisesNoEvent) {
    Start();
    int raised = 0;
    auto subscription = AssetManager::AssetsDownloading.SubscribeScoped(
        [&](const auto&, const auto&) { ++raised; });
    // The unknown address "none" is included to show that it neither stops the preload nor is
    // dropped from the list.
    std::vector<std::string> addresses{"Common/Sprites/Coin", "COMMON/texts/hello", "none"};
    auto preload = AssetManager::PreloadAssets(addresses, true);
    EXPECT_TRUE(preload.IsCompleted());
    // PreloadAssets changes the caller's list in place, putting each address in lower case, so the
    // argument has to be a variable that may be modified.
    EXPECT_EQ(addresses,
              (std::vector<std::string>{"common/sprites/coin", "common/texts/hello", "none"}));
    Await(AssetManager::DownloadBaseSkinAssetsAsync());
    // Checked after both the preload and the base download, so the zero covers the two of them.
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(AssetManager::ActiveDownloadHandles().empty());
}

TEST_F(AssetManagerTest, ClearingTheCacheTakesTheKeyAsGiven) {
    Start();
    EXPECT_TRUE(Await(AssetManager::ClearDependencyCacheAsync("common/sprites/coin")));
    log.Take();
    // Unlike the load calls, this one does not convert the key to lower case. A mixed-case key
    // therefore matches nothing, and the answer is false with a warning.
    EXPECT_FALSE(Await(AssetManager::ClearDependencyCacheAsync("Common/Sprites/Coin")));
    EXPECT_EQ(log.Take(),
              (std::vector<LogLine>{{LogLevel::Warning,
                                     "No content under 'Common/Sprites/Coin': no download cache "
                                     "cleared"}}));
}

TEST(AssetManagerUnits, ToMegabyteDividesByAMillion) {
    EXPECT_FLOAT_EQ(AssetManager::ToMegabyte(1500000), 1.5f);
    // A binary megabyte is not a round number here: 1048576 / 1000000 = 1.048576.
    EXPECT_FLOAT_EQ(AssetManager::ToMegabyte(1048576), 1.048576f);
    EXPECT_FLOAT_EQ(AssetManager::ToMegabyte(0), 0.0f);
}

// One row of the tagging test. An empty warning means that the log must stay empty, and tagged
// equals url where nothing may be added.
struct TagCase {
    std::string name;
    std::string url;
    std::string tagged;
    std::string warning;
};

using testsupport::PrintTo;

class WebRequestOverrideTest : public ::testing::TestWithParam<TagCase> {
protected:
    void SetUp() override {
        foundation::internal::ResetAssetLayer();
        // Keys are paths without the host and without a leading slash. The second key contains %20
        // as written, so the lookup must use the URL's path without decoding it.
        foundation::SharedProperties::SetCDNContentVersions(
            {{"app_production/content/catalog.json", "12"}, {"app_production/a%20b.png", "3"}});
    }
    void TearDown() override { foundation::internal::ResetAssetLayer(); }
    LogCapture log;
};

TEST_P(WebRequestOverrideTest, TagsKnownPathsOnly) {
    const auto& c = GetParam();
    EXPECT_EQ(AssetManager::WebRequestOverride(c.url), c.tagged);
    std::vector<LogLine> expected;
    if (!c.warning.empty()) {
        expected.push_back({LogLevel::Warning, c.warning});
    }
    // Compared in each case, so the tagged URLs and the one that already has a tag must also pass
    // without a warning.
    EXPECT_EQ(log.Take(), expected);
}

// The tag is joined with ? or, when a query exists, with &. A URL that already carries __cv=9
// keeps it although the list says 12, so calling the hook twice does not add a second tag. The
// name field becomes the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestOverrideTest,
    ::testing::Values(
        TagCase{"KnownPath", "https://cdn.test/app_production/content/catalog.json",
                "https://cdn.test/app_production/content/catalog.json?__cv=12", ""},
        TagCase{"KnownPathWithQuery", "https://cdn.test/app_production/content/catalog.json?x=1",
                "https://cdn.test/app_production/content/catalog.json?x=1&__cv=12", ""},
        TagCase{"EscapesAsWritten", "https://cdn.test/app_production/a%20b.png",
                "https://cdn.test/app_production/a%20b.png?__cv=3", ""},
        TagCase{"AlreadyTagged", "https://cdn.test/app_production/content/catalog.json?__cv=9",
                "https://cdn.test/app_production/content/catalog.json?__cv=9", ""},
        TagCase{"UnknownPath", "https://cdn.test/app_production/other.json",
                "https://cdn.test/app_production/other.json",
                "Content version not found for 'app_production/other.json'. Won't add __cv= tag "
                "to https://cdn.test/app_production/other.json"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace assettest
