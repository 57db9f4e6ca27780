/*
 * Fills one row of a talent's level list from the event's data. TalentTexts works out the values
 * once, and the title, description and icon text all draw on that result, so they agree with each
 * other. Without an event or its data the row is left as it was.
 */
#include "features/calendars/dailybonuscalendar/UpgradeItem.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

void UpgradeItem::Initialize(const std::string& type,
                             const DataResponse::TalentConfig& talentConfig, int level,
                             int maxLevel) {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto values = TalentTexts::Make(*event->Data(), type, talentConfig, level, maxLevel);
    const auto fill = [&](ui::LocalizedText* text, const char* prefix) {
        if (!text) {
            return;
        }
        text->SetTranslationSlug(
            event->GetLocalizedTextSlugVariant(TalentTexts::SlugKey(prefix, type), true));
        // SetReplacements takes two name and value pairs, so the third, the amount, is added
        // separately.
        text->SetReplacements("multiplier", values.multiplier, "level", values.level);
        text->AddReplacement("amount", values.amount);
    };
    fill(title, "title_");
    fill(desc, "desc_");
    if (icon) {
        icon->SetAddress(event->GetAssetAddressVariant("images/talents/icons/" + type + "_big"));
    }
    if (iconText) {
        // Matches the word anywhere in the type, so longer type names containing it count too. An
        // amount of "5" then reads "+5"; other talents hide the text.
        const bool storekeeper = type.find("storekeeper") != std::string::npos;
        iconText->GetObject().SetActive(storekeeper);
        if (storekeeper) {
            iconText->SetText("+" + values.amount);
        }
    }
    if (arrow) {
        // With maxLevel 5, level 4 shows the arrow and level 5 hides it.
        arrow->SetActive(level != maxLevel);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
