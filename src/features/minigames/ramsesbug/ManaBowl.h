#pragma once
// RamsesBug::ManaBowl: the bowl of the game teaser that fills with the progress towards the
// next bug (namespace features::minigames::RamsesBug). Setting the progress (clamped to 0..1)
// tweens the mask's anchored y to localMin + (localMax - localMin) x progress in 1 s (in-out
// quad); the bubbles' content rises by bubbleSpeed per second.
//
// Rules: main thread only. The fields are set by the template.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}

namespace features::minigames::RamsesBug {

class ManaBowl : public platform::engine::Component {
public:
    static constexpr float TweenSeconds = 1.0f;

    // --- Set in the template
    int bubbleSpeed = 50;
    platform::engine::Ref<platform::engine::Object> maskHandle;  // its rectangle moves
    platform::engine::Ref<platform::engine::Object> bubbles;     // the bubbles' content
    int localMin = -110;
    int localMax = -6;

    float Progress() const { return _progress; }
    void SetProgress(float value);
    void UpdateProgress(float y);
    // Where the mask goes for a progress.
    float TargetY(float progress) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _progress = 0;
    platform::tween::TweenHandle _tween;
};

}  // namespace features::minigames::RamsesBug
