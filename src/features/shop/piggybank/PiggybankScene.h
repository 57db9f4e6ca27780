#pragma once
// PiggybankScene: the piggy bank's main scene, the overlay at the theme's main scene address
// (namespace features::shop::Piggybank). It shows the feature's data and follows its Updated
// by ModifiedBy: Init redraws, StageSelectionChanged moves the pig and the price,
// PaymentSucceeded plays the crack and the reward screen, Collect shows the stamp screen (or
// closes). Teaser progress changes nothing here.
//
//   loading (content hidden, the loader after 0.3 s) -> data shown -> stage changes ->
//   cracked (reward screen) -> collected (stamp screen, or straight on) -> closed, which
//   sends a new "piggy-bank/get".
//
// The buttons' and the selector's events are bound once, when the scene initialises, so a
// second "get" never doubles a tap. A scene opened while a crack waits to be collected
// (Collectable) starts on the reward screen with the broken pig.
//
// Rules: main thread only. The countdown ("piggytimerid") goes with the scene.

#include <cstdint>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::Piggybank {

class ActionButtons;
class Feature;
class GetStampScreen;
class Pig;
class RewardScreen;
class Selector;
class Sidebar;
class Subtitles;

class PiggybankScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view LoaderId = "loader";
    static constexpr std::string_view TimerId = "piggytimerid";
    static constexpr double LoaderDelay = 0.3;
    static constexpr double TimerInterval = 0.95;

    // --- Set in the scene
    platform::engine::Ref<Selector> selector;
    platform::engine::Ref<Pig> pig;
    platform::engine::Ref<ActionButtons> actionButtons;
    platform::engine::Ref<Subtitles> subtitles;
    platform::engine::Ref<foundation::SkinableText> level;
    platform::engine::Ref<ui::LocalizedText> share;
    platform::engine::Ref<Sidebar> sidebar;
    platform::engine::Ref<RewardScreen> rewardScreen;
    platform::engine::Ref<GetStampScreen> getStampScreen;
    platform::engine::Ref<platform::ui::CanvasGroup> loader;
    platform::engine::Ref<platform::engine::Object> content;

    // --- Bound in the content
    void OnHelpClicked();
    void OnSidebarStampCardClicked();
    void OnSidebarBoosterClicked();
    void OnRewardScreenCollectClicked();

    // The stage whose reward the reward screen shows; 0 before it shows.
    int RewardStage() const { return _rewardStage; }
    bool Collected() const { return _collected; }

    void OnRequestCloseScene() override;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OnFeatureUpdated(Feature& feature);
    void OnInitDataChanged();
    void OnSelectedStageChanged();
    void OnPaymentSucceeded();
    void OnCollected();
    void ShowRewardScreen(int stage, bool playCrack);
    void RemoveLoaderAndActivateContent();
    void UpdateTimerText();
    void DisplayPrice();

    int _rewardStage = 0;
    bool _collected = false;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _buy;
    platform::engine::Subscription _free;
    platform::engine::Subscription _selection;
};

}  // namespace features::shop::Piggybank
