#pragma once
// Wallet: the top bar's chips balance (namespace ui). Every change of the user's chips is
// animated: a rise pulses the amount, plays the chip animation and counts up over the
// animation's play time; a fall counts down over half of it without a pulse. A tap opens the
// shop on its chips page.
//
// Timing of a rise with play time t and d = t / 3: the label scales to 1.05 (OutBack) over d;
// then it scales back (InBack) over d after a delay of d while the amount counts up over t.
// A balance that arrives before the first scaling completed starts a new rise from the amount
// shown before it. When the chip animation ends the label shows the user's current balance.
// An update that leaves the balance at the amount being counted to lets the count run on.
//
// Rules: main thread only; reads the running DataManager's user and follows its Updated.

#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SpriteSheetAnimator;
}
namespace core::data::Data {
class UserData;
}

namespace ui {

class Wallet : public DefaultButton {
public:
    static constexpr double PulseScale = 1.05;

    // --- Set in the scene
    foundation::SkinableText* amountLabel = nullptr;
    platform::engine::Object* chipsIcon = nullptr;
    foundation::SpriteSheetAnimator* spriteAnimation = nullptr;

    void UpdateWallet(core::data::Data::UserData& user);
    void PlayChipsCollectedAnimation(std::int64_t amount);

    // The amount shown or being counted to.
    std::int64_t CurrentChipsAmount() const { return _currentChipsAmount; }
    // The balance the wallet shows once its animations end.
    std::int64_t TargetChips() const { return _targetChips; }
    bool CanPlayChipsAnimation() const;
    // The chip animation's play time: frames / fps, 1 second without frames.
    double PlayTime() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    void Increase(std::int64_t amount);
    void Decrease(std::int64_t amount);
    void ShowAmount(std::int64_t amount);
    void ChipsAnimCompleted();
    void ResetScale();

    std::int64_t _currentChipsAmount = 0;
    std::int64_t _targetChips = 0;
    platform::tween::TweenHandle _textTweener;
    platform::tween::TweenHandle _scaleTweener;
    platform::engine::Subscription _updated;
    platform::engine::Subscription _animationFinished;
};

}  // namespace ui
