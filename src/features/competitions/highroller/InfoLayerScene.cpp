/*
 * Fills the high-roller info popup from the feature, once, in Initialize. The values are a
 * snapshot: this code does not refresh the points, the time or the bars while the popup stays
 * open. Single fields may be left unset in the scene and are then skipped.
 */
#include "features/competitions/highroller/InfoLayerScene.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::competitions::Highroller {

void InfoLayerScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* feature = Feature::Instance();
    // Without a feature nothing is touched and the popup keeps the look of its scene.
    if (!feature) {
        return;
    }
    // One flag drives both blocks, so they never show together.
    const bool highroller = feature->IsPlayerHighroller();
    if (activeView) {
        activeView->SetActive(highroller);
    }
    if (inactiveView) {
        inactiveView->SetActive(!highroller);
    }
    if (loyaltyPoints) {
        loyaltyPoints->SetText(std::to_string(feature->CurrentPoints()) + " / " +
                               std::to_string(feature->RequiredPoints()));
    }
    if (timeLeft) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(feature->HighrollerTimeLeft());
        timeLeft->SetText(core::l10n::CoreExtensionMethods::Readable(left, true, true, true, 1));
    }
    // Entries of this list and of progressBars are used without a null check, so the scene must
    // not leave empty slots in them.
    for (auto* text : requiredPoints) {
        text->AddReplacement("requiredPoints", std::to_string(feature->RequiredPoints()));
    }
    for (auto* bar : progressBars) {
        bar->SetProgress(feature->Percentage());
    }
}

}  // namespace features::competitions::Highroller
