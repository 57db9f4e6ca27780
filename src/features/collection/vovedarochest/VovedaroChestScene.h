#pragma once
// VovedaroChestScene: the controller of the task chest's main scene
// "fortunachest/Scenes/VovedaroChestMain" (namespace features::collection::VovedaroChest).
//
// Opening: follows the feature's Updated and GoldChestPurchaseSuccess, readies the title and the
// upgrade panel, claims at once with "goto" = "open" (any case) when the chest is openable,
// shows the chest as the feature holds it and asks for the tasks again; their answer redraws.
//
// Redraw (DataUpdated): nothing without tasks (the error "Vovedaro Chest data is not yet
// loaded!"); else the tutorials, the marks, the increase offer, one card per task (three at
// most) and the chest's state. The chest view's cooldown end redraws as well.
//
// Claim (OpenChest): with jokers and fewer than the claim price the joker bail-out opens;
// one claim per scene instance (a failed one stays sent); its success plays the opening
// sequence, whose collect button reloads the scene without parameters.
//
// Tutorials: at most one overlay per scene instance, each once per installation. The tasks
// answer that arrives after a claim was sent changes nothing of the display.
//
// Every awaited step goes on only while the scene exists.
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <optional>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::VovedaroChest {

class Feature;

namespace Components {
class Challenge;
class Chest;
class Headline;
class OpenSequence;
class UpgradeChest;
}  // namespace Components

class VovedaroChestScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Tutorial1Key = "fortuna.tutorial_1";
    static constexpr std::string_view Tutorial2Key = "fortuna.tutorial_2";

    // --- Set in the scene
    platform::engine::Ref<Components::Headline> headline;
    platform::engine::Ref<Components::UpgradeChest> upgradeChest;
    platform::engine::Ref<platform::engine::Object> challengeHolder;
    std::array<platform::engine::Ref<Components::Challenge>, 3> challenges;
    platform::engine::Ref<Components::Chest> chest;
    platform::engine::Ref<Components::OpenSequence> openSequence;
    platform::engine::Ref<foundation::SkinableText> jokerIncreaseTxt;
    platform::engine::Ref<foundation::SkinableText> jokerIncreaseConfirmBtn;
    platform::engine::Ref<platform::engine::Object> tutorial1;
    platform::engine::Ref<platform::engine::Object> tutorial2;

    // The opening steps (see the header note).
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void CheckOpenParameter();
    void UpdateChest();
    void DataUpdated(Feature& feature);
    void OpenChest(bool useJoker);
    void SwapTask(std::int32_t id, bool useJoker);
    void OnTapUpgrade();
    void OnChestPurchase();
    void CollectRewards();
    void OpenFaqLayer();
    void DisplayTutorial(bool tutorialFinished);

    bool IsOpened() const { return _isOpened; }

protected:
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> RefreshFeatureData();
    platform::engine::Task<void> Claim(bool useJoker);
    void Unsubscribe();

    bool _isOpened = false;
    bool _tutorialShown = false;
    std::optional<core::scenes::SceneParameter> _sceneParameter;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _goldChest;
    platform::engine::Subscription _tapUpgrade;
    platform::engine::Subscription _coldDown;
};

}  // namespace features::collection::VovedaroChest
