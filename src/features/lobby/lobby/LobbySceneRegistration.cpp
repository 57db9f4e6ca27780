// The lobby scene, in the version the run asks for.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/lobby/LobbyLines.h"
#include "features/lobby/lobby/LobbySceneContent.h"

CASINO_FEATURE_REGISTRATION(lobby, lobby) {
    registration.AddContent([](const core::feature::ContentContext& content) {
        // Only the exact value "v1" selects the first version; any other value gives the current
        // one. The skin labels are passed on as they come.
        features::lobby::RegisterLobbySceneContent(
            content.skin, content.lobby == "v1" ? features::lobby::LobbyVersion::FirstVersion
                                                : features::lobby::LobbyVersion::Current);
    });
    registration.AddPlayerLine<features::lobby::LobbyLines>();
}
