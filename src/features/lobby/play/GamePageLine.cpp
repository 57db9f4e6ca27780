/*
 * Looks up the play scene's web view on each update and turns its state into one line of text,
 * which is written when it differs from the last one. Any missing link, from the scene's handle to
 * the native view, gives an empty line.
 */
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
    std::string line;
    // Failure is tested first and without regard to visibility, since a page that failed stays
    // hidden.
    if (native && webView->LastLoadFailed()) {
        line = "Game page failed to load: " + ui::NativeWebView::PageAddress(native->CurrentUrl());
    } else if (native && webView->GetObject().ActiveInHierarchy()) {
        line = "Game page: " + ui::NativeWebView::PageAddress(native->CurrentUrl());
    }
    // Changed is called for an empty line too, so that a page that went away and came back is
    // written again.
    if (_lastPage.Changed(line) && !line.empty()) {
        WriteLine(line);
    }
}

}  // namespace features::lobby
