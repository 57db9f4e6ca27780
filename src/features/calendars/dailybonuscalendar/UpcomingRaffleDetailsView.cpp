/*
 * Fills the raffle page for one upcoming draw and hands that same draw to the ticket popup.
 * Activate looks up the raffle configuration by the broadcast's slug, keeps copies of both, then
 * writes the labels, the first prize and the ticket slots. OnTapBuyTicket works from those copies,
 * so it needs an earlier Activate that got past the lookup.
 */
#include "features/calendars/dailybonuscalendar/UpcomingRaffleDetailsView.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "features/calendars/dailybonuscalendar/TicketSlot.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using core::l10n::CoreExtensionMethods;

void UpcomingRaffleDetailsViewShow(platform::engine::Object& object, bool shown) {
    object.SetActive(shown);
}

}  // namespace

void UpcomingRaffleDetailsView::Activate(const DataResponse::Broadcast& broadcast, bool instant) {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    // The checks for data and configuration come before the base class call and any assignment, so
    // a draw that fails them leaves both the page and the stored pair untouched.
    const auto& data = *event->Data();
    const auto config = data.RaffleConfigs.find(broadcast.Slug);
    if (config == data.RaffleConfigs.end()) {
        return;
    }
    RaffleDetailsView::Activate(broadcast, instant);
    _broadcast = broadcast;
    _raffleConfig = config->second;
    if (startAtLabel) {
        startAtLabel->SetReplacements(
            "time", CoreExtensionMethods::TimeFormatted(broadcast.StartDateTime()), "", "");
    }
    if (buyAmountLabel) {
        buyAmountLabel->SetText(CoreExtensionMethods::ToChipString(_raffleConfig->Prize));
    }
    // Refers to the stored copy's list, not the event's data. Only entry 0 is shown, and hasPrize
    // guards each access to it because the list may be empty.
    const auto& prizes = _raffleConfig->Prizes;
    const bool hasPrize = !prizes.empty();
    if (prizeImage) {
        UpcomingRaffleDetailsViewShow(prizeImage->GetObject(), hasPrize);
        if (hasPrize) {
            prizeImage->SetAddress(
                event->GetAssetAddressVariant("images/lotterie/prizes_small/" + prizes[0].Slug));
        }
    }
    if (prizeLabel) {
        UpcomingRaffleDetailsViewShow(prizeLabel->GetObject(), hasPrize);
        if (hasPrize) {
            prizeLabel->SetText(prizes[0].Title);
        }
    }
    if (prizeAmount) {
        UpcomingRaffleDetailsViewShow(prizeAmount->GetObject(), hasPrize);
        if (hasPrize) {
            prizeAmount->SetText(CoreExtensionMethods::ToChipString(prizes[0].AltChips));
        }
    }
    if (content && raffleTicketPrefab) {
        // Slots from an earlier Activate are removed first; otherwise the lists of successive
        // draws would pile up under the same parent.
        Clear(content);
        const auto tickets = RaffleRules::TicketsOf(data, broadcast.Slug);
        for (const auto& ticket : tickets) {
            auto& slot = platform::engine::Instantiate(raffleTicketPrefab, "TicketSlot", content);
            if (auto* view = slot.GetComponent<TicketSlot>()) {
                view->Initialize(ticket, broadcast);
            }
        }
        // Padding slots come from the same template but get no Initialize call, so they keep the
        // hidden content that TicketSlot::Awake sets. They are made after the tickets and so
        // follow them.
        const int empty = RaffleRules::EmptySlots(static_cast<int>(tickets.size()), true);
        for (int i = 0; i < empty; ++i) {
            platform::engine::Instantiate(raffleTicketPrefab, "EmptySlot", content);
        }
    }
    if (auto* scroll = GetObject().GetComponentInParent<platform::ui::ScrollRect>()) {
        foundation::ExtensionMethods::ScrollToTop(*scroll, 0, platform::tween::Ease::InOutQuad);
    }
}

void UpcomingRaffleDetailsView::OnTapBuyTicket() {
    auto* event = Event::Instance();
    // Both copies are set together in Activate; until then a tap does nothing.
    if (event && _raffleConfig && _broadcast) {
        event->ShowBuyTicketConfirm(*_raffleConfig, *_broadcast);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
