#pragma once
// TreasureQuest::IAnimation: one step of the dice throw animation (namespace
// features::minigames::TreasureQuest). Play runs the completion once the step is done.

#include <functional>

namespace features::minigames::TreasureQuest {

class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void Initialize() = 0;
    virtual void Play(std::function<void()> completion) = 0;
    virtual void Stop() = 0;
};

}  // namespace features::minigames::TreasureQuest
