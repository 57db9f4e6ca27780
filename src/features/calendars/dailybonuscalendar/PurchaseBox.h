#pragma once
// PurchaseBox: one Plus pass offer of the Plus popup (namespace
// features::calendars::DailyBonusCalendar): its chips, a checkmark once bought and a store
// buy button while neither bought nor disabled. A disabled box (the other pass is bought) is
// drawn at half opacity.
//
//   box.Initialize(1, plus.ShopItems[0], bought, disabled);
//
// Rules: main thread only.

#include <optional>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class BuyButton;
class LocalizedText;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {

class PurchaseBox : public platform::engine::Component {
public:
    static constexpr double DisabledOpacity = 0.5;

    // --- Set in the template
    ui::LocalizedText* title = nullptr;
    ui::LocalizedText* subTitle = nullptr;
    platform::engine::Object* checkmark = nullptr;
    ui::BuyButton* buyButton = nullptr;
    platform::ui::CanvasGroup* group = nullptr;

    void Initialize(int index, const DataResponse::ShopItem& shopItem, bool isBought,
                    bool isDisabled);
    int Index() const { return _index; }

private:
    int _index = 0;
    std::optional<DataResponse::ShopItem> _shopItem;
};

}  // namespace features::calendars::DailyBonusCalendar
