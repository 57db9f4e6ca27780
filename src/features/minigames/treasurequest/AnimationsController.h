#pragma once
// TreasureQuest::AnimationsController: plays the steps of the throw animation one after the
// other (namespace features::minigames::TreasureQuest). The steps are its direct children that
// carry an IAnimation, keyed by their position among the children; the first position without
// a step ends the sequence, so a first child that is no step plays nothing.
//
// Rules: main thread only. Initialize once, before the first Play.

#include <functional>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

class IAnimation;

class AnimationsController : public platform::engine::Component {
public:
    void Initialize();
    void Play(std::function<void()> completion);
    std::size_t StepCount() const { return _animations.size(); }

private:
    void PlayAnimationByIndex(std::size_t index);

    // Each step is a component of a child; a step destroyed meanwhile ends the sequence there.
    std::map<std::size_t, platform::engine::Ref<platform::engine::Component>> _animations;
    std::function<void()> _callback;
};

}  // namespace features::minigames::TreasureQuest
