/*
 * Passes the prize string to the field's text and restarts the highlighter's fade, each step
 * skipped when its object isn't set.
 */
#include "features/lobby/rudevavwheel/WheelField.h"

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::lobby::RudevavWheel {

void WheelField::SetPrizeText(const std::string& prizeText) {
    if (text) {
        text->SetText(prizeText);
    }
}

void WheelField::Highlight() {
    if (!highlighter) {
        return;
    }
    // Ended first, so two fades never drive one highlighter.
    if (_fade.IsActive()) {
        _fade.Kill();
    }
    highlighter->SetColor(highlightColor);
    StartFade();
}

}  // namespace features::lobby::RudevavWheel
