#pragma once
// BetOption: one bet button of a bet-select popup (namespace features::lobby). It shows a bet
// as chip text and hands it to its select handler on a click.
//
//   option.SetBetOption(2'000'000, /*isRudevav=*/true, /*isLocked=*/false);
//   option.onSelect = [](std::int64_t bet) { ... };   // replaced by every fill of the popup
//
// A rudevav bet shows the rudevav button image ("rudevavbet/rudevav_button", or
// "rudevavbet/rudevav_button_locked" when locked); any other bet keeps the template's image.
// A locked bet makes the button non-interactable, so it cannot be chosen; an unlocked one
// leaves the interactability as it is.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/DefaultButton.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}

namespace features::lobby {

class BetOption : public ui::DefaultButton {
public:
    static constexpr std::string_view RudevavImage = "rudevavbet/rudevav_button";
    static constexpr std::string_view LockedRudevavImage = "rudevavbet/rudevav_button_locked";

    // --- Set in the scene
    platform::ui::Text* label = nullptr;
    foundation::SkinableImage* buttonImage = nullptr;

    // Called with the bet on a valid click; empty: the click chooses nothing.
    std::function<void(std::int64_t bet)> onSelect;

    void SetBetOption(std::int64_t betAmount, bool isRudevav, bool isLocked);

    std::int64_t Bet() const { return _bet; }
    bool IsRudevav() const { return _isRudevav; }
    bool IsLocked() const { return _isLocked; }

protected:
    void ActualClick() override;

private:
    std::int64_t _bet = 0;
    bool _isRudevav = false;
    bool _isLocked = false;
};

}  // namespace features::lobby
