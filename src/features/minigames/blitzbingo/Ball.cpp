/*
 * Stores the drawn number and writes it on the label; without a label the number is still kept.
 */
#include "features/minigames/blitzbingo/Ball.h"

#include <string>

#include "foundation/assets/SkinableText.h"

namespace features::minigames::BlitzBingo {

void Ball::Initialize(int number) {
    _number = number;
    if (auto* label = numberLabel.Get()) {
        label->SetText(std::to_string(number));
    }
}

}  // namespace features::minigames::BlitzBingo
