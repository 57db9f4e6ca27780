#pragma once
// Ladder: the animated ladder of the win-target ladder's scene (namespace
// features::leagues::ChipOlymp::Scenes): the targets' and the rewards' columns, the path and
// the player's avatar on the current step.
//
//   ladder.Init(steps);                  // targets keep the content's next-label text
//   ladder.Show(State::Default);         // or StageUp / StageDown: climb from below / above
//   ladder.AnimationFinished.Subscribe([] { ShowContinue(); });
//
// Show with the current index c (the first "active" step, else 0, the top) starts from
// p = c + 1 (StageUp), c - 1 (StageDown) or c: the columns slide in (animationSpeed), the
// background fades in (backgroundSpeed), then the sound "chipolymp/Audio/clash" plays while
// the path grows (pathSpeed). Then the avatar shows: at p = c with the still frame and the
// highlight at once; otherwise with the animated frame at waypoint p, climbing to waypoint c
// in 1.3 seconds, after which path and columns switch to c. AnimationFinished ends either way.
//
// Rules: main thread only. The animation is the ladder's own routine and ends with it.

#include <cstddef>
#include <vector>

#include "features/leagues/chipolymp/ChipOlympData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Jukebox;
}

namespace features::leagues::ChipOlymp::Scenes {

class LadderColumn;
class LadderPath;

enum class State { Default = 0, StageUp = 1, StageDown = 2 };

class Ladder : public platform::engine::Component {
public:
    static constexpr double ColumnStartX = 500;
    static constexpr double ColumnEndX = 163;
    static constexpr double ClimbSeconds = 1.3;
    static constexpr std::string_view ClashTrack = "chipolymp/Audio/clash";

    platform::engine::Event<> AnimationFinished;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> background;
    platform::engine::Ref<LadderColumn> targetColumn;
    platform::engine::Ref<LadderColumn> rewardColumn;
    platform::engine::Ref<LadderPath> path;
    platform::engine::Ref<platform::engine::Object> avatar;
    platform::engine::Ref<platform::engine::Object> avatarFrameStill;
    platform::engine::Ref<platform::engine::Object> avatarFrameAnimated;
    platform::engine::Ref<platform::engine::Object> highlight;
    platform::engine::Ref<ui::Jukebox> jukebox;
    double animationSpeed = 0.5;
    double backgroundSpeed = 0.3;
    double pathSpeed = 0.5;

    void Init(std::vector<Step> steps);
    void Show(State state);
    void SetLadderItems(std::size_t index);

private:
    platform::engine::Routine PlayShowAnimation(std::size_t current, std::size_t start);
    platform::engine::Routine PlayAvatarUpAnimation(std::size_t current);

    std::vector<Step> _data;
};

}  // namespace features::leagues::ChipOlymp::Scenes
