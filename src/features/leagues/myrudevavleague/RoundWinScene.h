#pragma once
// RoundWinScene: the popup "myrudevavleague/scenes/RoundWin" for a round reward (parameter
// "roundReward") (namespace features::leagues::MyRudevavLeague): the league points won with
// their icon (the icon alone without them), the reward proper, and the place icon
// "myrudevavleague/roundwinlayer/<rank>". Closing collects the win through the event.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class RewardItem;
}

namespace features::leagues::MyRudevavLeague {

class RoundWinScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view PlaceIconPrefix = "myrudevavleague/roundwinlayer/";

    // --- Set in the scene
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<foundation::SkinableText> amountLabel;
    platform::engine::Ref<foundation::SkinableImage> placeIcon;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
};

}  // namespace features::leagues::MyRudevavLeague
