/*
 * Draws one cell of the bingo card: its number, the drawn and hit marks, and the letter shown for
 * a completed line. Initialize sets the cell up without animation, then UpdateField applies each
 * newer state of the same ball. Two marks outlast these updates: _missed keeps the drawn mark
 * visible and _wasHit stops the hit animation from playing twice. Bingo comes after UpdateField,
 * which hides the bingo overlay.
 */
#include "features/minigames/blitzbingo/NumberField.h"

#include <string>

#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace features::minigames::BlitzBingo {

namespace {

using foundation::ImgFX;
using platform::tween::Ease;

// Accepts null, so an image slot left unset in the template is skipped.
void Show(platform::ui::Image* image, bool shown) {
    if (image) {
        image->GetObject().SetActive(shown);
    }
}

}  // namespace

void NumberField::Awake() {
    DefaultButton::Awake();
    Show(flash.Get(), false);
}

void NumberField::Initialize(const TicketBall& ball) {
    _column = ball.Column;
    _row = ball.Row;
    UpdateField(ball, true);
}

// Returns true only when this call plays the hit animation, so the same clicked ball gives true
// once and false afterwards.
bool NumberField::UpdateField(const TicketBall& ball, bool skipAnimations) {
    _number = ball.Number;
    _drawn = ball.Drawn;
    _clicked = ball.Clicked;
    if (auto* overlay = bingoOverlay.Get()) {
        overlay->SetActive(false);
    }
    Show(hitOverlay.Get(), false);
    // A number drawn but not yet clicked gets no mark here during play; it appears with the hit or
    // through CheckIfMissed.
    Show(drawnOverlay.Get(), _missed);
    if (auto* label = numberLabel.Get()) {
        label->SetText(std::to_string(ball.Number));
    }
    // When the card is set up from a record, a number drawn earlier is marked at once.
    if (skipAnimations && _drawn) {
        Show(drawnOverlay.Get(), true);
        _missed = true;
    }
    if (!_clicked) {
        return false;
    }
    Show(drawnOverlay.Get(), true);
    Show(hitOverlay.Get(), true);
    // A hit already known, or one restored at setup, is remembered without replaying its flash.
    if (skipAnimations || _wasHit) {
        _wasHit = true;
        return false;
    }
    if (auto* image = flash.Get()) {
        Show(image, true);
        image->SetAlpha(1);
        // The image may be destroyed while the fade is running, so each step resolves the Ref
        // again.
        const platform::engine::Ref<platform::ui::Image> target(image);
        platform::tween::Tweens::Float(1, 0, 1.0,
                                       [target](double alpha) {
                                           if (auto* shown = target.Get()) {
                                               shown->SetAlpha(alpha);
                                           }
                                       })
            .SetDelay(0.1)
            .SetTarget(image->GetObject());
        ImgFX::FlashSoftMask(*image, 1.5f, 1.0f, Ease::OutQuart);
    }
    if (auto* image = hitOverlay.Get()) {
        ImgFX::Flash(*image, 0.6f, 2.0f, Ease::OutQuart);
    }
    _wasHit = true;
    return true;
}

// Tests _wasHit, which UpdateField sets for every clicked ball it sees. A hit that arrives later
// still gets its hit mark.
void NumberField::CheckIfMissed() {
    if (_drawn && !_wasHit) {
        _missed = true;
        Show(drawnOverlay.Get(), true);
    }
}

// The index picks the letter and also its delay, so a line spells itself out: index 0 waits no
// time, index 3 three intervals. An index outside the letters is ignored.
void NumberField::Bingo(int letterIndex) {
    if (letterIndex < 0 || letterIndex >= static_cast<int>(letters.size())) {
        return;
    }
    // Clears a letter left by an earlier line through this cell, so the old one does not show
    // during the wait.
    for (const auto& letter : letters) {
        Show(letter.Get(), false);
    }
    if (auto* overlay = bingoOverlay.Get()) {
        overlay->SetActive(true);
    }
    const platform::engine::Ref<NumberField> self(this);
    // One timer per cell: a later line's letter replaces an earlier one still waiting.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "bingo-letter",
        [self, letterIndex] {
            if (auto* cell = self.Get()) {
                cell->ShowLetter(letterIndex);
            }
        },
        LetterInterval * letterIndex);
}

// Uses the index unchecked and relies on Bingo having tested its range.
void NumberField::ShowLetter(int letterIndex) {
    for (const auto& letter : letters) {
        Show(letter.Get(), false);
    }
    auto* letter = letters[static_cast<std::size_t>(letterIndex)].Get();
    if (auto* overlay = bingoOverlay.Get()) {
        if (auto* image = overlay->GetComponent<platform::ui::Image>()) {
            ImgFX::FlashSoftMask(*image, 0.3f, 1.0f, Ease::OutQuart);
        }
    }
    if (!letter) {
        return;
    }
    Show(letter, true);
    ImgFX::FlashSoftMask(*letter, 1.5f, 2.0f, Ease::OutQuart);
    platform::tween::PunchScale(letter->GetTransform(), {1.1, 1.1, 1.1}, 0.5, 10, 1);
}

// Gives the first active letter's index, or -1 while none is shown, as during the delay in Bingo.
int NumberField::ShownLetter() const {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (auto* letter = letters[i].Get(); letter && letter->GetObject().ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace features::minigames::BlitzBingo
