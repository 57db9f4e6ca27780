#pragma once
// PenthouseParty::Progress: the progress panel of the floor (namespace
// features::minigames::PenthouseParty): the spins left ("penthouseparty.spins_to_go" with
// "amount" = max - used), the chips won and the target ("penthouseparty.target_amount") in
// plain digits, and the bar at percent / 100. It slides in to y -172 and out to y -276 in
// 0.5 s each (shown at once, it stands at -172), and hides itself at once when it wakes
// (unless it was shown before: a scene's controller may start before the panel wakes).
//
// Rules: main thread only. The fields are set by the template.

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::minigames::PenthouseParty {

class Progress : public platform::engine::Component {
public:
    static constexpr std::string_view AttemptsLeftLocaKey = "penthouseparty.spins_to_go";
    static constexpr std::string_view TargetLocaKey = "penthouseparty.target_amount";
    static constexpr double InPositionY = -172.0;
    static constexpr double InTweenDuration = 0.5;
    static constexpr double OutPositionY = -276.0;
    static constexpr double OutTweenDuration = 0.5;

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> attemptsLeft;
    platform::engine::Ref<foundation::SkinableText> wonOverAllAttempts;
    platform::engine::Ref<foundation::SkinableText> target;
    platform::engine::Ref<foundation::SkinableImage> fill;

    // From the event's record (nothing without a running event).
    void Refresh();
    void Refresh(int maxAttempts, int attempts, std::int64_t chipTarget, std::int64_t chipsWon,
                 int percent);
    void Show(bool instant);
    void Hide(bool instant);
    // A paused slide in, for a sequence.
    platform::tween::TweenHandle GetInTween();

protected:
    void Awake() override;

private:
    platform::tween::TweenHandle _slide;
    bool _woken = false;
    bool _shownBeforeWake = false;
};

}  // namespace features::minigames::PenthouseParty
