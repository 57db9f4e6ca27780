#include "features/lobby/play/GamePageLine.h"

#include "core/scenes/ScenesManager.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "platform/engine/Object.h"
#include "ui/player/RunningScene.h"
#include "ui/web/NativeWebView.h"

namespace features::lobby {

using ui::player::RunningHandle;

void GamePageLine::Update() {
    const auto* handle = RunningHandle(core::scenes::ScenesManager::PlayScenePath());
    const auto* play =
        handle ? dynamic_cast<const features::lobby::PlayScene*>(handle->Controller()) : nullptr;
    const auto* webView = play && play->IsActive() ? play->WebView() : nullptr;
    const auto* native = webView ? webView->Native2DWebView() : nullptr;
    std::string page;
    if (native && webView->GetObject().ActiveInHierarchy() && !webView->LastLoadFailed()) {
        page = ui::NativeWebView::PageAddress(native->CurrentUrl());
    }
    if (_lastPage.Changed(page) && !page.empty()) {
        WriteLine("Game page: " + page);
    }
}

}  // namespace features::lobby
