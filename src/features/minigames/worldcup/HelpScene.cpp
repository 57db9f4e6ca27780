/*
 * Puts the app's localised name into the first help page when the scene opens, provided that label
 * is set.
 */
#include "features/minigames/worldcup/HelpScene.h"

#include "core/config/Config.h"
#include "ui/LocalizedText.h"

namespace features::minigames::Worldcup {

void HelpScene::Initialize(const core::scenes::SceneParameter&) {
    if (auto* text = firstPageDesc.Get()) {
        text->AddReplacement("casino", core::Configuration::Config::LocalizedAppName());
    }
}

}  // namespace features::minigames::Worldcup
