/*
 * Turns a click on the ladder's teaser into a game start from the lobby or a game teaser in the
 * play scene. Without an event instance a click does nothing in either place.
 */
#include "features/leagues/chipolymp/FeatureTeaser.h"

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::leagues::ChipOlymp::Teasers {

void FeatureTeaser::ClickedInLobbyScene() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    // By now the feature bar is closed; with no running data or no last played game the click ends
    // there.
    auto* data = core::data::DataManager::Running();
    if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
        game->Play(foundation::SceneParameter(
            "event", platform::engine::Ref<core::feature::BaseTeaserable>(event)));
    }
}

void FeatureTeaser::ClickedInPlayScene() {
    auto* event = Event::Instance();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr; play && event) {
        play->ShowGameTeaser(*event);
    }
}

}  // namespace features::leagues::ChipOlymp::Teasers
