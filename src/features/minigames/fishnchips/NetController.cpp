/*
 * Shows the net and takes the caught fish out of play in two stages. HideNet first moves the fish
 * from the hook into the net object, then a delayed action destroys them, hides the net and lets
 * the view collect and clear its data. The net's child list serves as the count of what it holds.
 */
#include "features/minigames/fishnchips/NetController.h"

#include <vector>

#include "features/minigames/fishnchips/FishNPC.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::minigames::FishNChips {

using platform::engine::Object;
using platform::engine::Ref;

void NetController::CatchFishes(GameManager& view) {
    GetObject().SetActive(true);
    view.Play("NetSwooshAlternate");
    view.Play("FishInNet");
}

bool NetController::Shown() const {
    return GetObject().ActiveSelf();
}

std::size_t NetController::Held() const {
    return GetObject().Children().size();
}

void NetController::HideNet(GameManager& view) {
    view.Play("NetSwooshOut");
    std::vector<Ref<Object>> caught;
    for (auto* fish : view.TakeFishOffHook()) {
        fish->GetObject().SetParent(&GetObject(), false);
        caught.emplace_back(&fish->GetObject());
    }
    // The action runs a second later, when the net, the view or a fish may be gone, so it holds
    // Refs and checks each one by itself.
    const Ref<NetController> self(this);
    const Ref<GameManager> owner(&view);
    foundation::ExtensionMethods::DelayAction(
        view,
        [self, owner, caught] {
            for (const auto& fish : caught) {
                if (auto* live = fish.Get()) {
                    Object::Destroy(*live);
                }
            }
            if (auto* net = self.Get()) {
                net->GetObject().SetActive(false);
            }
            if (auto* live = owner.Get()) {
                live->CollectFishesAndClearData();
            }
        },
        IntoNetSeconds);
}

}  // namespace features::minigames::FishNChips
