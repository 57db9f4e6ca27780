#pragma once
// ClubChallenges: the vault half of the club challenge tab (namespace features::social::Clubs):
// the vault's chips, picture and time left, the challenge's progress with one key marker per
// key task, the collected keys, and the open-vault or buy-keys button by the challenge and vault
// status (ChallengeRules). Redrawn from the feature on every update while shown.
//
// Rules: main thread only. Follows the feature from OnEnable to OnDisable.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class ProgressBar;
class SwitchViewManager;
}  // namespace ui

namespace features::social::Clubs {

class KeyField;

class ClubChallenges : public platform::engine::Component {
public:
    static constexpr const char* OpenVaultSceneAddress = "clubs/scenes/OpenVault";
    static constexpr const char* BuyMissingKeysSceneAddress = "clubs/scenes/BuyMissingKeys";

    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> vaultAmount;
    platform::engine::Ref<platform::ui::Text> timeLeft;
    platform::engine::Ref<foundation::SkinableImage> vaultImage;
    platform::engine::Ref<ui::ProgressBar> challengeProgress;
    platform::engine::Ref<ui::DefaultButton> openButton;
    platform::engine::Ref<ui::DefaultButton> buyKeysButton;
    platform::engine::Ref<ui::LocalizedText> keysCollected;
    platform::engine::Ref<platform::engine::Object> keyFieldsHolder;
    platform::engine::TemplateBuilder keyFieldPrefab;
    platform::engine::Ref<ui::SwitchViewManager> progressViewManager;

    const std::vector<KeyField*>& KeyFields() const { return _keyFieldInstances; }

    void OnDataUpdated();
    void OpenVault();
    void BuyKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildKeyFields();

    std::vector<KeyField*> _keyFieldInstances;
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
