#pragma once
// BlitzBingo::NumberField: one cell of the bingo card (namespace
// features::minigames::BlitzBingo), a button showing its number.
//
//   cell.Initialize(ball);                        // place and state, without animations
//   bool celebrate = cell.UpdateField(ball, false);  // true for a new hit
//   cell.CheckIfMissed();                         // drawn and never hit: missed
//   cell.Bingo(2);                                // letter 2 of its line, 0.24 s later
//
// Overlays: drawnOverlay shows a drawn number that was missed (or any number drawn before a
// card opened late) and every hit; hitOverlay shows a hit; bingoOverlay and one of the five
// letters show a cell of a complete line (a later Bingo call replaces an earlier one's letter).
//
// Rules: main thread only.

#include <array>

#include "features/minigames/blitzbingo/BingoData.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}

namespace features::minigames::BlitzBingo {

class NumberField : public ui::DefaultButton {
public:
    static constexpr double LetterInterval = 0.12;

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> numberLabel;
    platform::engine::Ref<platform::engine::Object> bingoOverlay;
    std::array<platform::engine::Ref<platform::ui::Image>, 5> letters;
    platform::engine::Ref<platform::ui::Image> hitOverlay;
    platform::engine::Ref<platform::ui::Image> flash;
    platform::engine::Ref<platform::ui::Image> drawnOverlay;

    void Initialize(const TicketBall& ball);
    bool UpdateField(const TicketBall& ball, bool skipAnimations);
    void CheckIfMissed();
    void Bingo(int letterIndex);

    int Number() const { return _number; }
    int Column() const { return _column; }
    int Row() const { return _row; }
    // The ball's Drawn and Clicked, and whether the number counts as missed.
    bool IsDrawn() const { return _drawn; }
    bool IsClicked() const { return _clicked; }
    bool IsMissed() const { return _missed; }
    bool WasHit() const { return _wasHit; }
    bool IsActivate() const { return _drawn && _clicked; }
    // The letter shown now; -1 for none.
    int ShownLetter() const;

protected:
    void Awake() override;

private:
    void ShowLetter(int letterIndex);

    int _number = 0;
    int _column = 0;
    int _row = 0;
    bool _drawn = false;
    bool _clicked = false;
    bool _missed = false;
    bool _wasHit = false;
};

}  // namespace features::minigames::BlitzBingo
