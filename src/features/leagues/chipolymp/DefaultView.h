#pragma once
// DefaultView: the ladder scene's view (namespace features::leagues::ChipOlymp::Scenes): the
// Ladder, and a continue button and an info box that grow in once the ladder's animation ends
// (each in animationSpeed seconds, one after the other).
//
// Rules: main thread only.

#include <vector>

#include "features/leagues/chipolymp/ChipOlympData.h"
#include "features/leagues/chipolymp/Ladder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace features::leagues::ChipOlymp::Scenes {

class DefaultView : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<Ladder> ladder;
    platform::engine::Ref<platform::engine::Object> continueButton;
    platform::engine::Ref<platform::engine::Object> infoBox;
    double animationSpeed = 1;

    void Init();
    void Show(std::vector<Step> steps, State state);
    void Hide();
    void OnLadderAnimationFinished();

private:
    platform::engine::Routine GrowIn();

    platform::engine::Subscription _finished;
};

}  // namespace features::leagues::ChipOlymp::Scenes
