#include "features/bonuses/magicbonuswheel/WheelField.h"

#include "foundation/assets/SkinableImage.h"

namespace features::bonuses::MagicBonusWheel {

void WheelField::Highlight() {
    if (!highlighter) {
        return;
    }
    highlighter->SetColor(highlightColor);
    if (_fade.IsActive()) {
        _fade.Restart();
        return;
    }
    StartFade();
}

}  // namespace features::bonuses::MagicBonusWheel
