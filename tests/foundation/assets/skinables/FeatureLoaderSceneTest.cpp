// The download popup: merged download status, size and bundle texts, and the popup scene from
// its compiled-in builder, which closes itself when nothing is (or is no longer) downloading.

#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "content/FeatureLoaderContent.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/FeatureLoaderScene.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Numbers.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/locale/CultureInfo.h"

namespace skinabletest {
namespace {

using foundation::AssetManager;
using foundation::FeatureLoaderScene;
using foundation::SceneParameter;
using platform::content::ContentHandle;
using platform::content::DownloadStatus;

// The blank follows each name instead of separating them, so two names give two blanks and an
// empty list gives an empty text.
TEST(FeatureLoaderFormats, BundleNamesEachWithABlank) {
    EXPECT_EQ(FeatureLoaderScene::FormatBundlesToString({"a", "b"}), "a b ");
    EXPECT_EQ(FeatureLoaderScene::FormatBundlesToString({}), "");
}

// The sizes are formatted with the locale set on the asset manager, which is shared state; the
// fixture is there for that, while the plain tests around it need none.
class FeatureLoaderSizes : public SkinablesTest {};

TEST_F(FeatureLoaderSizes, MegabytesWithTwoDecimalsInTheLocaleSeparator) {
    struct Case {
        const char* locale;
        std::int64_t bytes;
        const char* text;
    };
    // A megabyte is 1,000,000 bytes here: 1234567 becomes 1.234567 and is shown as 1.23, and
    // 125000 becomes 0.125 and is shown as 0.13. 999999999 rounds up to 1000.00, with no group
    // separator.
    const Case cases[] = {
        {"en-GB", 1234567, "1.23"},      {"en-GB", 12500000, "12.50"}, {"en-GB", 0, "0.00"},
        {"en-GB", 125000, "0.13"},  // half away from zero
        {"en-GB", 999999999, "1000.00"}, {"de-DE", 3250000, "3,25"},
    };
    for (const auto& c : cases) {
        AssetManager::SetLocale(platform::device::CultureInfo::Get(c.locale));
        EXPECT_EQ(FeatureLoaderScene::DownloadSizeFormatted(c.bytes), c.text) << c.bytes;
    }
    EXPECT_FLOAT_EQ(FeatureLoaderScene::ToMegabyte(2500000), 2.5f);
}

// Bytes are summed over all downloads, the merged status is done only when each one is, and the
// percentage comes from the sums, not from an average of the single percentages.
TEST(FeatureLoaderStatus, MergedOverAllDownloads) {
    struct Case {
        const char* name;
        std::vector<DownloadStatus> statuses;
        std::int64_t total;
        std::int64_t downloaded;
        bool done;
        int percent;
    };
    // 1234567 of 12500000 is 9.88 percent and rounds to 10; 100 of 400 is 25, although one of the
    // two downloads is complete. With a total of 0 there is nothing to divide by, so the done flag
    // decides between 0 and 100. An empty list counts as done.
    const Case cases[] = {
        {"none", {}, 0, 0, true, 100},
        {"one running", {{12500000, 1234567, false}}, 12500000, 1234567, false, 10},
        {"one done, one running", {{100, 100, true}, {300, 0, false}}, 400, 100, false, 25},
        {"all done", {{100, 100, true}, {300, 300, true}}, 400, 400, true, 100},
        {"sizes unknown, running", {{0, 0, false}}, 0, 0, false, 0},
        {"sizes unknown, done", {{0, 0, true}}, 0, 0, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = FeatureLoaderScene::MergeDownloadStates(c.statuses);
        EXPECT_EQ(merged.totalBytes, c.total);
        EXPECT_EQ(merged.downloadedBytes, c.downloaded);
        EXPECT_EQ(merged.isDone, c.done);
        EXPECT_EQ(foundation::ExtensionMethods::ToPercentRound(merged.percent), c.percent);
    }
}

// The popup opened through the scene manager, as the root object opens it.
class FeatureLoaderSceneTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        content::RegisterFeatureLoaderContent({"skin"});
        UseScenes({});
        // Static hooks that write into this fixture; TearDown clears them before the fixture goes
        // away.
        FeatureLoaderScene::StartTraceImpl = [this](const std::string& name) {
            traces.push_back("start " + name);
        };
        FeatureLoaderScene::StopTraceImpl = [this](const std::string& name) {
            traces.push_back("stop " + name);
        };
    }
    void TearDown() override {
        FeatureLoaderScene::StartTraceImpl = {};
        FeatureLoaderScene::StopTraceImpl = {};
        platform::content::BuiltInContent::Remove(content::FeatureLoaderSceneAddress,
                                                  platform::content::ResourceType::Scene);
        ScenesTest::TearDown();
    }

