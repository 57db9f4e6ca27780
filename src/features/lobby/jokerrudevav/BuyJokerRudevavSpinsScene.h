#pragma once
// BuyJokerRudevavSpinsScene: the small popup "rudevav-joker/scenes/BuyJokerRudevavSpins" that
// buys one package of joker-rudevav spins (namespace features::lobby::JokerRudevav). It takes
// the scene parameters "jokerAmount" and "spins" (whole numbers) and "gameSlug".
//
// The label gets the replacements "jokerAmount" (the amount, a blank and the joker icon) and
// "spins". The purchase button closes the popup, then buys for the catalogue's game of the
// slug without callbacks. A missing or mistyped parameter is logged on "JokerRudevav" and the
// popup closes itself.
//
// Rules: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::lobby::JokerRudevav {

class BuyJokerRudevavSpinsScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "rudevav-joker/scenes/BuyJokerRudevavSpins";
    static constexpr std::string_view LabelSlug = "rudevav-joker.buy_spins";

    // --- Set in the scene
    ui::LocalizedText* label = nullptr;

    void OnTapPurchaseButton();

    std::int64_t JokerAmount() const { return _jokerAmount; }
    std::int64_t Spins() const { return _spins; }
    const std::string& GameSlug() const { return _gameSlug; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::int64_t _jokerAmount = 0;
    std::int64_t _spins = 0;
    std::string _gameSlug;
};

}  // namespace features::lobby::JokerRudevav
