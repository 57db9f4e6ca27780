/*
 * Wires the popup's button to the shop and to the callback its opener passed in. Initialize stores
 * the callback, and ButtonOnClick uses it once before closing.
 */
#include "features/shop/jokerbailout/JokerBailoutScene.h"

#include <any>
#include <string>

#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "ui/ConfirmButton.h"

namespace features::shop {

void JokerBailoutScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (const std::any* stored = parameter.Find(CallbackKey)) {
        // The pointer form of any_cast yields null for another stored type instead of throwing,
        // leaving _callback empty.
        if (const auto* callback = std::any_cast<std::function<void()>>(stored)) {
            _callback = *callback;
        }
    }
    if (auto* target = button.Get()) {
        platform::engine::Ref<JokerBailoutScene> self(this);
        target->Clicked.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->ButtonOnClick();
            }
        });
    }
}

void JokerBailoutScene::ButtonOnClick() {
    // Stops a second tap during closing from running the callback again.
    if (IsClosing()) {
        return;
    }
    core::scenes::ScenesManager::Helper().ShowShop(std::string(ShopCategory));
    if (_callback) {
        _callback();
    }
    CloseScene();
}

}  // namespace features::shop
