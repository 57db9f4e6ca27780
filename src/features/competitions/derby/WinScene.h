#pragma once
// Derby::WinScene: the scene "derby/Scenes/FinishLine" after a race (namespace
// features::competitions::Derby): the finish-line animation of the horses, the won chips (or a
// plain win for 0), the user's name, the place icon "derby/game/win/winlayer/place_<place>", the
// runner-up text "derby.place<place>" (place 4 with "place" = "4"; hidden for places 0 and 1)
// and the step rewards reached. Collect sends the collect command and closes the scene.
//
// Parameters (missing ones count as 0 or empty): "rewardAmount", "rewardProgress", "place"
// (32-bit), "rewards" (StepRewards), "racers" (RacerResults).
//
// Rules: main thread only.

#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class LocalizedText;
}

namespace features::competitions::Derby {

class FinishLine;
class PlaceReward;

class WinScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view PlaceImage = "derby/game/win/winlayer/place_";
    static constexpr std::string_view PlaceSlug = "derby.place";

    // --- Set in the scene
    platform::engine::Ref<FinishLine> finishLine;
    platform::engine::Ref<platform::engine::Object> summary;
    platform::engine::Ref<platform::ui::Text> winAmountLabel;
    platform::engine::Ref<platform::engine::Object> gameObjectWinWithAmountContent;
    platform::engine::Ref<platform::engine::Object> gameObjectWinOnlyContent;
    std::vector<platform::engine::Ref<PlaceReward>> rewards;
    platform::engine::Ref<platform::ui::Text> userNameLabel;
    platform::engine::Ref<platform::engine::Object> loseContent;
    platform::engine::Ref<ui::LocalizedText> loseResultLabel;
    platform::engine::Ref<foundation::SkinableImage> placeIcon;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
    // Bound to the collect button.
    void OnTapCollect();
};

}  // namespace features::competitions::Derby
