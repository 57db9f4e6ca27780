/*
 * Reports start-up in two ways: progress arrives through a subscription made in Attach, while the
 * loading scene is polled in Update and compared with the last state seen.
 */
#include "app/player/LoadingLines.h"

#include <cmath>

#include "app/App.h"
#include "app/StartUp.h"
#include "core/scenes/LoadingProgress.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"

namespace app::player {

void LoadingLines::Attach(App& app) {
    // Forgetting the last line as well lets a new app's first progress be written even when it
    // equals the previous app's last.
    _subscriptions.clear();
    _lastProgress.Clear();
    if (auto* startUp = app.StartUp()) {
        _subscriptions.push_back(startUp->Progress.SubscribeScoped(
            [this](const core::scenes::LoadingProgress& progress) { OnProgress(progress); }));
    }
}

void LoadingLines::Update() {
    const bool loading = platform::engine::Loop::Current()->Scenes().IsLoaded("Loading");
    if (loading != _loadingShown) {
        _loadingShown = loading;
        WriteLine(loading ? "Loading screen shown" : "Loading screen gone");
    }
}

void LoadingLines::OnProgress(const core::scenes::LoadingProgress& progress) {
    // Rounded to whole percents, so 0.426 gives 43%. A smaller step with the same message builds
    // the same line and is not written again.
    const int percent = static_cast<int>(std::lround(progress.Progress() * 100));
    if (_lastProgress.Changed("Loading bar " + std::to_string(percent) + "% | " +
                              progress.Message())) {
        WriteLine(_lastProgress.Last());
    }
}

}  // namespace app::player
