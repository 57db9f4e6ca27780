#pragma once
// DinoDigger::RewardItem: one reward of the digging reward popup: its amount and name, popping
// in after delay x its index among its siblings; rewards merged into it add to its amount,
// which then shows as a chip amount.
//
// Rules: main thread only.

#include <cstdint>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Ref.h"
#include "ui/RewardPrefab.h"

namespace platform::ui {
class Text;
}

namespace features::minigames::DinoDigger {

class RewardItem : public ui::RewardPrefab {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> rewardAmount;
    platform::engine::Ref<platform::ui::Text> rewardName;
    double rewardSpeed = 0.3;

    // Shows the reward, starts with its amount, hidden until Show.
    void Initialize(const DinoDigger::RewardData& reward, double delay);
    void Show();
    void SetText(const RewardPrefab::RewardData& reward) override;
    void AddToRewardAmount(std::int64_t amount);

    std::int64_t Amount() const { return _amount; }
    // Seconds after Show at which the item pops in.
    double PopDelay() const;
    const std::string& AmountText() const { return _amountText; }

private:
    double _delay = 0;
    std::int64_t _amount = 0;
    std::string _amountText;
};

}  // namespace features::minigames::DinoDigger
