#pragma once
// RamsesBug::Game: what the normal and the risk game share (namespace
// features::minigames::RamsesBug): the board's set-up, the prize labels, the play answer's
// replay and the win when it ends.
//
//   StartGame(answer)   "Counter", "Release Balls" after 1 s, WinAmount = PrizeSum, the paths
//                       and hits to the field animator, the placed bugs onto its drivers, replay
//   replay ends         OnGameFinished of the variant (the win overlay)
//
// Play sends the bug bar's positions once the bar has shrunk; the play button takes no second
// tap until the scene is opened again. A failed play leaves the bar shrunk and locked.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::tween {
class TweenAnimation;
}
namespace platform::ui {
class Image;
}
namespace ui {
class DefaultButton;
class Jukebox;
}  // namespace ui

namespace features::minigames::RamsesBug {

class BugBar;
class FieldAnimator;
class Prize;
class RamsesBugScene;
class WinOverlay;
struct PlayResponse;

class Game : public platform::engine::Component {
public:
    static constexpr double BackdropFadeSeconds = 1.5;

    // --- Set in the scene template
    platform::engine::Ref<RamsesBugScene> scene;
    platform::engine::Ref<platform::tween::TweenAnimation> settingsAnimations;
    platform::engine::Ref<BugBar> bugBar;
    platform::engine::Ref<ui::DefaultButton> playButton;
    platform::engine::Ref<FieldAnimator> fieldAnimator;
    platform::engine::Ref<WinOverlay> winOverlay;
    platform::engine::Ref<ui::Jukebox> jukebox;
    platform::engine::Ref<platform::ui::Image> backdrop;
    std::vector<platform::engine::Ref<Prize>> prizes;
    std::int64_t WinAmount = 0;

    virtual void Setup();
    virtual void Play() = 0;
    void StartGame(const PlayResponse& response);
    void SetupPrizes(const std::vector<std::int64_t>& amounts);
    // The positions of the last play sent (from 1); empty before one.
    const std::vector<int>& SentPositions() const { return _sentPositions; }

protected:
    void Awake() override;
    virtual void WakeStep();
    virtual void OnGameFinished() = 0;
    // Locks the bar and the button, shrinks the bar and then sends the positions through send.
    template <class Request>
    void ShrinkAndSend();

private:
    platform::engine::Subscription _completed;
    std::vector<int> _sentPositions;
    bool _replaying = false;
};

}  // namespace features::minigames::RamsesBug
