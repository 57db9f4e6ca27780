#pragma once
// TalentUpgradeSlot: one talent of the upgrade popup (namespace
// features::calendars::DailyBonusCalendar), its small view (title, description, price,
// requirement) and its extended view (status figures, the list of further levels). `type` is
// the talent's name.
//
//   slot.Initialize();          // the popup does it; every Updated of the event again
//   slot.OnTapBuyButton();      // the Plus offer when the pass is missing, else the purchase
//                               // popup once the day requirement is met
//
// Locks: by day (the last bought door + 1 below Requirement.Days) and by the Plus pass; a
// locked slot shows its lock and the requirement text, an open one its bottom text. At the
// maximum level the OK buttons replace the purchase buttons (the small one punched when it
// appears). The price icon is the theme's currency icon for either calendar-currency
// spelling, the joker icon for jokers, none otherwise.
//
// Rules: main thread only. The extended view stays open across rebuilds.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class TalentUpgradeSlot : public platform::engine::Component {
public:
    static constexpr double OkPunchSeconds = 0.3;

    // --- Set in the template
    std::string type;
    // Small view
    platform::ui::RectTransform* smallContent = nullptr;
    ui::LocalizedText* titleLabel = nullptr;
    ui::LocalizedText* descLabel = nullptr;
    ui::LocalizedText* bottomDescLabel = nullptr;
    ui::LocalizedText* requirementLabel = nullptr;
    foundation::SkinableText* purchaseButtonLabel = nullptr;
    foundation::SkinableImage* purchaseButtonIcon = nullptr;
    foundation::SkinableImage* icon = nullptr;
    foundation::SkinableText* iconText = nullptr;
    platform::engine::Object* okButton = nullptr;
    platform::engine::Object* purchaseButton = nullptr;
    platform::engine::Object* lockIcon = nullptr;
    // Extended view
    platform::engine::TemplateBuilder upgradeItem;
    platform::engine::Object* upgradeItemContent = nullptr;
    platform::ui::RectTransform* extendedContent = nullptr;
    foundation::SkinableText* statusTitleLabel = nullptr;
    foundation::SkinableText* statusDescLabel = nullptr;
    ui::LocalizedText* extendedTitleLabel = nullptr;
    platform::engine::Object* extendedOkButton = nullptr;
    platform::engine::Object* extendedPurchaseButton = nullptr;
    foundation::SkinableImage* extendedPurchaseButtonIcon = nullptr;
    foundation::SkinableImage* extendedIcon = nullptr;
    platform::engine::Object* extendedLockIcon = nullptr;
    foundation::SkinableText* extendedPurchaseButtonLabel = nullptr;
    ui::LocalizedText* extendedDescLabel = nullptr;
    ui::LocalizedText* extraDescLabel = nullptr;

    void Initialize();
    void OnTapBuyButton();
    void OnTapInfoButton();
    void OnTapCloseButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowView(bool extended);

    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
