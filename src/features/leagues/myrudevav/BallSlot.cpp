/*
 * Keeps a ball's type and number and mirrors them to its image and label. Both setters store the
 * value before they look for the view part, so BallType() and Number() are right even when that
 * part is not set.
 */
#include "features/leagues/myrudevav/BallSlot.h"

#include <string>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::leagues::MyRudevav {

void BallSlot::SetBallType(BallTypeEnum type) {
    _type = type;
    auto* image = ballImage.Get();
    if (!image) {
        return;
    }
    image->GetObject().SetActive(type != BallTypeEnum::Empty);
    switch (type) {
        case BallTypeEnum::Regular:
            image->SetAddress("myrudevav/balls/regular");
            break;
        case BallTypeEnum::Glow:
            image->SetAddress("myrudevav/balls/glow");
            break;
        case BallTypeEnum::Spun:
            image->SetAddress("myrudevav/balls/spun");
            break;
        // The image is already hidden, so it keeps its last address.
        case BallTypeEnum::Empty:
            break;
    }
}

void BallSlot::SetNumber(std::int32_t number) {
    _number = number;
    if (auto* label = numberLabel.Get()) {
        // Any negative number, not only -1, clears the text; 0 is shown as "0".
        label->SetText(number < 0 ? std::string() : std::to_string(number));
    }
}

}  // namespace features::leagues::MyRudevav
