/*
 * Reads the game and the bet from the activation parameter and holds them for the getters. A
 * teaser handed to this scene is not kept or shown: the call writes the name of its object to the
 * log and returns.
 */
#include "features/lobby/play/DefaultPlayScene.h"

#include "core/feature/BaseTeaserable.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"

namespace features::lobby {

DefaultPlayScene::DefaultPlayScene() : BaseSceneController("Play") {}

void DefaultPlayScene::OnActivated(const core::scenes::SceneParameter& parameter) {
    foundation::ExtensionMethods::TryGetValueAs(parameter, "game", _game);
    foundation::ExtensionMethods::TryGetValueAs(parameter, "userDefinedBet", _userDefinedBet);
}

void DefaultPlayScene::ShowGameTeaser(core::feature::BaseTeaserable& teaserable) {
    foundation::Log::Print(
        "The default play scene has no teaser slot for " + teaserable.GetObject().Name(),
        foundation::LogChannel::Overlay);
}

}  // namespace features::lobby
