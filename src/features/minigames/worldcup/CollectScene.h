#pragma once
// Worldcup::CollectScene: the popup of one settled stake (namespace
// features::minigames::Worldcup): the match with the goals, the reward and the bonus earned.
// "collectable" shows the win parts and "worldcup.collect", "loose" the fail parts and
// "worldcup.ok", anything else neither and "worldcup.ok". The button collects the stake (a
// lost one is acknowledged the same way) and closes.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstdint>
#include <string>

#include "core/scenes/SceneController.h"
#include "features/minigames/worldcup/WorldcupData.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::minigames::Worldcup {

class CollectScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableImage> flagLeft;
    platform::engine::Ref<foundation::SkinableImage> flagRight;
    platform::engine::Ref<foundation::SkinableText> countryLeft;
    platform::engine::Ref<foundation::SkinableText> goalLeft;
    platform::engine::Ref<foundation::SkinableText> countryRight;
    platform::engine::Ref<foundation::SkinableText> goalRight;
    platform::engine::Ref<foundation::SkinableText> divider;
    platform::engine::Ref<foundation::SkinableText> amount;
    platform::engine::Ref<ui::LocalizedText> button;
    platform::engine::Ref<ui::LocalizedText> goalInfo;
    platform::engine::Ref<ui::LocalizedText> stakeInfo;
    platform::engine::Ref<platform::engine::Object> scoredLogo;
    platform::engine::Ref<platform::engine::Object> failLogo;
    platform::engine::Ref<platform::engine::Object> youWinBottom;
    platform::engine::Ref<platform::engine::Object> youLostBottom;
    std::int32_t worldCupId = 0;

    const std::string& StakeStatus() const { return _status; }
    std::int64_t RewardAmount() const { return _reward; }

    void UpdateUI(const Config& match, const WorldCup& stake);
    void OnTapCollect();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::string _status;
    std::int64_t _reward = 0;
};

}  // namespace features::minigames::Worldcup
