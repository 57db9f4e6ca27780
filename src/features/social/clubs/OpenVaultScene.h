#pragma once
// OpenVaultScene: the popup "clubs/scenes/OpenVault" (namespace features::social::Clubs): the
// closed vault with its chips; Collect shines the picture, 1 s later flashes it, shows the open
// vault, sends "clubs/user/vault/collect" and closes 0.2 s after. A missing challenge or vault
// is reported as a trace and the scene stays with what it could show.
//
// Rules: main thread only; its delays end with the scene.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class Text;
}

namespace features::social::Clubs {

class OpenVaultScene : public core::scenes::SceneController {
public:
    static constexpr double OpenDelay = 1.0;
    static constexpr double CloseDelay = 0.2;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> vaultImage;
    platform::engine::Ref<platform::ui::Text> vaultAmount;

    void Collect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    bool _collecting = false;
};

}  // namespace features::social::Clubs
