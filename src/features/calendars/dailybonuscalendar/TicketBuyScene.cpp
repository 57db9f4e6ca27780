/*
 * Asks the player to confirm a raffle ticket. Initialize takes the raffle configuration and the
 * broadcast from the scene parameter and fills the texts; the yes button closes the scene, then
 * either buys the ticket or opens the currency bailout.
 */
#include "features/calendars/dailybonuscalendar/TicketBuyScene.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaySelect.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

void TicketBuyScene::Initialize(const core::scenes::SceneParameter& parameter) {
    using core::l10n::CoreExtensionMethods;
    DataResponse::RaffleConfig config;
    DataResponse::Broadcast broadcast;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "raffleconfig", config)) {
        _raffleConfig = config;
    }
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, "broadcast", broadcast)) {
        _broadcast = broadcast;
    }
    // Both values are needed. With one missing the texts stay as they are, and the yes button
    // merely closes the scene.
    if (!_raffleConfig || !_broadcast) {
        return;
    }
    const std::string price = CoreExtensionMethods::ToChipString(_raffleConfig->Prize);
    if (amountLabel) {
        amountLabel->SetText(price);
    }
    if (desc) {
        // The order of the texts under desc matters: the first takes the price, the second the
        // broadcast's start date.
        const auto texts = desc->GetComponentsInChildren<ui::LocalizedText>(true);
        if (!texts.empty()) {
            texts[0]->SetReplacements("amount", price, "", "");
        }
        if (texts.size() > 1) {
            texts[1]->SetSuffix(" " +
                                CoreExtensionMethods::DateFormatted(_broadcast->StartDateTime()));
        }
    }
    if (daySelect) {
        daySelect->Initialize(*_broadcast);
    }
}

void TicketBuyScene::OnTapYesButton() {
    CloseScene();
    auto* event = Event::Instance();
    if (!event || !event->Data() || !_raffleConfig || !_broadcast) {
        return;
    }
    // A balance equal to the price is enough: with a price of 50, 50 buys and 49 leads to the
    // bailout.
    if (event->Data()->Collectables.Amount < _raffleConfig->Prize) {
        event->ShowCurrencyBailout();
        return;
    }
    event->BuyRaffleTicket(_broadcast->Slug);
}

void TicketBuyScene::OnTapNoButton() {
    CloseScene();
}

}  // namespace features::calendars::DailyBonusCalendar
