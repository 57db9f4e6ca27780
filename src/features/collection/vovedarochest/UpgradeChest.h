#pragma once
// VovedaroChest::Components::UpgradeChest: the main scene's upgrade panel (namespace
// features::collection::VovedaroChest::Components): the red chest for one joker (the reward
// increase) and the gold chest, the offer's store product. Opening it hides the task cards;
// its back control closes it and shows them again.
//
//   panel.Initialize(feature.UpgradeChestData());
//   panel.Show();  panel.HideChallenges();
//
// The red chest with fewer than one joker opens the no-jokers popup and sends nothing;
// otherwise the increase runs and its callback reloads the current overlay (only while this
// panel still exists). Any confirmed store purchase while the panel exists reloads it once.
//
// Rules: main thread only. Its subscriptions end with it.

#include <optional>

#include "features/collection/vovedarochest/ChestResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class BuyButton;
class DefaultButton;
}  // namespace ui

namespace features::collection::VovedaroChest::Components {

class Headline;

class UpgradeChest : public platform::engine::Component {
public:
    static constexpr double FadeSpeed = 0.25;
    static constexpr int RedChestJokerCost = 1;

    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> backBtn;
    platform::engine::Ref<platform::engine::Object> helpBtn;
    platform::engine::Ref<platform::ui::CanvasGroup> holder;
    platform::engine::Ref<platform::ui::CanvasGroup> challenges;
    platform::engine::Ref<Headline> headline;
    platform::engine::Ref<ui::DefaultButton> redChestBtn;
    platform::engine::Ref<foundation::SkinableText> jokerAmountTxt;
    platform::engine::Ref<ui::BuyButton> goldChestBtn;

    void Initialize(const std::optional<ChestResponse::UpgradeData>& offer);
    void InitButtons();
    bool IsOpen() const { return _isOpen; }
    void Show();
    void Hide();
    void HideChallenges();
    void ShowChallenges();
    void OnTapBack();
    void UpgradeToRedChest();
    void OnSuccess();

protected:
    void OnDestroy() override;

private:
    std::optional<ChestResponse::UpgradeData> _upgradeData;
    bool _isOpen = false;
    platform::engine::Subscription _redTap;
    platform::engine::Subscription _backTap;
    platform::engine::Subscription _purchase;
};

}  // namespace features::collection::VovedaroChest::Components
