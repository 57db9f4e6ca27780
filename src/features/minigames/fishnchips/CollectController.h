#pragma once
// FishNChips::CollectController: the collect popup "fishnchips/scenes/collectscene" (namespace
// features::minigames::FishNChips). It shows the fish total with the round's catch, one display
// per species with how many of it were caught, turns the caught ones to their rewards, sends
// the collect and, when closed, runs the new-rod check and lets the net take the catch.
//
//   Start → (1 s) counts per species → ShowRewards → Collect → CloseLayer
//
// The popup works on the copies of the rewards and the fish taken when it starts. A fish of a
// species outside 0..9, or whose RewardId has no reward, is skipped (the others show). A failed
// collect still lets the popup close and the net clear the hook.
//
// Rules: main thread only. The fields are set by the scene template.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/minigames/fishnchips/FishNChipsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::minigames::FishNChips {

// One species' display: the fish face with "<n>x", the reward face with amount and type.
class MainRewardDisplay : public platform::engine::Component {
public:
    static constexpr double PulseSeconds = 0.2;

    platform::engine::Ref<platform::ui::Text> amountText;
    platform::engine::Ref<platform::ui::Text> rewardAmountText;
    platform::engine::Ref<platform::ui::Text> rewardTypeText;
    platform::engine::Ref<platform::engine::Object> fishView;
    platform::engine::Ref<platform::engine::Object> rewardView;

    bool HasReward() const { return _hasReward; }
    // Counts "1x" … "<n>x", one pulse each 0.2 s; nothing for n below 1.
    void SetAmount(int n);
    void SetRewardView(std::int64_t amount, const std::string& type);
    // Turns the display to its reward face.
    void TurnOver();
    bool Turned() const { return _turned; }

protected:
    void Awake() override;

private:
    bool _hasReward = false;
    bool _turned = false;
    int _shown = 0;
};

class CollectController : public core::scenes::SceneController {
public:
    static constexpr double CountDelaySeconds = 1.0;

    // --- Set in the scene template
    std::array<platform::engine::Ref<MainRewardDisplay>, SpeciesCount> displayList;
    platform::engine::Ref<platform::ui::Text> fishTotalText;
    platform::engine::Ref<platform::engine::Object> changeButton;
    platform::engine::Ref<platform::engine::Object> collectButton;

    void ShowRewards();
    void Collect();
    void CloseLayer();

    // "<color=#ffffff>" + total + "(<color=#42bd2a>" + round + "<color=#ffffff>)".
    static std::string FishTotalText(std::optional<int> total, std::optional<int> round);
    bool Collected() const { return _collected; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void ShowCatch();

    std::vector<Reward> _rewardList;
    std::vector<Fish> _fishList;
    bool _collected = false;
    bool _closing = false;
};

}  // namespace features::minigames::FishNChips
