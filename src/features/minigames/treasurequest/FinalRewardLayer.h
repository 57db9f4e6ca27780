#pragma once
// TreasureQuest::FinalRewardLayer: the treasure's final reward popup (namespace
// features::minigames::TreasureQuest). The first "chips" entry of the held FinalRewards is
// counted up in chipsAmount; the second, third and fourth entries fly onto the left, middle and
// right items one after the other. An item whose entry is missing stays hidden and the chain
// goes on; without any final rewards the popup logs its error and closes.
//
//   OnTapCollect   "/collect", the next stage popup and closing, all at once
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class Jukebox;
}

namespace features::minigames::TreasureQuest {

class FinalRewardItem;

class FinalRewardLayer : public core::scenes::SceneController {
public:
    static constexpr const char* EmptyError = "Final rewards lust be not empty or null !";
    static constexpr double ChipsDelay = 0.3;

    // --- Set in the scene
    platform::engine::Ref<FinalRewardItem> leftReward;
    platform::engine::Ref<FinalRewardItem> midReward;
    platform::engine::Ref<FinalRewardItem> rightReward;
    platform::engine::Ref<foundation::SkinableImage> treasureImage;
    platform::engine::Ref<foundation::SkinableText> chipsAmount;
    platform::engine::Ref<ui::Jukebox> jukebox;
    std::string treasureBaseAddress =
        "treasurequest/boardgamev2default/final_reward_layer/treasure_";
    double displayRewardDuration = 0.5;
    double displayChipsDuration = 1.5;

    void OnTapCollect();
    // The counted chips, none without a chips entry.
    std::optional<std::int64_t> Chips() const { return _chips; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void ShowItem(std::size_t item);

    std::optional<std::int64_t> _chips;
    bool _collected = false;
};

}  // namespace features::minigames::TreasureQuest
