/*
 * Presents the next level of one talent and acts on its buy button. Initialize finds the talent
 * named by the parameter, fills the texts and stores price, currency type and verdict in the
 * scene. OnTapBuyButton decides from these stored values, so the verdict is that of the moment the
 * popup was set up. If Initialize returns early on a fresh scene, the verdict stays false and the
 * currency type empty, and the button then only closes the popup.
 */
#include "features/calendars/dailybonuscalendar/TalentsBuyScene.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

void Fill(ui::LocalizedText* text, const std::string& slug, const TalentTexts::Values& values) {
    if (!text) {
        return;
    }
    text->SetTranslationSlug(slug);
    text->SetReplacements("multiplier", values.multiplier, "level", values.level);
    text->AddReplacement("amount", values.amount);
}

}  // namespace

void TalentsBuyScene::Initialize(const core::scenes::SceneParameter& parameter) {
    foundation::ExtensionMethods::TryGetValueAs(parameter, "type", _type);
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const auto upgrade = TalentsFactoryHelper::GetCurrentTalentUpgrade(data, _type);
    const auto next = TalentsFactoryHelper::GetNextTalentConfig(data, _type);
    if (!upgrade || !next) {
        return;
    }
    const auto values =
        TalentTexts::Make(data, _type, *next, upgrade->CurrentLevel, upgrade->MaxLevel);
    Fill(title, event->GetLocalizedTextSlugVariant(TalentTexts::SlugKey("title_", _type), true),
         values);
    Fill(desc, event->GetLocalizedTextSlugVariant(TalentTexts::SlugKey("desc_", _type), true),
         values);
    if (icon) {
        icon->SetAddress(event->GetAssetAddressVariant("images/talents/icons/" + _type + "_big"));
    }
    if (iconText) {
        const bool storekeeper = _type.find("storekeeper") != std::string::npos;
        iconText->GetObject().SetActive(storekeeper);
        if (storekeeper) {
            iconText->SetText("+" + values.amount);
        }
    }
    _amount = next->Price.Amount;
    _currencyType = next->Price.Type;
    auto* dataManager = core::data::DataManager::Running();
    // Without a running data manager the count is 0, so any joker price above 0 is treated as too
    // high.
    const int jokers = dataManager ? dataManager->User().WalletJoker() : 0;
    const auto purchase = TalentTexts::Purchase(next->Price, data.Collectables.Amount, jokers);
    _isBuyable = purchase.buyable;
    if (status && !purchase.key.empty()) {
        // Only the joker shortage comes with a key that already carries its "dbc_default." prefix;
        // the other keys go through the theme's variant lookup.
        status->SetTranslationSlug(purchase.themed
                                       ? event->GetLocalizedTextSlugVariant(purchase.key, true)
                                       : purchase.key);
        if (!purchase.replacement.empty()) {
            // The two empty strings fill the second replacement pair, which this text does not
            // use.
            status->SetReplacements(purchase.replacement,
                                    core::l10n::CoreExtensionMethods::ToChipString(_amount), "",
                                    "");
        }
    }
}

void TalentsBuyScene::OnTapBuyButton() {
    auto* event = Event::Instance();
    // The popup closes before any follow-up opens. The code below still reads members of the
    // scene, so it relies on the object staying alive until the handler returns.
    CloseScene();
    if (!event) {
        return;
    }
    if (_isBuyable) {
        event->BuyTalent(_type);
        return;
    }
    switch (TalentTexts::Kind(_currencyType)) {
        case TalentTexts::PriceKind::Currency:
            event->ShowCurrencyShop();
            break;
        case TalentTexts::PriceKind::Joker:
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                scenes->CloseAllPopupScenes();
            }
            if (auto* data = core::data::DataManager::Running()) {
                // The bail-out receives the full price, not the shortfall: with 4 jokers and a
                // price of 10 it gets 10.
                data->User().TryJokerBailout(_amount, {});
            }
            break;
        case TalentTexts::PriceKind::Other:
            break;
    }
}

}  // namespace features::calendars::DailyBonusCalendar
