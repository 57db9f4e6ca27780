/*
 * Binds a progress bar and its amount text to the running feature and opens a popup scene on a
 * tap. Start subscribes to Updated through a guarded reference and draws once; later events redraw
 * through DataUpdated until OnDestroy drops the subscription.
 */
#include "features/collection/symbols/QuickWinBar.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "ui/ProgressBar.h"

namespace features::collection::Symbols {

void QuickWinBar::Start() {
    DefaultButton::Start();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<QuickWinBar> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* bar = self.Get()) {
            bar->DataUpdated(updated);
        }
    });
    // Draws the present values at once, so the bar does not wait for the next Updated event.
    DataUpdated(*feature);
}

void QuickWinBar::DataUpdated(const Feature& feature) {
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(feature.QuickWinProgress());
        bar->SetProgressText(std::to_string(feature.QuickWinAmount()) + "x");
    }
}

void QuickWinBar::ActualClick() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(QuickWinScenePath));
    }
}

void QuickWinBar::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

}  // namespace features::collection::Symbols
