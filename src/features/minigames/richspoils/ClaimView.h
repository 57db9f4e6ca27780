#pragma once
// ClaimView: the end of the game (namespace features::minigames::RichSpoils). It fades in over
// 0.75 s, counts the win (the record's Chips) up from 0 over 2 s after 0.3 s, whatever the
// amount, and claims it: the tap sends "brastow/claim" (not awaited) and raises OnClaim, on
// which the game scene closes.
//
// Rules: main thread only. The claim button takes one tap per opening.

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}
namespace ui {
class DefaultButton;
}

namespace features::minigames::RichSpoils {

class ClaimView : public platform::engine::Component {
public:
    static constexpr double FadeSeconds = 0.75;
    static constexpr double CountDelay = 0.3;
    static constexpr double CountSeconds = 2;

    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> claimBtn;
    platform::engine::Ref<platform::ui::Image> chipsIcon;
    platform::engine::Ref<foundation::SkinableText> winAmountTxt;
    platform::engine::Ref<platform::engine::Object> claimTxt;
    platform::engine::Ref<platform::engine::Object> amountHolder;

    platform::engine::Event<> OnClaim;

    void Initialize();
    void Open();
    void Close();
    void OnTapClaim();
    void Clear();

    bool IsOpen() const { return _isOpen; }
    // The win once counted up.
    std::optional<std::int64_t> CountedWin() const { return _counted; }
    // The amount claimed by the last tap.
    std::optional<std::int64_t> Claimed() const { return _claimed; }

private:
    void Fade(double to, std::function<void()> done);
    void CountUp();

    bool _isOpen = false;
    std::int64_t _reward = 0;
    std::optional<std::int64_t> _counted;
    std::optional<std::int64_t> _claimed;
    platform::tween::TweenHandle _fade;
    platform::engine::Subscription _clicked;
};

}  // namespace features::minigames::RichSpoils
