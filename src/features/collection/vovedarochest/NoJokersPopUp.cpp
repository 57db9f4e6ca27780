/*
 * Sends the player to the joker shop first and then closes the popup's own scene.
 */
#include "features/collection/vovedarochest/NoJokersPopUp.h"

#include "core/scenes/ScenesManager.h"

namespace features::collection::VovedaroChest {

void NoJokersPopUp::OnTapClose() {
    core::scenes::ScenesManager::Helper().ShowShop("joker");
    CloseScene();
}

}  // namespace features::collection::VovedaroChest
