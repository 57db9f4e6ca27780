/*
 * Keeps a button's count and marks in step with the chest and opens the overlay on a click. Awake
 * and OnEnable both go through Follow, which subscribes once and draws the current state; later
 * feature updates redraw it through DataUpdated. OnDisable drops the subscription, so the next
 * enable starts afresh.
 */
#include "features/collection/vovedarochest/VovedaroChestButton.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::collection::VovedaroChest::Components {

void VovedaroChestButton::Awake() {
    DefaultButton::Awake();
    Follow();
}

void VovedaroChestButton::OnEnable() {
    DefaultButton::OnEnable();
    Follow();
}

void VovedaroChestButton::OnDisable() {
    _updated = {};
    DefaultButton::OnDisable();
}

void VovedaroChestButton::Follow() {
    auto* feature = Feature::Instance();
    // The Active test stops Awake followed by OnEnable from subscribing twice. If the feature does
    // not exist yet, nothing is kept, and the next enable tries again.
    if (!feature || _updated.Active()) {
        return;
    }
    const platform::engine::Ref<VovedaroChestButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* button = self.Get()) {
            button->DataUpdated(updated);
        }
    });
    // Draws at once, since the subscription alone would show nothing new until the next update.
    DataUpdated(*feature);
}

void VovedaroChestButton::DataUpdated(Feature& feature) {
    const auto& chest = feature.Chest();
    if (auto* label = labelText.Get()) {
        label->SetText(std::to_string(chest.CompletedTasksCount()) + "/3");
    }
    const auto flags = chest.CompletedTasksOrdered();
    // Marks follow task order, not the count: if only the second task is finished, the label reads
    // "1/3" and the second mark lights.
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (auto* mark = indicators[i].Get()) {
            mark->SetActive(flags[i]);
        }
    }
}

void VovedaroChestButton::ActualClick() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(Feature::ChestButtonAddress));
    }
}

}  // namespace features::collection::VovedaroChest::Components
