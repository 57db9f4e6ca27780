#pragma once
// WheelField: one field of the rudevav wheel (namespace features::lobby::RudevavWheel): its
// prize text and a highlighter that flashes when the pointer passes.
//
//   field.SetPrizeAmount(1500000000);   // chip text, shortened above 999,999,999
//   field.Highlight();                  // highlightColor, fading to alpha 0
//
// Highlight: the highlighter takes highlightColor and its alpha fades to 0 over
// highlightDuration; a highlight while the fade runs restarts it. The fade forgets itself when
// it completes.
//
// Rules: main thread only. The fade ends with the component.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::lobby::RudevavWheel {

class WheelField : public platform::engine::Component {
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
    void SetPrizeText(const std::string& prizeText);

    void Highlight();
    bool IsHighlighting() const { return _fade.IsActive(); }

protected:
    void OnDestroy() override;

private:
    std::int64_t _prizeAmount = 0;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::lobby::RudevavWheel
