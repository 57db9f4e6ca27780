#pragma once
// PlusScene: the Plus layer's scene, "plus-layer/scenes/plusscene" (two offers) and
// "plus-layer/scenes/singleplusscene" (one) (namespace features::shop::PlusLayer). It fills
// its boxes from the "params" it was opened with: buying one offer disables the other. The
// details button shows and hides every box's rewards; the event's ReloadAfterBuy redraws it
// with the new parameter.
//
// Rules: main thread only. Without "params" or a first item there is nothing to show.

#include "core/scenes/SceneController.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class RemoteImage;
class SwapButton;
}  // namespace ui

namespace features::shop::PlusLayer {

class PurchaseBox;

class PlusScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::SwapButton> showDetailsButton;
    platform::engine::Ref<PurchaseBox> box1;
    platform::engine::Ref<PurchaseBox> box2;
    platform::engine::Ref<ui::RemoteImage> logo;

    void Reload(const foundation::SceneParameter& parameter);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    void Unsubscribe();

    foundation::SceneParameter _sceneParameter;
    platform::engine::Subscription _activated;
    platform::engine::Subscription _deactivated;
    platform::engine::Subscription _reload;
};

}  // namespace features::shop::PlusLayer
