/*
 * Shows the free boosters from the scene parameter as reward views and books them on Collect.
 * Initialize subscribes to the feature's updates before it unlocks the controls, and the update
 * marked BookFreeBoosters then closes the layer through CloseScene. The subscription is held in a
 * member and reset on destruction.
 */
#include "features/progression/boosterinventory/FreeBoostersLayer.h"

#include <utility>

#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryLogChannel.h"
#include "features/progression/boosterinventory/BoosterRewardView.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"

namespace features::progression::BoosterInventoryV2 {

// One action shared by all layers of this kind, created at first use; setting another replaces it,
// and it stays set after a layer closes.
std::function<void()>& FreeBoostersLayer::OnClosedEvent() {
    static std::function<void()> action;
    return action;
}

void FreeBoostersLayer::AddClosedEventListener(std::function<void()> action) {
    OnClosedEvent() = std::move(action);
}

void FreeBoostersLayer::Initialize(const foundation::SceneParameter& parameter) {
    // Without the key the layer stays empty and no update is subscribed; a key that yields no
    // boosters is logged and closes the layer.
    if (!parameter.ContainsKey("boosters")) {
        return;
    }
    foundation::ExtensionMethods::TryGetValueAs(parameter, "boosters", _boosters);
    if (_boosters.empty()) {
        foundation::Log::Error("Invalid scene parameter!", LogChannelName);
        CloseScene();
        return;
    }
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<FreeBoostersLayer> self(*this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
            auto* layer = self.Get();
            if (layer && f.LastModifiedBy() == ModifiedBy::BookFreeBoosters) {
                layer->CloseScene();
            }
        });
    }
    SetInteractable(true);
    for (const auto& booster : _boosters) {
        auto* object = platform::engine::Instantiate(RewardTemplateAddress, rewardsHolder);
        if (auto* view = object ? object->GetComponent<BoosterRewardView>() : nullptr) {
            view->Initialize(booster);
        }
    }
}

void FreeBoostersLayer::SetInteractable(bool interactable) {
    if (group) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

void FreeBoostersLayer::OnTapCollect() {
    if (auto* feature = Feature::Instance()) {
        feature->SendBookFreeBoostersRequest();
    }
    SetInteractable(false);
}

void FreeBoostersLayer::OnRequestCloseScene() {
    // A repeated request while closing must not run the action twice.
    if (IsClosing()) {
        return;
    }
    // Works on a copy, so the action may set a new listener while it runs.
    if (const auto action = OnClosedEvent()) {
        action();
    }
    SceneController::OnRequestCloseScene();
}

void FreeBoostersLayer::OnDestroy() {
    _updated.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
