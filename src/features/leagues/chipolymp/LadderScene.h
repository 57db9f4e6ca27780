#pragma once
// ChipOlymp::Scenes::Scene: the controller of the ladder scene, shown at
// "chipolymp/scenes/leaderboard_layer" and "chipolymp/Scenes/ChipOlymp" (namespace
// features::leagues::ChipOlymp::Scenes). The view stays hidden until the ladder answer; it is
// then shown in the Default state, and again on every Updated of the event while the scene
// lives.
//
// Rules: main thread only. Answers after the scene is gone do nothing.

#include "core/scenes/SceneController.h"
#include "features/leagues/chipolymp/Ladder.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::leagues::ChipOlymp {
class Event;
}

namespace features::leagues::ChipOlymp::Scenes {

class DefaultView;

class Scene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<DefaultView> defaultView;

    void OnEventUpdated(ChipOlymp::Event& event);
    void OnGetLadderDataSuccess(State state);
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::ChipOlymp::Scenes
