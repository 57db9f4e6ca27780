#pragma once
// PlusScene: the plus calendar's pass shop, "scenes/PlusScene" (two offers side by side) and
// "scenes/SinglePlusScene" (one) (namespace features::calendars::PlusCalendar). The held pass
// decides the boxes: the bought one shows its check mark, the other is disabled. The details
// button shows and hides the boxes' rewards. Every update of the event rebuilds the teasers
// and fills the scene again; a store purchase closes it. Offers are blocked for 20 s from each
// filling and unblocked when the scene closes.
//
// Rules: main thread only. No subscription outlives the scene.

#include "core/scenes/SceneController.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace ui {
class SwapButton;
}

namespace features::calendars::PlusCalendar {

class PurchaseBox;

class PlusScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::SwapButton* showDetailsButton = nullptr;
    PurchaseBox* box1 = nullptr;
    PurchaseBox* box2 = nullptr;

    void Reload();
    void OnPurchaseSuccess();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ShowDetails(bool shown);

    foundation::SceneParameter _sceneParameter;
    platform::engine::Subscription _activated;
    platform::engine::Subscription _deactivated;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _purchased;
};

}  // namespace features::calendars::PlusCalendar
