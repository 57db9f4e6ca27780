/*
 * Fills one talent's small and extended views from the event's current data and handles the slot's
 * buttons. Initialize redoes the whole slot each time: it looks up the talent's state and next
 * level through TalentsFactoryHelper, turns them into texts with TalentTexts, then sets icons,
 * price, locks, buttons, status figures and level rows in turn. Awake subscribes the same method
 * to the event's Updated, so a data change repeats the full pass. The buy handler reads the data
 * afresh instead of relying on what Initialize saw.
 */
#include "features/calendars/dailybonuscalendar/TalentUpgradeSlot.h"

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "features/calendars/dailybonuscalendar/UpgradeItem.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using Helper = TalentsFactoryHelper;

template <class T>
void ShowComponent(T* component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

// Without a running localization the slug itself is returned, so a label shows its key instead of
// nothing. With an empty key no replacement is made and the value is ignored.
std::string Translated(const std::string& slug, const std::string& key = {},
                       const std::string& value = {}) {
    auto* localization = core::l10n::LocalizationManager::Running();
    if (!localization) {
        return slug;
    }
    if (key.empty()) {
        return localization->GetTranslatedText(slug);
    }
    return localization->GetTranslatedText(slug, core::l10n::TextReplacement(key, value));
}

std::string Pair(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

void TalentUpgradeSlot::Awake() {
    // Without an event at this point no subscription is made, and the slot then refreshes only
    // when Initialize is called directly.
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { Initialize(); });
    }
}

void TalentUpgradeSlot::OnDestroy() {
    // The handler captures this, so it has to be released with the slot.
    _updated.Reset();
}

void TalentUpgradeSlot::Initialize() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const auto talentType = Helper::GetTalentType(data, type);
    const auto upgrade = Helper::GetCurrentTalentUpgrade(data, type);
    const auto next = Helper::GetNextTalentConfig(data, type);
    // At the maximum level next still holds the last level's config, so a finished talent gets its
    // texts too. Only an unknown name or a config list without the wanted level ends here, leaving
    // the slot as it was.
    if (!upgrade || !next) {
        return;
    }
    const auto values =
        TalentTexts::Make(data, type, *next, upgrade->CurrentLevel, upgrade->MaxLevel);
    // Gives one label its slug and replacements. SetReplacements carries two pairs here, so the
    // amount goes in as a third, and only for the description texts.
    const auto fill = [&](ui::LocalizedText* text, const char* prefix, bool withAmount) {
        if (!text) {
            return;
        }
        text->SetTranslationSlug(
            event->GetLocalizedTextSlugVariant(TalentTexts::SlugKey(prefix, type), true));
        text->SetReplacements("multiplier", values.multiplier, "level", values.level);
        if (withAmount) {
            text->AddReplacement("amount", values.amount);
        }
    };
    fill(titleLabel, "title_", false);
    fill(extendedTitleLabel, "title_", false);
    fill(descLabel, "desc_", true);
    fill(extendedDescLabel, "desc_", true);
    fill(bottomDescLabel, "bottom_desc_", true);
    fill(extraDescLabel, "extra_desc_", true);

    // The icon path keeps the full talent name while the text slugs drop its last two characters:
    // "production-speed-1" asks for the icon "production-speed-1_big" but for the title
    // "title_production-speed".
    const std::string iconAddress =
        event->GetAssetAddressVariant("images/talents/icons/" + type + "_big");
    if (icon) {
        icon->SetAddress(iconAddress);
    }
    const bool storekeeper = type.find("storekeeper") != std::string::npos;
    if (iconText) {
        iconText->GetObject().SetActive(storekeeper);
        if (storekeeper) {
            iconText->SetText("+" + values.amount);
        }
    }
    if (extendedIcon) {
        // The big icon and the level rows exclude each other: it is shown only when the row
        // template or its container is missing.
        const bool shown = !upgradeItem || !upgradeItemContent;
        extendedIcon->GetObject().SetActive(shown);
        if (shown) {
            extendedIcon->SetAddress(iconAddress);
        }
    }

    // A price type that is neither calendar currency nor jokers gives an empty address, which is
    // still passed to both button images.
    const std::string priceIcon =
        TalentTexts::PriceIconAddress(next->Price.Type, event->Variant().value_or(""));
    const std::string price = core::l10n::CoreExtensionMethods::ToChipString(next->Price.Amount);
    for (auto* image : {purchaseButtonIcon, extendedPurchaseButtonIcon}) {
        if (image) {
            image->SetAddress(priceIcon);
        }
    }
    for (auto* label : {purchaseButtonLabel, extendedPurchaseButtonLabel}) {
        if (label) {
            label->SetText(price);
        }
    }

    const bool dayLocked = !Helper::IsDayRequirementMet(*next, event->LastOpenDayIndex());
    const bool plusLocked = !Helper::IsPlusRequirementMet(data, *next);
    if (requirementLabel) {
        const auto suffix = TalentTexts::RequirementSuffix(
            dayLocked, plusLocked, Translated("dbc_default.requirement_plus"),
            Translated("dbc_default.requirement_day", "dayNumber",
                       std::to_string(next->Requirement.Days)));
        // No suffix means that nothing locks, and the label is hidden just below, so its old text
        // can stay.
        if (suffix) {
            requirementLabel->SetSuffix(*suffix);
        }
        requirementLabel->GetObject().SetActive(dayLocked || plusLocked);
    }
    ui::SetShown(lockIcon, dayLocked || plusLocked);
    ui::SetShown(extendedLockIcon, dayLocked || plusLocked);
    ShowComponent(bottomDescLabel, !dayLocked && !plusLocked);

    const bool complete = Helper::IsComplete(*upgrade);
    if (okButton) {
        // The old state has to be read before SetActive changes it. Only the step from hidden to
        // shown punches the button, so a rebuild of a talent that was already complete stays
        // still.
        const bool wasHidden = !okButton->ActiveSelf();
        okButton->SetActive(complete);
        if (complete && wasHidden) {
            platform::tween::PunchScale(okButton->GetTransform(), {1.1, 1.1, 1.1}, OkPunchSeconds,
                                        0, 0);
        }
    }
    ui::SetShown(purchaseButton, !complete);
    ui::SetShown(extendedOkButton, complete);
    ui::SetShown(extendedPurchaseButton, !complete);

    const auto now = core::data::DataManager::CurrentServerTime();
    // Each line of talents uses the status labels in its own way. Storage is the only one to write
    // the title label, and its description sets the trophies ready now against the capacity, such
    // as "12/40" followed by the trophy icon. A label that a line does not write keeps its earlier
    // text.
    switch (talentType) {
        case Event::TalentType::Collection:
            if (statusDescLabel) {
                statusDescLabel->SetText(Pair(upgrade->CurrentLevel, upgrade->MaxLevel));
            }
            break;
        case Event::TalentType::Storage:
            if (statusTitleLabel) {
                statusTitleLabel->SetText(Pair(upgrade->CurrentLevel, upgrade->MaxLevel));
            }
            if (statusDescLabel) {
                statusDescLabel->SetText(
                    Pair(Helper::TrophiesCollectable(data, now), data.Secondary.StorageMaxAmount) +
                    foundation::TextIcons::Trophy());
            }
            break;
        case Event::TalentType::Production:
            if (statusDescLabel) {
                statusDescLabel->SetText(TalentTexts::Multiplier(data.Secondary.AmountPerHour) +
                                         foundation::TextIcons::Trophy() + "/" +
                                         Translated("div.hour"));
            }
            break;
    }

    if (upgradeItem && upgradeItemContent) {
        // The old rows have to go first, otherwise every update would add another set below them.
        for (auto* child : upgradeItemContent->Children()) {
            platform::engine::Object::Destroy(*child);
        }
        // Config index n describes the step to level n + 1. At level 2 of 5 the loop takes indexes
        // 2, 3 and 4 and builds "Level 3" to "Level 5"; at the maximum level it builds no rows.
        for (int level = upgrade->CurrentLevel; level < upgrade->MaxLevel; ++level) {
            const auto config = Helper::GetTalentConfig(data, type, level);
            if (!config) {
                continue;
            }
            auto& row = platform::engine::Instantiate(
                upgradeItem, "Level " + std::to_string(level + 1), upgradeItemContent);
            if (auto* item = row.GetComponent<UpgradeItem>()) {
                item->Initialize(type, *config, level + 1, upgrade->MaxLevel);
            }
        }
    }
}

