/*
 * Handles the play button by looking up the last played game and the current event at the moment
 * of the tap, so nothing is kept between taps.
 */
#include "features/minigames/richspoils/InfoScene.h"

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::minigames::RichSpoils {

void InfoScene::OnTapPlayNow() {
    auto* data = core::data::DataManager::Running();
    auto game = data ? data->Games().LastPlayedGame() : nullptr;
    auto* event = Event::Instance();
    // Without a data manager game is null too, so this test covers that case as well.
    if (!game || !event) {
        CloseScene();
        return;
    }
    game->Play(foundation::SceneParameter(
        "event", platform::engine::Ref<core::feature::BaseTeaserable>(event)));
}

}  // namespace features::minigames::RichSpoils
