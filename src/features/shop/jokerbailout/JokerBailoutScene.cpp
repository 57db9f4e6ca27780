#include "features/shop/jokerbailout/JokerBailoutScene.h"

#include <any>

#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "platform/ui/Button.h"

namespace features::shop {

void JokerBailoutScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (const std::any* stored = parameter.Find(CallbackKey)) {
        if (const auto* callback = std::any_cast<std::function<void()>>(stored)) {
            _callback = *callback;
        }
    }
    if (auto* target = button.Get()) {
        platform::engine::Ref<JokerBailoutScene> self(this);
        target->OnClick.Subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->ButtonOnClick();
            }
        });
    }
}

void JokerBailoutScene::ButtonOnClick() {
    if (IsClosing()) {
        return;
    }
    if (const auto& showShop = core::scenes::ScenesManager::Services().showShop) {
        showShop(std::string(ShopCategory));
    } else {
        foundation::Log::Warning("No shop to open for jokers", core::scenes::ScenesManager::LogTag);
    }
    if (_callback) {
        _callback();
    }
    CloseScene();
}

}  // namespace features::shop
