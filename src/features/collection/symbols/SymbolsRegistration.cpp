// The card album: the feature, its teasers, its player-view line, its log channel, the
// deep-link command "open_collection" and the teaser action "symbols_open_goto".

#include <string>

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/symbols/AlbumBooksLine.h"
#include "features/collection/symbols/CardsFoundLine.h"
#include "features/collection/symbols/QuickWinLine.h"
#include "features/collection/symbols/SymbolsContent.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLine.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/SceneParameter.h"

namespace {

using features::collection::Symbols::Feature;

// The popups go through the running scene manager; a new app starts there.
void InstallHooks() {
    Feature::SetServices({});
    // The feature is looked up when the command runs, not when it is bound, so a command that
    // arrives while no feature is running does nothing.
    core::feature::AppCommands::Bind("open_collection", [](const std::string& argument) {
        if (auto* album = Feature::Instance()) {
            album->OpenMainScene(argument);
        }
    });
    // The teaser's text travels as the scene parameter "goto", the name SymbolsScene::Initialize
    // reads. Renaming it on one side only would still open the album, but without the jump.
    core::feature::TeaserActionsManager::RegisterAction(
        "symbols_open_goto", [](const std::string& goTo) {
            // Without a running scene manager the action is dropped; it is not kept for later.
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->ShowOverlayScene(std::string(Feature::MainScenePath),
                                         foundation::SceneParameter("goto", goTo));
            }
        });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(collection, symbols) {
    namespace Symbols = features::collection::Symbols;
    registration.AddComponent<Feature>("Symbols", "symbols", 800);
    registration.AddContent(&Symbols::RegisterSymbolsContent);
    registration.AddLogChannel(Symbols::LogChannelName);
    // Passed as a pointer, not called here: the command and the teaser action exist only once the
    // hooks have been run.
    registration.AddHooks(&InstallHooks);
    registration.AddPlayerLine<Symbols::SymbolsLine>();
    registration.AddPlayerLine<Symbols::CardsFoundLine>();
    registration.AddPlayerLine<Symbols::QuickWinLine>();
    registration.AddPlayerLine<Symbols::AlbumBooksLine>();
}
