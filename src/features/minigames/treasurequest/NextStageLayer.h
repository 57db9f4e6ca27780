#pragma once
// TreasureQuest::NextStageLayer: the popup after the treasure's rewards were collected
// (namespace features::minigames::TreasureQuest): the next treasure's chest and goal text of the
// held stage ("treasurequest.layer_goal_treasure_<stage>"). Tapping next closes it and raises
// OnTapNextEvent (the game scene brings its board back).
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class Jukebox;
class LocalizedText;
}  // namespace ui

namespace features::minigames::TreasureQuest {

class NextStageLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view GoalSlugPrefix = "treasurequest.layer_goal_treasure_";
    static constexpr std::string_view ChestAddressPrefix =
        "treasurequest/boardgamev2default/next_stage_layer/treasure_";

    inline static platform::engine::Event<> OnTapNextEvent;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> nextTask;
    platform::engine::Ref<foundation::SkinableImage> chest;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void OnTapNext();
    void PlayTreasureFallSfx();
    void PlayTreasureFlightSfx();
    int Stage() const { return _stage; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    int _stage = 0;
};

}  // namespace features::minigames::TreasureQuest
