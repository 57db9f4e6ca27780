#pragma once
// TreasureQuest::GameMap: the map panel of the dice board's game scene (namespace
// features::minigames::TreasureQuest): the fields and the figure, the treasure chest of the
// stage, the mute toggle and the help button.
//
//   UpdateView          snaps the figure to the held field, except after a throw's answer
//                       (the jump sequence walks it) or a push (the next answer places it)
//   UpdateTreasureStatus  a collectable treasure opens ("open_chest<stage>"): its final reward
//                       popup at once, or when the reward popup of the same throw is collected
//   NextStage           the chest closes again ("idle_chest<stage>")
//
// Rules: main thread only. ClearPanel puts the global mute back as it was at Initialize.

#include <functional>

#include "features/minigames/treasurequest/ScenePanel.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace platform::ui {
class Toggle;
}
namespace ui {
class DefaultButton;
}

namespace features::minigames::TreasureQuest {

class FieldsController;

class GameMap : public ScenePanel {
public:
    // --- Set in the scene
    platform::engine::Ref<FieldsController> fieldsController;
    platform::engine::Ref<platform::device::SkeletonAnimation> mapBackground;
    platform::engine::Ref<ui::DefaultButton> openTreasureBtn;
    platform::engine::Ref<platform::ui::Toggle> volumeToggle;

    void Initialize(std::function<void(bool)> volumeAction);
    void UpdateView(Event& event) override;
    void ClearPanel() override;

    void InterpolatePlayerPosition(std::function<void()> action);
    void UpdateTreasureStatus();
    void NextStage();
    void UpdateVolume(bool on);
    void OnTapHelp();
    void OpenTreasure();

    bool IsCollectable() const { return _isCollectable; }

private:
    using ScenePanel::Initialize;
    void JumpSequenceCompleted();
    void SetMapAsIdle();
    void SetMapAsOpen();
    int HeldStage() const;

    bool _isCollectable = false;
    bool _wasMuted = false;
    std::function<void()> _callback;
    platform::engine::Subscription _jumpsDone;
    platform::engine::Subscription _volume;
    platform::engine::Subscription _treasureClick;
    platform::engine::Subscription _waitForRewards;
};

}  // namespace features::minigames::TreasureQuest
