/*
 * Reads the place and ranking type from the scene's parameter, shows the place as an ordinal in
 * the running locale, and passes the type to the feature when closing is requested.
 */
#include "features/social/halloffame/CollectScene.h"

#include "core/l10n/LocalizationManager.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::social::HallOfFame {

void CollectScene::Initialize(const core::scenes::SceneParameter& parameter) {
    using foundation::ExtensionMethods::GetValueAs;
    const int position = GetValueAs<int>(parameter, "place");
    _type = GetValueAs<std::string>(parameter, "type");
    const auto* localization = core::l10n::LocalizationManager::Running();
    // With no localization manager running, the ordinal is formed by English rules.
    const std::string locale = localization ? localization->Locale() : std::string("en");
    if (place) {
        place->AddReplacement("position", foundation::ExtensionMethods::ToPlace(position, locale));
    }
}

void CollectScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (_collected) {
        return;
    }
    // Set before Collect is called, so a close request raised during that call already returns
    // early.
    _collected = true;
    if (auto* feature = Feature::Instance()) {
        feature->Collect(_type);
    }
}

}  // namespace features::social::HallOfFame
