#pragma once
// StageDownView: a banner for a lost step that a scene's content can carry (namespace
// features::leagues::ChipOlymp::Scenes): Show shows it and raises Finished 4 seconds later.
//
// Rules: main thread only. The wait is the view's own and ends with it.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace features::leagues::ChipOlymp::Scenes {

class StageDownView : public platform::engine::Component {
public:
    static constexpr double ShowSeconds = 4;

    platform::engine::Event<> Finished;

    void Init();
    void Show();
    void Hide();

private:
    platform::engine::Routine FinishLater();
};

}  // namespace features::leagues::ChipOlymp::Scenes
