/*
 * Ties the button's visibility and click to the symbols offer held by Feature, with the visibility
 * decided once in Awake.
 */
#include "features/collection/symbols/BoosterOffer.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "platform/engine/Object.h"

namespace features::collection::Symbols {

void BoosterOffer::Awake() {
    DefaultButton::Awake();
    if (!Feature::HasSymbolsOffer()) {
        SetHidden(true);
    }
}

void BoosterOffer::ActualClick() {
    // Triggered first, because CloseScene closes the scene this button belongs to.
    Feature::TriggerSymbolsOffer();
    if (auto* controller =
            core::l10n::CoreExtensionMethods::GetSceneController(GetObject().GetScene())) {
        controller->CloseScene();
    }
}

}  // namespace features::collection::Symbols
