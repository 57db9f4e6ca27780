/*
 * Skins the start-up screen and then keeps two progress bars current. Start-up reports are pushed
 * in through OnProgress, while download figures are pulled by a routine, merged into one status
 * and shown by UpdateDownloadDisplay. Both outside sources, and the API server, are reached
 * through one services slot shared by the whole process. The subscription hook is read once in
 * Awake, so services installed later bring no reports to a screen that is already awake.
 */
#include "ui/loading/LoadingScene.h"

#include <utility>

#include "core/config/Config.h"
#include "core/config/Device.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/internal/Ascii.h"
#include "platform/engine/Object.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"

namespace ui {

using platform::content::DownloadStatus;
using platform::engine::Routine;

namespace {

// The function-local static is built on first use, so the slot is ready whatever the order of
// static initialisation.
LoadingSceneServices& ServiceSlot() {
    static LoadingSceneServices services;
    return services;
}

// An installed hook has the last word, even when it returns nullopt; the running Config is asked
// only without one.
std::optional<LoadingSceneServices::Server> CurrentApiServer() {
    const auto& hook = LoadingScene::Services().apiServer;
    if (hook) {
        return hook();
    }
    if (const auto* config = core::Configuration::Config::Running()) {
        return config->ApiServer();
    }
    return std::nullopt;
}

std::vector<DownloadStatus> CurrentDownloads() {
    const auto& hook = LoadingScene::Services().downloads;
    // A hook replaces the asset layer's handles entirely, even when it returns an empty list.
    if (hook) {
        return hook();
    }
    std::vector<DownloadStatus> downloads;
    for (const auto& handle : foundation::AssetManager::ActiveDownloadHandles()) {
        downloads.push_back(handle.GetDownloadStatus());
    }
    return downloads;
}

// Sets the sprite and enables the image only when it got one.
void ShowImage(platform::ui::Image* image, const platform::ui::SpriteRef& sprite, bool nativeSize) {
    if (!image) {
        return;
    }
    image->SetSprite(sprite);
    if (sprite && nativeSize) {
        image->SetNativeSize();
    }
    image->SetEnabled(sprite != nullptr);
}

// Megabytes with two decimals, rounded half up, independent of the process locale.
std::string Megabytes(std::uint64_t bytes) {
    // A hundredth of a megabyte is 10000 bytes, and adding half of that rounds: 604999 bytes give
    // 60, 605000 give 61.
    const std::uint64_t hundredths = (bytes + 5000) / 10000;
    // Needs the leading zero below 10: 3050000 bytes give 305 hundredths, shown as 3.05, which
    // would otherwise read 3.5.
    const std::uint64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") +
           std::to_string(fraction);
}

}  // namespace

LoadingScene::~LoadingScene() = default;

void LoadingScene::SetServices(LoadingSceneServices services) {
    ServiceSlot() = std::move(services);
}

const LoadingSceneServices& LoadingScene::Services() {
    return ServiceSlot();
}

void LoadingScene::Awake() {
    ApplySkin();
    if (auto* bar = progressBar.Get()) {
        bar->SetMoveSpeed(MainBarMoveSpeed);
    }
    if (const auto& subscribe = Services().subscribeProgress) {
        // The handler holds a bare `this`, so the subscription must not outlive the controller;
        // keeping it in _progress ties the two together.
        _progress =
            subscribe([this](const core::scenes::LoadingProgress& report) { OnProgress(report); });
    }
    if (auto* warning = stagingWarnColor.Get()) {
        const auto server = CurrentApiServer();
        // An unknown server counts as no reason to warn, so nullopt hides the object just as LIVE
        // does.
        warning->SetActive(server && *server != LoadingSceneServices::Server::LIVE);
    }
    StartRoutine(DownloadDisplay());
}

void LoadingScene::OnDestroy() {
    // Dropped before the base class tears down, so that no report reaches a controller already
    // partly taken apart.
    _progress.Reset();
    SceneController::OnDestroy();
}

void LoadingScene::ApplySkin() {
    const std::string region = core::app::Device::RegionLong();
    // _language has to be settled before ChooseAssets and the GetImage calls below, which all
    // select by it.
    if (auto parsed = ParseDeviceLanguage(region)) {
        _language = *parsed;
    } else {
        foundation::Log::Warning("Loading screen: unknown device language '" + region +
                                 "', using en_GB");
        _language = DeviceLanguage::en_GB;
    }

    // Used when ChooseAssets returns null, so the steps below can work on a reference without null
    // checks of their own.
    static const LoadingScreenAssets kNoAssets{0, {}, {}, {}, {}, {}, {}};
    const LoadingScreenAssets* chosen = ChooseAssets(region);
    const LoadingScreenAssets& assets = chosen ? *chosen : kNoAssets;

    auto background = LoadingScreenAssets::GetImage(assets.backgroundImage, _language);
    // Without an image, or with a height of 0 that would spoil the division, the fitter keeps its
    // ratio. An image of 1920 by 1080 sets about 1.78.
    if (background && background->rect.height > 0) {
        if (auto* image = backgroundImage.Get()) {
            if (auto* fitter = image->GetObject().GetComponent<platform::ui::AspectRatioFitter>()) {
                fitter->SetAspectRatio(background->rect.width / background->rect.height);
            }
        }
    }
    if (auto* external = externalLogo.Get()) {
        external->SetActive(!UnderPartnerSkin());
    }
    // No native size here, since the background's shape is governed by its fitter.
    ShowImage(backgroundImage.Get(), background, false);
    ShowImage(splashImage.Get(), LoadingScreenAssets::GetImage(assets.splashImage, _language),
              true);
    ShowImage(logo.Get(), LoadingScreenAssets::GetImage(assets.logo, _language), true);
    ShowImage(progressBarBackground.Get(),
              LoadingScreenAssets::GetImage(assets.progressBarBackground, _language), true);
    ShowImage(progressBarFiller.Get(),
              LoadingScreenAssets::GetImage(assets.progressBarFiller, _language), true);
    ShowImage(progressBarMask.Get(),
              LoadingScreenAssets::GetImage(assets.progressBarMask, _language), true);
}

// Matches by _language; `region` serves only the error text. The order of the entries matters,
// because the first match wins and the front entry is the fallback. The result points into
// loadingScreenAssets, so it holds only while that vector is unchanged, and it is null only when
// the vector is empty.
const LoadingScreenAssets* LoadingScene::ChooseAssets(std::string_view region) const {
    if (loadingScreenAssets.empty()) {
        foundation::Log::Error("No LoadingScreenAssets set on the loading scene");
        return nullptr;
    }
    for (const auto& assets : loadingScreenAssets) {
        if (assets.Serves(_language)) {
            return &assets;
        }
    }
    foundation::Log::Error("No LoadingScreenAssets found for '" + std::string(region) +
                           "'! Using first instead.");
    return &loadingScreenAssets.front();
}

bool LoadingScene::UnderPartnerSkin() const {
    if (partnerPublisherSkin.empty()) {
        return false;
    }
    const auto active = foundation::SkinManager::ActiveSkin();
    // Only the configured key is lowered; the active skin is compared as it comes, so a match
    // needs it in lower case. With no active skin the answer is false.
    return active && *active == foundation::internal::ToLowerAscii(partnerPublisherSkin);
}

void LoadingScene::OnProgress(const core::scenes::LoadingProgress& report) {
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(report.Progress());
    }
    if (auto* text = statusText.Get()) {
        text->SetText(report.Message());
    }
}

