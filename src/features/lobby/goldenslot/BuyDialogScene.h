#pragma once
// BuyDialogScene: the popup "goldenslot/scenes/BuyDialog" that makes its game golden
// (namespace features::lobby::GoldenSlot). It takes the scene parameter "game".
//
// With a free-unlock item it offers the free unlock ("amount" = the item's days in
// freeAdditionText) and hides the buy button; otherwise it hides the free button and its text
// and shows the store's price of the purchase, asking the store again every 2 seconds while a
// load fails and the dialog is open. description1 reads "goldenslot.make_golden_for_sl" for
// exactly 1 day, else "goldenslot.make_golden_for_pl", with "amount" = the days. Buy and the
// free unlock start their flow and close the dialog at once.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/scenes/SceneController.h"

namespace platform::ui {
class Text;
}
namespace core::data::Data {
class Game;
}
namespace ui {
class ConfirmButton;
class DefaultButton;
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::lobby::GoldenSlot {

class BuyDialogScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view SingularSlug = "goldenslot.make_golden_for_sl";
    static constexpr std::string_view PluralSlug = "goldenslot.make_golden_for_pl";
    static constexpr double PriceRetrySeconds = 2;

    // --- Set in the scene
    ui::RemoteImage* gameIcon = nullptr;
    ui::LocalizedText* description1 = nullptr;
    ui::LocalizedText* freeAdditionText = nullptr;
    platform::ui::Text* priceTag = nullptr;
    ui::ConfirmButton* freeButton = nullptr;
    ui::DefaultButton* buyButton = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    // The days the dialog offers: the free item's, else a purchase's.
    std::int32_t ShownDays() const { return _shownDays; }

    // The buttons' actions.
    void Buy();
    void UnlockFree();
    void ShowInfo();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void LoadPrice();

    std::shared_ptr<core::data::Data::Game> _game;
    std::int32_t _shownDays = 0;
};

}  // namespace features::lobby::GoldenSlot
