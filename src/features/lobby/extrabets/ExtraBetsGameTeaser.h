#pragma once
// ExtraBets::Teasers::GameTeaser: the extra-bets panel beside the game page (namespace
// features::lobby::ExtraBets::Teasers). It shows the chosen size of the extra bet with its
// stepping buttons, the on/off switch, a marker while the chips do not cover the size, and
// animates the pushed wins and misses.
//
//   panel.Activate();            // entry animations, then drawn from the event's data
//   panel.IncreaseBetSize();     // one size up, sent at once (nothing at the last size)
//   panel.OnExtraBetActivated(); // sent at once; the backgrounds follow the answer
//
// Drawing (OnDataUpdate, on activation, on every GetDataReceived and after a failed settings
// call): the sizes, the user's size and the on/off state of the data; the index is the user's
// size's position among the sizes, or 0 when it is 0 or not among them. The size text is the
// size as a plain whole number; without sizes the text and index stay as they were.
//
// Win or miss: the spin animation plays for WinDelay seconds, then the reward (or the miss
// marker) rises from y = HiddenY to 0 in RiseSeconds with an out-back ease; ChipsCheckDelay
// seconds later the chips are checked again. The chips are also checked on activation and
// whenever the size changes.
//
// Rules: main thread only. The delays are routines of the panel and end with it.

#include <cstdint>
#include <vector>

#include "core/base/SerializedReward.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace platform::device {
class SkeletonAnimation;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class RewardItem;
}

namespace features::lobby::ExtraBets {
class ExtraSwapButton;
}

namespace features::lobby::ExtraBets::Teasers {

class GameTeaser : public ui::DefaultGameTeaser {
public:
    static constexpr double HiddenY = 200;
    static constexpr double WinDelay = 1.0;
    static constexpr double RiseSeconds = 0.25;
    static constexpr double ChipsCheckDelay = 1.0;

    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> reward;
    platform::engine::Ref<platform::engine::Object> missedReward;
    platform::engine::Ref<platform::ui::Text> betSizeTxt;
    platform::engine::Ref<ExtraSwapButton> swapButton;
    platform::engine::Ref<platform::engine::Object> backgroundOn;
    platform::engine::Ref<platform::engine::Object> backgroundOff;
    platform::engine::Ref<foundation::SkinableImage> prize;
    platform::engine::Ref<platform::engine::Object> noChips;
    platform::engine::Ref<platform::device::SkeletonAnimation> spinAnimation;

    // --- State
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    const std::vector<std::int64_t>& BetSizes() const { return _betSizes; }
    std::int64_t UserBetSize() const { return _userBetSize; }
    int UserBetSizeIndex() const { return _userBetSizeIndex; }
    bool UserBetActive() const { return _userBetActive; }

    void Activate() override;

    // --- Bound in the template
    void IncreaseBetSize();
    void DecreaseBetSize();
    void OnExtraBetActivated();
    void OnExtraBetDeactivated();
    void OnHelpClicked();
    void OnShowOverlayClicked();
    void OpenShop();

    // --- Event handlers
    void OnDataUpdate();
    void OnWinUpdate(const core::data::SerializedReward& won);
    void OnLossUpdate();

protected:
    void OnDestroy() override;

private:
    void UpdateBetSize();
    void UpdateBackground();
    void CheckChips();
    void SendSetting();
    void BeginSpinAnimation();
    void StopSpinAnimation();
    // Hidden at once at HiddenY.
    static void Lower(platform::engine::Object& object);
    platform::engine::Routine ShowOutcome(platform::engine::Ref<platform::engine::Object> shown);

    bool _isAnimationPlaying = false;
    std::vector<std::int64_t> _betSizes;
    std::int64_t _userBetSize = 0;
    int _userBetSizeIndex = 0;
    bool _userBetActive = false;
    std::vector<platform::engine::Subscription> _subscriptions;
    platform::engine::RoutineHandle _outcome;
};

}  // namespace features::lobby::ExtraBets::Teasers
