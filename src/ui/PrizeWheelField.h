#pragma once
// ui::PrizeWheelField: what a field of a prize wheel is in both wheels (the magic bonus wheel and
// the rudevav wheel): its chip amount on its text and a highlighter whose alpha fades from
// highlightColor to 0. Each wheel's field says how a highlight meets a fade that still runs.
//
//   field.SetPrizeAmount(1500);     // "1 500"; above 999,999,999 the short form ("1 B")
//   StartFade();                    // from a subclass's Highlight, with the colour set
//
// The fade forgets itself when it ends. Rules: main thread only. The fade ends with the
// component.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace ui {

class PrizeWheelField : public platform::engine::Component {
public:
    // Above this the prize is written shortened ("1.5 B").
    static constexpr std::int64_t LongestFullAmount = 999'999'999;

    // --- Set in the scene
    platform::engine::Color highlightColor{1, 1, 1, 0.5};
    float highlightDuration = 0.3F;
    foundation::SkinableImage* highlighter = nullptr;
    foundation::SkinableText* text = nullptr;

    std::int64_t PrizeAmount() const { return _prizeAmount; }
    void SetPrizeAmount(std::int64_t amount);
    bool IsHighlighting() const { return _fade.IsActive(); }

protected:
    void OnDestroy() override;

    // A new fade of the highlighter's alpha from highlightColor's to 0 over highlightDuration.
    void StartFade();

    platform::tween::TweenHandle _fade;

private:
    std::int64_t _prizeAmount = 0;
};

}  // namespace ui
