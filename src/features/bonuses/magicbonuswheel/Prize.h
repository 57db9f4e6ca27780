#pragma once
// MagicBonusWheel::Prize: the win of one spin, the field's chips with the loyalty and premium
// extras counted into it (namespace features::bonuses::MagicBonusWheel).
//
//   prize.DisplayBonuses();                  // loyalty, 0.5 s, premium, then onComplete
//   prize.DuplicatePrize([] { collect(true); });   // s -> 2 s in one second
//
// The children "Amount" and "ExtraBonus" carry the texts. When created "Amount" is the field's
// chips with the chip icon. An extra b above 0 is transferred over bonusTransferDuration T:
// "ExtraBonus" shows the slug's text with "{amount}" = b for one second, then each frame, with
// t counting down from T - 1, c = floor(t / T b) stays in "ExtraBonus" and the rest in
// "Amount"; at the end "Amount" holds the sum. Extras of 0 are skipped (no "ExtraBonus").
//
// Rules: main thread only. The routines and the count-up end with the component.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}

namespace features::bonuses::MagicBonusWheel {

class Prize : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string loyaltyBonusSlug = "magicbonuswheel.loyalty_bonus";
    std::string premiumBonusSlug = "magicbonuswheel.premium_bonus";
    float bonusTransferDuration = 2;
    platform::engine::Event<> onComplete;

    void DisplayBonuses();
    void DuplicatePrize(std::function<void()> onDone);
    // The chip text with the icon, as "Amount" shows it.
    static std::string AmountText(std::int64_t chips);

    const std::string& AmountShown() const;
    const std::string& ExtraBonusShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Routine BonusRoutine();
    platform::engine::Routine Transfer(std::int64_t initial, std::int64_t bonus, std::string text);
    void SetAmount(const std::string& text);
    void SetExtra(const std::string& text);

    foundation::SkinableText* _amount = nullptr;
    foundation::SkinableText* _extraBonus = nullptr;
    platform::tween::TweenHandle _doubling;
};

}  // namespace features::bonuses::MagicBonusWheel
