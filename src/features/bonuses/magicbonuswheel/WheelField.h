#pragma once
// MagicBonusWheel::WheelField: one of the wheel's 20 fields, its chip amount and a highlighter
// that lights while the field is in focus (namespace features::bonuses::MagicBonusWheel); the
// amount and the fade are ui::PrizeWheelField's.
//
//   field.SetPrizeAmount(1500);     // "1 500"; above 999,999,999 the short form ("1 B")
//   field.Highlight();              // highlightColor, then a fade to alpha 0
//
// Highlight restarts the running fade instead of making a new one.
//
// Rules: main thread only. The fade ends with the component.

#include "ui/PrizeWheelField.h"

namespace features::bonuses::MagicBonusWheel {

class WheelField : public ui::PrizeWheelField {
public:
    void Highlight();
};

}  // namespace features::bonuses::MagicBonusWheel
