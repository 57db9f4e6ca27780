#pragma once
// PenthouseParty::LevelCompleted: the two decision buttons after a completed floor (namespace
// features::minigames::PenthouseParty). Play on sits left (x -50 in, -203 out), collect right
// (50 in, 203 out); they slide together in 0.5 s. It deactivates itself when it wakes. The
// buttons send their call and stay enabled while it runs (a second tap is a duplicate the
// request layer drops).
//
// Rules: main thread only. The fields are set by the template.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace features::minigames::PenthouseParty {

class LevelCompleted : public platform::engine::Component {
public:
    static constexpr double InPositionX = 50.0;
    static constexpr double InTweenDuration = 0.5;
    static constexpr double OutPositionX = 203.0;
    static constexpr double OutTweenDuration = 0.5;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> proceedButton;
    platform::engine::Ref<platform::engine::Object> collectButton;

    void Show(bool instant);
    // A paused sequence sliding both buttons out.
    platform::tween::SequenceHandle GetOutTween();
    void OnNextLevelClicked();
    void OnCollectClicked();

protected:
    void Awake() override;
};

}  // namespace features::minigames::PenthouseParty
