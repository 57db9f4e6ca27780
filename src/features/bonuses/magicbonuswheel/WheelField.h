#pragma once
// MagicBonusWheel::WheelField: one of the wheel's 20 fields, its chip amount and a highlighter
// that lights while the field is in focus (namespace features::bonuses::MagicBonusWheel).
//
//   field.SetPrizeAmount(1500);     // "1 500"; above 999,999,999 the short form ("1 B")
//   field.Highlight();              // highlightColor, then a fade to alpha 0
//
// Highlight restarts the running fade instead of making a new one; the fade forgets itself
// when it ends.
//
// Rules: main thread only. The fade ends with the component.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::bonuses::MagicBonusWheel {

class WheelField : public platform::engine::Component {
public:
    static constexpr std::int64_t LongestFullAmount = 999'999'999;

    // --- Set in the scene
    platform::engine::Color highlightColor{1, 1, 1, 0.5};
    float highlightDuration = 0.3F;
    foundation::SkinableImage* highlighter = nullptr;
    foundation::SkinableText* text = nullptr;

    std::int64_t PrizeAmount() const { return _prizeAmount; }
    void SetPrizeAmount(std::int64_t amount);
    void Highlight();
    bool IsHighlighting() const { return _fade.IsActive(); }

protected:
    void OnDestroy() override;

private:
    std::int64_t _prizeAmount = 0;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::bonuses::MagicBonusWheel
