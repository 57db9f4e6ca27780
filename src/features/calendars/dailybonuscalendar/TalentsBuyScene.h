#pragma once
// TalentsBuyScene: the talent purchase popup "BuyTalentScene" (namespace
// features::calendars::DailyBonusCalendar), parameter "type" (the talent's name). It shows the
// next level's texts, icon and price status (TalentTexts::Purchase). The buy button buys a
// buyable level and closes; otherwise it closes and, for a calendar-currency price, opens the
// currency shop, for a joker price closes every popup and opens the joker bail-out.
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class TalentsBuyScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* title = nullptr;
    ui::LocalizedText* desc = nullptr;
    ui::LocalizedText* status = nullptr;
    foundation::SkinableImage* icon = nullptr;
    foundation::SkinableText* iconText = nullptr;

    void OnTapBuyButton();
    bool IsBuyable() const { return _isBuyable; }
    const std::string& CurrencyType() const { return _currencyType; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::string _type;
    std::string _currencyType;
    int _amount = 0;
    bool _isBuyable = false;
};

}  // namespace features::calendars::DailyBonusCalendar
