#pragma once
// SpinBotSettingsScene: the popup "spinbot/scenes/SpinBotSettingsScene" where the player picks
// the bet, the number of spins, an optional wallet stop condition and the boosters, and starts
// a run (namespace features::lobby::SpinBot).
//
// The steppers start at the config's defaults (a default missing from its list: the first
// value); without a config or with an empty list a stepper shows no value and leaves its
// condition as it was. The wallet stepper walks 5 % to 95 % of the wallet (halves to the even
// neighbour) from 50 %, greyed and still while its toggle is off; with the toggle off the
// start carries no "wallet". Every shown change recomputes the Conditions.
//
// StartSpinBot recomputes the conditions, asks for the start, closes the popup at once
// without its exit animation and plays the start sounds; it does not wait for the answer.
//
// Rules: main thread only. It stops listening whenever it goes away.

#include <cstdint>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class ToggleSlider;
}  // namespace ui

namespace features::lobby::SpinBot {

class GroupPrefab;

class SpinBotSettingsScene : public core::scenes::SceneController {
public:
    static constexpr int WalletStartStep = 9;
    static constexpr float GreyFadeSeconds = 1.0F;

    // --- Set in the scene
    platform::engine::Ref<GroupPrefab> betGroup;
    platform::engine::Ref<GroupPrefab> spinGroup;
    platform::engine::Ref<GroupPrefab> walletGroup;
    platform::engine::Ref<ui::ToggleSlider> boosterToggle;
    platform::engine::Ref<platform::ui::Text> walletText;
    platform::engine::Ref<platform::ui::Image> walletTextBackground;
    platform::engine::Ref<platform::ui::Image> coin;
    platform::engine::Ref<ui::DefaultButton> minusBtn;
    platform::engine::Ref<ui::DefaultButton> plusBtn;

    // 19 values: the wallet times 5 %, 10 %, ... 95 %, rounded half to even.
    static std::vector<std::int64_t> WalletList(std::int64_t chips);

    void StartSpinBot();
    void OnConditionToggle();
    void UpdateConditions();
    const std::vector<std::int64_t>& StopConditionWalletList() const {
        return _stopConditionWalletList;
    }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    platform::engine::Routine CloseRoutine() override;
    void OnDestroy() override;

private:
    platform::engine::Routine CloseAtOnce();
    void ShowWallet();
    void SetWalletConditionLook(bool enabled);
    void StopListening();

    std::vector<std::int64_t> _stopConditionWalletList;
    int _stopConditionWalletStep = WalletStartStep;
    bool _closeAtOnce = false;
    platform::engine::Subscription _spinBotUpdate;
    platform::engine::Subscription _conditionUpdate;
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::lobby::SpinBot