    // Gives null until the scene has a handle, is loaded and holds the component, so tests can
    // poll it from the first frame on.
    FeatureLoaderScene* Popup() {
        auto* handle = manager->FindSceneHandle(kAddress);
        if (!handle || !handle->Scene()) {
            return nullptr;
        }
        auto found = handle->Scene()->FindComponents<FeatureLoaderScene>(true);
        return found.empty() ? nullptr : found.front();
    }

    const std::string kAddress{FeatureLoaderScene::Address};
    std::vector<std::string> traces;
};

TEST_F(FeatureLoaderSceneTest, PopupIsBuiltOnTheSceneFrameWithItsThreeTexts) {
    // Opened without parameters, the popup has no download list and will close itself. The checks
    // below therefore follow in the same frame in which it is first found.
    manager->ShowPopupScene(kAddress);
    ASSERT_TRUE(Until([&] { return Popup() != nullptr; }));
    FeatureLoaderScene& popup = *Popup();
    Object& root = popup.GetObject();
    EXPECT_EQ(root.Name(), "FeatureLoader");
    EXPECT_NE(root.GetComponent<core::scenes::SceneLoader>(), nullptr);
    auto* controller = root.GetComponent<content::FeatureLoaderSceneController>();
    ASSERT_NE(controller, nullptr);
    // The controller has to point at this very popup, not merely at one of the same type.
    EXPECT_EQ(controller->popup.Get(), &popup);
    ASSERT_TRUE(popup.progressPercent);
    ASSERT_TRUE(popup.progressText);
    ASSERT_TRUE(popup.bundlesText);
    EXPECT_EQ(popup.progressText->GetObject().Path(), "/FeatureLoader/Canvas/Window/ProgressText");
}

TEST_F(FeatureLoaderSceneTest, WithoutTheDownloadListThePopupClosesAtOnce) {
    // The first round leaves the list out. The second puts a vector under the right key where the
    // popup expects a pointer to one; a value of the wrong type counts as no list at all.
    for (bool wrongType : {false, true}) {
        SCOPED_TRACE(wrongType);
        // The record of removed scenes adds up over the rounds; without this the second wait would
        // end on the first round's entry.
        removed.clear();
        SceneParameter parameters("bundleNames", std::vector<std::string>{"a", "b"});
        if (wrongType) {
            parameters.Add("downloadingPackages", std::vector<ContentHandle>{});
        }
        manager->ShowPopupScene(kAddress, parameters);
        ASSERT_TRUE(Until([&] { return !removed.empty(); }));
        EXPECT_EQ(removed, std::vector<std::string>{kAddress});
        EXPECT_FALSE(manager->IsSceneOpen(kAddress));
        EXPECT_TRUE(traces.empty()) << "no trace without downloads";
    }
}

TEST_F(FeatureLoaderSceneTest, NothingDownloadingClosesInTheFirstFrameThroughTheManager) {
    // The popup is given the address of this list, so it has to live until the popup has been
    // removed.
    const std::vector<ContentHandle> downloads;
    manager->ShowPopupScene(kAddress, SceneParameter("downloadingPackages", &downloads));
    ASSERT_TRUE(Until([&] { return !removed.empty(); }));
    EXPECT_EQ(removed, std::vector<std::string>{kAddress});
    // An empty list is still a list: the trace starts and stops once, unlike the case without a
    // list, where it never starts.
    EXPECT_EQ(traces, (std::vector<std::string>{"start app_package_download",
                                                "stop app_package_download"}));
    EXPECT_TRUE(activated.empty()) << "closed in Initialize: never shown";
}

}  // namespace
}  // namespace skinabletest
