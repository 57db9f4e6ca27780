/*
 * Shows download progress while a teaser's view loads and turns a swipe into a single Closed
 * event. Awake hides the size text and subscribes to the swipe; Update refreshes both texts each
 * frame from the merged downloads; OnClose ends it all. The number formatting is left to
 * FeatureLoaderScene, as is the merging.
 */
#include "features/lobby/playteasers/GameTeaserLoader.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/FeatureLoaderScene.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/SwipeComponent.h"

namespace features::lobby {

using foundation::FeatureLoaderScene;

void GameTeaserLoader::Awake() {
    if (auto* text = progressText.Get()) {
        text->GetObject().SetActive(false);
    }
    if (auto* swipe = background.Get()) {
        const platform::engine::Ref<GameTeaserLoader> self(this);
        _swiped = swipe->onSwipe.SubscribeScoped([self] {
            if (auto* loader = self.Get()) {
                loader->OnClose();
            }
        });
    }
}

void GameTeaserLoader::Update() {
    const auto status =
        FeatureLoaderScene::MergeDownloadStates(foundation::AssetManager::ActiveDownloadHandles());
    // Returning here keeps the last texts on screen once the downloads are done, rather than
    // clearing them.
    if (status.isDone) {
        return;
    }
    if (auto* text = progressText.Get()) {
        text->GetObject().SetActive(true);
        text->SetText(DownloadSizeFormatted(status.downloadedBytes) + " / " +
                      DownloadSizeFormatted(status.totalBytes) + " MB");
    }
    if (auto* text = progressPercent.Get()) {
        text->SetText(std::to_string(foundation::ExtensionMethods::ToPercentRound(status.percent)) +
                      "%");
    }
}

// Null when the template set no loadingTransform; GameTeaser checks for that before raising
// ContentUpdate.
platform::ui::RectTransform* GameTeaserLoader::WebViewViewport() const {
    auto* area = loadingTransform.Get();
    return area ? &platform::ui::EnsureRect(*area) : nullptr;
}

void GameTeaserLoader::OnClose() {
    // A second swipe in the frame of the first must not remove the teaser twice.
    if (_closed) {
        return;
    }
    // Set before Closed is raised, so a handler that leads back here returns at once.
    _closed = true;
    _swiped.Reset();
    platform::engine::Object::Destroy(GetObject());
    Closed.Raise();
}

std::string GameTeaserLoader::DownloadSizeFormatted(std::int64_t bytes) {
    return FeatureLoaderScene::DownloadSizeFormatted(bytes);
}

float GameTeaserLoader::ToMegabyte(std::int64_t bytes) {
    return FeatureLoaderScene::ToMegabyte(bytes);
}

}  // namespace features::lobby