void TalentUpgradeSlot::OnTapBuyButton() {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto next = Helper::GetNextTalentConfig(*event->Data(), type);
    if (!next) {
        foundation::Log::Error("OnTapBuyButton - GetNextTalentConfig - nextLevelConfig is NIL!",
                               LogChannelName);
        return;
    }
    // Plus is tested before the day, so a talent locked by both leads to the Plus offer. A talent
    // locked by the day alone ignores the tap. The day index counts from zero: index 4 satisfies a
    // requirement of 5 days.
    if (!Helper::IsPlusRequirementMet(*event->Data(), *next)) {
        event->ShowPlusLayer();
    } else if (event->LastOpenDayIndex() + 1 >= next->Requirement.Days) {
        event->ShowBuyTalentConfirm(type);
    }
}

void TalentUpgradeSlot::ShowView(bool extended) {
    if (smallContent) {
        smallContent->GetObject().SetActive(!extended);
    }
    if (extendedContent) {
        extendedContent->GetObject().SetActive(extended);
    }
    // The slot takes over the size of the view it now shows; if that view is not set, the old size
    // stays.
    const auto* size = extended ? extendedContent : smallContent;
    if (size) {
        platform::ui::EnsureRect(GetObject()).SetSizeDelta(size->SizeDelta());
    }
    // The slot ends up active whatever its state was before. The switch comes last, so the object
    // is enabled again with its new view and size already in place.
    GetObject().SetActive(false);
    GetObject().SetActive(true);
}

void TalentUpgradeSlot::OnTapInfoButton() {
    ShowView(true);
}

void TalentUpgradeSlot::OnTapCloseButton() {
    ShowView(false);
}

}  // namespace features::calendars::DailyBonusCalendar
