#pragma once
// RamsesBug::ProgressBug: one bug badge of the game teaser (namespace
// features::minigames::RamsesBug). The percent label counts from the old to the new
// percentage in 0.5 s ("{0}%"); a progress of 1 or more marks the bug collected and counts to
// 99, not 100. A change of the collected mark shows or hides the bug and raises
// onAnimationComplete when its tween ends.
//
// Rules: main thread only. The fields are set by the template.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}

namespace features::minigames::RamsesBug {

class ProgressBug : public platform::engine::Component {
public:
    static constexpr float CountSeconds = 0.5f;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> bug;
    platform::engine::Ref<foundation::SkinableText> percent;

    platform::engine::Event<> onAnimationComplete;

    float Progress() const { return _progress; }
    void SetProgress(float value);
    bool Collected() const { return _collected; }
    void SetCollected(bool value);
    void CompleteWithoutAnimation();

private:
    void CountTo(int from, int target);

    float _progress = 0;
    bool _collected = false;
};

}  // namespace features::minigames::RamsesBug
