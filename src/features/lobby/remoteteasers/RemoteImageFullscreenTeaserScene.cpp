/*
 * Shows a full-screen teaser from downloaded pictures in two stages, linked by the image cache and
 * the scene parameter. PreloadAndShow starts the loads and hands their shared state to the
 * callbacks; the callback that completes the set queues the overlay with the configuration as its
 * parameter. When the overlay opens, Initialize reads the configuration back and builds the same
 * addresses again, so the pictures come from the cache. RunAction later works from the
 * configuration that Initialize stored.
 */
#include "features/lobby/remoteteasers/RemoteImageFullscreenTeaserScene.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/remoteteasers/PreloadItem.h"
#include "features/lobby/remoteteasers/RemoteImageTeaser.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RemoteTeaser {

namespace {

constexpr std::string_view LogTag = foundation::LogChannel::TeaserSystem;

// State of one preload, held by its load callbacks through a shared_ptr, so it lives until the
// last of them is released. Once failed or queued is set, no later result queues the overlay.
struct Preload {
    core::feature::RemoteTeaserConfig config;
    std::vector<PreloadItem> items;
    bool failed = false;
    bool queued = false;

    bool AllLoaded() const {
        return std::all_of(items.begin(), items.end(),
                           [](const PreloadItem& item) { return item.Loaded; });
    }
};

// Takes one result, in whatever order the loads end. With a background and a button picture, the
// first arrival marks its item and returns because AllLoaded is still false; the second one queues
// the overlay.
void Finished(const std::shared_ptr<Preload>& preload, std::size_t index,
              ui::RemoteImage::TexturePtr texture) {
    PreloadItem& item = preload->items[index];
    // Only the cached file is wanted; the scene loads the picture again from the cache.
    const bool loaded = texture != nullptr;
    texture.reset();
    if (!loaded && !item.Optional) {
        // One warning per preload, even when both pictures fail.
        if (!preload->failed) {
            foundation::Log::Warning("Fullscreen Teaser (" + preload->config.Id() +
                                         ") not shown: " + item.Address + " could not be loaded",
                                     LogTag);
        }
        preload->failed = true;
        return;
    }
    item.Loaded = true;
    if (preload->failed || preload->queued || !preload->AllLoaded()) {
        return;
    }
    // Set before the scene is queued, so a result reported twice cannot queue a second overlay.
    preload->queued = true;
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueueOverlayScene(
            std::string(RemoteImageFullscreenTeaserScene::SceneAddress),
            core::scenes::SceneParameter(
                std::string(RemoteImageFullscreenTeaserScene::ConfigParameter), preload->config));
    }
}

}  // namespace

std::string RemoteImageFullscreenTeaserScene::BackgroundURLSuffix() {
    return "/bg_" + RemoteImageTeaser::CurrentLocale() + ".png";
}

std::string RemoteImageFullscreenTeaserScene::ButtonURLSuffix() {
    return "/button_" + RemoteImageTeaser::CurrentLocale() + ".png";
}

void RemoteImageFullscreenTeaserScene::PreloadAndShow(
    const core::feature::RemoteTeaserConfig& config) {
    auto preload = std::make_shared<Preload>();
    preload->config = config;
    const std::string asset = config.Asset.value_or("");
    preload->items.push_back({asset + BackgroundURLSuffix()});
    if (!config.Action.value_or("").empty()) {
        preload->items.push_back({asset + ButtonURLSuffix()});
    }
    const auto& load = ui::RemoteImage::Services().load;
    if (!load) {
        foundation::Log::Warning(
            "Fullscreen Teaser (" + config.Id() + ") not shown: no remote image loader", LogTag);
        return;
    }
    // The item list is complete before the first load starts. A loader that calls back at once
    // would otherwise find AllLoaded true after the background alone and queue the overlay too
    // early.
    for (std::size_t i = 0; i < preload->items.size(); ++i) {
        load(preload->items[i].Address, [preload, i](ui::RemoteImage::TexturePtr texture) {
            Finished(preload, i, std::move(texture));
        });
    }
}

void RemoteImageFullscreenTeaserScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, ConfigParameter, _config)) {
        return;
    }
    const std::string asset = _config.Asset.value_or("");
    if (background) {
        background->LoadUrl(asset + BackgroundURLSuffix()).Forget(LogTag);
    }
    // The same test as in PreloadAndShow, so the button picture is requested here exactly when it
    // was preloaded.
    const bool hasAction = !_config.Action.value_or("").empty();
    if (button) {
        button->GetObject().SetActive(hasAction);
    }
    if (hasAction && buttonImage) {
        buttonImage->LoadUrl(asset + ButtonURLSuffix()).Forget(LogTag);
    }
}

void RemoteImageFullscreenTeaserScene::RunAction() {
    const std::string action = _config.Action.value_or("");
    if (action.empty()) {
        return;
    }
    core::feature::TeaserActionsManager::GetAction(action)(_config.Param.value_or(""));
}

}  // namespace features::lobby::RemoteTeaser
