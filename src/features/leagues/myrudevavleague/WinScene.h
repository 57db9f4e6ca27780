#pragma once
// WinScene: the popup "myrudevavleague/scenes/Goal Win" for a reached milestone (parameter
// "bookingGoal") (namespace features::leagues::MyRudevavLeague): the goal's points in the
// description ("amount") and its "chips" reward (empty without one). Closing refreshes the
// event.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::leagues::MyRudevavLeague {

class WinScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> description;
    platform::engine::Ref<ui::RewardItem> rewardItem;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
};

}  // namespace features::leagues::MyRudevavLeague
