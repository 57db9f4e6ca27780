#pragma once
// PurchaseBox: one Plus offer of the plus calendar (namespace features::calendars::PlusCalendar):
// its chip total and breakdown, its themed picture, its buy button, a check mark once bought,
// and a detail view of its rewards in rows.
//
//   box.Initialize(2, item, /*bought*/ true, /*disabled*/ false);   // check mark and badge
//   box.ShowDetails();     // rows of two narrow rewards; cosmetics and currencies alone
//
// The buy button shows only while the box is neither bought nor disabled. The badge shows on
// the second box. A disabled box that is not bought draws at half opacity.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class BuyButton;
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::PlusCalendar {

class RewardRow;

class PurchaseBox : public platform::engine::Component {
public:
    using RowBuilder = platform::engine::Object& (*)(platform::engine::Object& parent);
    using RewardBuilder = RewardRow& (*)(platform::engine::Object& parent);
    static constexpr double DisabledAlpha = 0.5;

    // --- Set in the scene
    bool singleOffer = false;
    ui::BuyButton* buyButton = nullptr;
    platform::engine::Object* checkmark = nullptr;
    ui::LocalizedText* title = nullptr;
    ui::LocalizedText* subTitle = nullptr;
    foundation::SkinableImage* rewardTeaser = nullptr;
    platform::engine::Object* info = nullptr;
    platform::engine::Object* details = nullptr;
    platform::engine::Object* badge = nullptr;
    ui::RewardItem* avatarAnimation = nullptr;
    platform::engine::Object* content = nullptr;
    platform::ui::CanvasGroup* canvasGroup = nullptr;
    RowBuilder rowPrefab = nullptr;
    RewardBuilder rewardLongPrefab = nullptr;
    RewardBuilder rewardShortPrefab = nullptr;

    void Initialize(int index, const Network::PlusShopItem& item, bool bought, bool disabled);
    void ShowDetails();
    void HideDetails();
    void CreateDetails();

    const std::optional<Network::PlusShopItem>& Item() const { return _plusShopItem; }
    // The themed picture's address; empty before Initialize.
    const std::string& PictureAddress() const { return _pictureAddress; }

private:
    std::optional<Network::PlusShopItem> _plusShopItem;
    std::string _pictureAddress;
};

}  // namespace features::calendars::PlusCalendar
