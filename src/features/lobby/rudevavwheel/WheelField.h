#pragma once
// WheelField: one field of the rudevav wheel (namespace features::lobby::RudevavWheel): its
// prize text and a highlighter that flashes when the pointer passes; the amount and the fade
// are ui::PrizeWheelField's.
//
//   field.SetPrizeAmount(1500000000);   // chip text, shortened above 999,999,999
//   field.Highlight();                  // highlightColor, fading to alpha 0
//
// Highlight: the highlighter takes highlightColor and its alpha fades to 0 over
// highlightDuration; a highlight while the fade runs ends it and starts a new one.
//
// Rules: main thread only. The fade ends with the component.

#include <string>

#include "ui/PrizeWheelField.h"

namespace features::lobby::RudevavWheel {

class WheelField : public ui::PrizeWheelField {
public:
    void SetPrizeText(const std::string& prizeText);
    void Highlight();
};

}  // namespace features::lobby::RudevavWheel
