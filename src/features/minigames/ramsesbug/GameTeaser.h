#pragma once
// RamsesBug::GameTeaser: the wall's panel beside a running slot (namespace
// features::minigames::RamsesBug): the bowl at the progress towards the next bug and one badge
// per bug. With c collected: badge i < c is collected, badge c shows the progress, the others
// are empty. The play button and its text show exactly while enough bugs are collected, the
// description otherwise. Badges below c are set without animation when the panel opens.
//
// Rules: main thread only. The fields are set by the template. Follows the event's Updated
// while enabled.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace foundation {
class SkinableText;
}
namespace platform::tween {
class TweenAnimation;
}

namespace features::minigames::RamsesBug {

class Event;
class ManaBowl;
class ProgressBug;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<platform::tween::TweenAnimation> hieroGlow;
    platform::engine::Ref<platform::engine::Object> playButton;
    platform::engine::Ref<platform::engine::Object> description;
    platform::engine::Ref<platform::engine::Object> playNow;
    platform::engine::Ref<ManaBowl> manaBowl;
    std::vector<platform::engine::Ref<ProgressBug>> progressBugs;

    void Activate() override;
    void Setup(Event& event);
    void OnDataChanged(Event& event);
    void ToEvent();
    void ToHelpLayer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RamsesBug