DownloadStatus LoadingScene::MergeDownloads(const std::vector<DownloadStatus>& downloads) {
    DownloadStatus merged;
    // True is the neutral start for the chain of ands below. Downloads at 100 of 400 bytes
    // (running) and 300 of 300 (done) merge to 400 of 700, not done.
    merged.isDone = true;
    for (const auto& download : downloads) {
        merged.totalBytes += download.totalBytes;
        merged.downloadedBytes += download.downloadedBytes;
        merged.isDone = merged.isDone && download.isDone;
    }
    return merged;
}

std::string LoadingScene::FormatDownloadText(std::uint64_t downloadedBytes,
                                             std::uint64_t totalBytes) {
    return Megabytes(downloadedBytes) + " / " + Megabytes(totalBytes) + " MB";
}

void LoadingScene::UpdateDownloadDisplay() {
    const DownloadStatus merged = MergeDownloads(CurrentDownloads());
    // Exactly 500000 bytes still hides the display. An empty list merges to 0 bytes, so the
    // display also goes away once no downloads are reported.
    if (merged.downloadedBytes <= DownloadDisplayThreshold) {
        SetDownloadVisible(false);
        return;
    }
    SetDownloadVisible(true);
    // The casts come before the division, as whole numbers would give 0 until the end: 600000 of
    // 3000000 bytes gives 0.2.
    const float fraction = merged.totalBytes == 0
                               ? (merged.isDone ? 1.0f : 0.0f)
                               : static_cast<float>(static_cast<double>(merged.downloadedBytes) /
                                                    static_cast<double>(merged.totalBytes));
    // Set again only on a change: every set restarts the bar's eased move.
    if (auto* bar = downloadProgressBar.Get(); bar && _shownDownloadFraction != fraction) {
        _shownDownloadFraction = fraction;
        bar->SetProgress(fraction);
    }
    if (auto* text = downloadText.Get()) {
        text->SetText(FormatDownloadText(merged.downloadedBytes, merged.totalBytes));
    }
}

void LoadingScene::SetDownloadVisible(bool visible) {
    if (auto* bar = downloadProgressBar.Get()) {
        bar->GetObject().SetActive(visible);
    }
    if (auto* text = downloadText.Get()) {
        text->GetObject().SetActive(visible);
    }
}

Routine LoadingScene::DownloadDisplay() {
    while (true) {
        UpdateDownloadDisplay();
        // Without this wait the endless loop would never hand control back to the engine.
        co_await platform::engine::WaitFrames{1};
    }
}

}  // namespace ui
