#pragma once
// TreasureQuest::RewardItem: one reward of the dice board's reward popup (namespace
// features::minigames::TreasureQuest): "<name> x<amount>", or "<name> " without an amount (an
// amount text of "0" counts as none). Booster icons show at 1.1, league points at 1.5.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "ui/RewardPrefab.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::TreasureQuest {

class RewardItem : public ui::RewardPrefab {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> nameAndAmount;

    void SetText(const RewardData& reward) override;

    // The label of a reward with the given name and amount text.
    static std::string Label(const std::string& name, const std::string& amountText);
    // The icon's scale for a name: 1.1 (booster), 1.5 (liga-punkte), none otherwise.
    static std::optional<double> IconScale(const std::string& name);
};

}  // namespace features::minigames::TreasureQuest
