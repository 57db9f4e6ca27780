#pragma once
// LoadingScene: the controller of the start-up screen, the engine scene "Loading" (namespace
// ui). Start-up loads that scene by name before its first step and removes it by name; the
// scene manager never opens it, so Initialize does nothing and all the work starts when the
// controller wakes.
//
//   LoadingSceneServices services;
//   services.subscribeProgress = [&startUp](auto handler) {
//       return startUp.Progress.SubscribeScoped(std::move(handler));
//   };
//   LoadingScene::SetServices(std::move(services));     // before the scene "Loading" loads
//
// When it wakes, in this order:
// 1. Skins the screen for the device's language: Device::RegionLong read as a DeviceLanguage
//    (an unknown text reads as en_GB, with a warning). The first entry of loadingScreenAssets
//    that serves the language is used; with none, the error "No LoadingScreenAssets found for
//    '<region>'! Using first instead." and the first entry. The background takes its image
//    (its aspect-ratio fitter the image's width / height); splash, logo and the bar's
//    background, filler and mask take theirs at native size; each of the six images is
//    enabled only when it got an image. externalLogo is hidden under the partner publisher's
//    skin (partnerPublisherSkin against SkinManager::ActiveSkin), shown otherwise.
// 2. The main bar's move speed becomes 0.5 seconds.
// 3. Subscribes to start-up's reports: each moves the main bar to its Progress and shows its
//    Message as the status text.
// 4. Shows stagingWarnColor only when the API server is not LIVE.
// 5. Starts the download display, every frame while the scene lives: the asset layer's running
//    downloads are merged (bytes summed; done when all are); above 500000 downloaded bytes the
//    download bar shows downloaded / total (for a total of 0: 1 when done, else 0) and the
//    download text "0.60 / 3.00 MB" (bytes / 1000000, two decimals); otherwise both are hidden.
//
// Rules: main thread only. The progress subscription and the download routine end with the
// controller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ApiServiceConfig.h"
#include "core/scenes/LoadingProgress.h"
#include "core/scenes/SceneController.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/loading/DeviceLanguage.h"
#include "ui/loading/LoadingScreenAssets.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class ProgressBar;

// What the loading screen reaches above its layer. The app installs it before it loads the
// scene "Loading"; an empty function reads as noted.
struct LoadingSceneServices {
    using ProgressHandler = std::function<void(const core::scenes::LoadingProgress&)>;
    using Server = core::Configuration::ApiServiceConfig::Server;

    // StartUp::Progress: subscribes the handler to start-up's reports for as long as the
    // returned subscription lives. Empty: no reports reach the screen.
    std::function<platform::engine::Subscription(ProgressHandler)> subscribeProgress;
    // Config::ApiServer of the running build. Empty: the running Config's; with none the
    // server is unknown and no warning shows.
    std::function<std::optional<Server>()> apiServer;
    // The asset layer's running content downloads. Empty: AssetManager::ActiveDownloadHandles.
    std::function<std::vector<platform::content::DownloadStatus>()> downloads;
};

class LoadingScene : public core::scenes::SceneController {
public:
    // Downloaded bytes above which the download bar shows.
    static constexpr std::uint64_t DownloadDisplayThreshold = 500000;
    static constexpr float MainBarMoveSpeed = 0.5f;

    // --- Set in the template
    platform::engine::Ref<ProgressBar> progressBar;
    platform::engine::Ref<ProgressBar> downloadProgressBar;
    platform::engine::Ref<platform::ui::Text> downloadText;
    platform::engine::Ref<platform::ui::Text> statusText;
    platform::engine::Ref<platform::engine::Object> stagingWarnColor;
    // Carries an aspect-ratio fitter on its object.
    platform::engine::Ref<platform::ui::Image> backgroundImage;
    platform::engine::Ref<platform::ui::Image> splashImage;
    platform::engine::Ref<platform::ui::Image> logo;
    platform::engine::Ref<platform::ui::Image> progressBarBackground;
    platform::engine::Ref<platform::ui::Image> progressBarFiller;
    platform::engine::Ref<platform::ui::Image> progressBarMask;
    // Optional.
    platform::engine::Ref<platform::engine::Object> externalLogo;
    // Kept for content tools; the running app reads the device.
    DeviceLanguage editorLanguageOverride = DeviceLanguage::de_DE;
    std::vector<LoadingScreenAssets> loadingScreenAssets;
    // The skin key of the partner publisher, under which externalLogo hides (any letter case);
    // empty: never hidden.
    std::string partnerPublisherSkin;

    ~LoadingScene() override;

    // The language the screen was skinned for (en_GB before waking).
    DeviceLanguage Language() const { return _language; }

    // One step of the download display (the routine runs it every frame).
    void UpdateDownloadDisplay();

    // The merged download: bytes summed, done when every one is (also for none).
    static platform::content::DownloadStatus MergeDownloads(
        const std::vector<platform::content::DownloadStatus>& downloads);
    // "0.60 / 3.00 MB".
    static std::string FormatDownloadText(std::uint64_t downloadedBytes, std::uint64_t totalBytes);

    static void SetServices(LoadingSceneServices services);
    static const LoadingSceneServices& Services();

protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplySkin();
    const LoadingScreenAssets* ChooseAssets(std::string_view region) const;
    bool UnderPartnerSkin() const;
    void OnProgress(const core::scenes::LoadingProgress& report);
    void SetDownloadVisible(bool visible);
    platform::engine::Routine DownloadDisplay();

    DeviceLanguage _language = DeviceLanguage::en_GB;
    platform::engine::Subscription _progress;
    std::optional<float> _shownDownloadFraction;
};

}  // namespace ui
