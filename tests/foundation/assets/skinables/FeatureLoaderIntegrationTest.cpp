// The download popup against the emulator's CDN: a load that needs a pack of more than 1 MB
// announces its download; the popup opened on that announcement follows the live list of
// downloads in megabytes and percent and closes itself once the download has ended.

#include <string>
#include <vector>

#include "content/FeatureLoaderContent.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/AssetCdnSupport.h"
#include "foundation/assets/FeatureLoaderScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/TextAsset.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"

namespace assettest {
namespace {

using foundation::AssetManager;
using foundation::FeatureLoaderScene;
using foundation::SceneParameter;
using platform::content::TextAsset;
using platform::engine::Object;

// Runs the asset manager, the scenes manager and the compiled-in popup scene together against the
// test CDN. The trace hooks and the scene services are static and their lambdas capture this
// fixture, so whatever SetUp installs there TearDown has to take out again.
class FeatureLoaderIntegrationTest : public AssetCdnTest {
protected:
    void SetUp() override {
        AssetCdnTest::SetUp();
        content::RegisterFeatureLoaderContent({"skin-a"});
        SetSkins("Skin-A", "fallback");
        MakeContent({Cdn() + "/content/catalog.json"});
        Await(AssetManager::Initialize(true));
        // The expected size texts are written with a decimal point, which depends on this locale;
        // under de-DE the same sizes would carry a comma.
        AssetManager::SetLocale(platform::device::CultureInfo::Get("en-GB"));
        FeatureLoaderScene::StartTraceImpl = [this](const std::string& name) {
            traces.push_back("start " + name);
        };
        FeatureLoaderScene::StopTraceImpl = [this](const std::string& name) {
            traces.push_back("stop " + name);
        };
        // The scene manager as the root object holds it.
        Object& app = loop.Scenes().ActiveScene().CreateObject("App");
        Object& cameraObject = Object::Create("Main Camera", &app);
        baseCamera = &cameraObject.AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices services;
        // The lambda reads the member when it is called, so the camera has to outlive the
        // manager's use of it; both hang under the same App object.
        services.baseCamera = [this] { return baseCamera; };
        services.isStarted = [] { return true; };
        services.serverTime = [] { return std::chrono::system_clock::now(); };
        core::scenes::ScenesManager::SetServices(std::move(services));
        manager = &app.AddComponent<core::scenes::ScenesManager>();
    }
    void TearDown() override {
        // The hooks and services go first, while the fixture they point into still exists, and the
        // base teardown runs last.
        core::scenes::ScenesManager::SetServices({});
        FeatureLoaderScene::StartTraceImpl = {};
        FeatureLoaderScene::StopTraceImpl = {};
        platform::content::BuiltInContent::Remove(content::FeatureLoaderSceneAddress,
                                                  platform::content::ResourceType::Scene);
        AssetCdnTest::TearDown();
    }

    std::vector<std::string> traces;
    platform::ui::Camera* baseCamera = nullptr;
    core::scenes::ScenesManager* manager = nullptr;
};

TEST_F(FeatureLoaderIntegrationTest, PopupFollowsTheDownloadAndClosesWhenItHasEnded) {
    // What the root object does: a download of more than 1 MB opens the popup at once with the
    // live list of downloads and the bundle names of the moment.
    const std::string address(FeatureLoaderScene::Address);
    // The announcement can come again while the list changes; the flag keeps it to one popup.
    bool opened = false;
    auto subscription = AssetManager::AssetsDownloading.SubscribeScoped(
        [&](const std::vector<platform::content::ContentHandle>& handles,
            const std::vector<std::string>& bundleNames) {
            if (!opened && AssetManager::NeedsFeatureLoader(handles)) {
                opened = true;
                // The popup gets the address of the list, not a snapshot, which is how it later
                // sees the list run empty. The list therefore has to outlive this callback. The
                // bundle names are passed as a value and stay those of the moment of opening.
                SceneParameter parameters("downloadingPackages", &handles);
                parameters.Add("bundleNames", bundleNames);
                manager->ShowPopupScene(address, parameters);
            }
        });
    // The subscription has to stand before this call: no frame runs between the load and the check
    // on the flag, so the announcement is sent from inside the call.
    auto load = AssetManager::LoadSkinnedAssetAsync<TextAsset>("assets/data/over");
    ASSERT_TRUE(opened);

    FeatureLoaderScene* popup = nullptr;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            auto* handle = manager->FindSceneHandle(address);
            // A handle exists before its scene can be used, so the popup is looked up only after
            // activation; front() relies on the component being there by then.
            if (handle && handle->IsActivated()) {
                popup = handle->Scene()->FindComponents<FeatureLoaderScene>(true).front();
            }
            return popup != nullptr;
        },
        10));
    // The blank at the end is part of the format: each bundle name is followed by one, the last
    // included.
    EXPECT_EQ(popup->bundlesText->GetText(), "big-over ");
    // Closing destroys the popup while the next loop still polls it. The raw pointer would then
    // dangle, whereas this reference turns false.
    const platform::engine::Ref<FeatureLoaderScene> popupRef(popup);

    std::vector<std::string> sizes;
    std::vector<std::string> percents;
    bool downloadEndedBeforeClose = true;
    // Samples the popup on each poll until its scene is no longer open. The order of the checks
    // matters: first the scene, then the reference, and only then the texts.
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            if (!manager->IsSceneOpen(address)) {
                return true;
            }
            if (!popupRef) {
                return false;
            }
            const auto& size = popup->progressText->GetText();
            // Texts not yet written are skipped and repeats are dropped, so the list holds only
            // the changes and its front is the first size shown.
            if (!size.empty() && (sizes.empty() || sizes.back() != size)) {
                sizes.push_back(size);
                percents.push_back(popup->progressPercent->GetText());
            }
            // A popup that is already closing while a download is still listed would have closed
            // too early.
            if (popup->IsClosing() && !AssetManager::ActiveDownloadHandles().empty()) {
                downloadEndedBeforeClose = false;
            }
            return false;
        },
        20));

    ASSERT_FALSE(sizes.empty());
    // Nothing has arrived at the first sample. With two decimals, a total shown as 1.00 means
    // fewer than 1,005,000 bytes, so the pack is only just big enough for the popup.
    EXPECT_EQ(sizes.front(), "0.00 / 1.00 MB");
    EXPECT_EQ(percents.front(), "0%");
    EXPECT_TRUE(downloadEndedBeforeClose);
    EXPECT_EQ(traces, (std::vector<std::string>{"start app_package_download",
                                                "stop app_package_download"}));
    // The pack left the live list when it ended: the popup closed on the empty list.
    EXPECT_TRUE(AssetManager::ActiveDownloadHandles().empty());

    // The end of the download is not the end of the load: the asset may become available some
    // frames after the popup has gone.
    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 10));
    auto over = load.Result();
    ASSERT_NE(over.Asset, nullptr);
    AssetManager::Release(over.Handle);
}

}  // namespace
}  // namespace assettest
