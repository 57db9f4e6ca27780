/*
 * Shows one joker-priced offer and carries out its purchase. Either Initialize stores the price
 * that Buy later uses, while the tap handler alone decides between exchange and booster. The item
 * does not remember which kind it was filled with, so the template must wire the matching handler.
 */
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using core::l10n::CoreExtensionMethods;

}  // namespace

platform::engine::Event<>& PurchaseItem::OnJokerBailout() {
    // One event shared by all items, created on first use; it outlives the shop, so the bail-out
    // can be answered after the shop has closed.
    static platform::engine::Event<> bailout;
    return bailout;
}

void PurchaseItem::Initialize(const DataResponse::JokerExchangeConfig& exchange) {
    _jokerPrice = exchange.Joker;
    const std::string received = CoreExtensionMethods::ToChipString(exchange.Amount);
    for (auto* text : {amount, desc}) {
        if (text) {
            text->SetReplacements("amount", received, "", "");
        }
    }
    if (prize) {
        prize->SetText(CoreExtensionMethods::ToChipString(exchange.Joker));
    }
}

// The amount text is left untouched here; the number of spins goes into desc alone.
void PurchaseItem::Initialize(const DataResponse::Booster& booster) {
    _jokerPrice = booster.Jokers;
    if (desc) {
        desc->SetReplacements("amount", CoreExtensionMethods::ToChipString(booster.Spins), "", "");
    }
    if (prize) {
        prize->SetText(CoreExtensionMethods::ToChipString(booster.Jokers));
    }
}

void PurchaseItem::OnTapBuyButton() {
    Buy(false);
}

void PurchaseItem::OnTapBoosterBuyButton() {
    Buy(true);
}

void PurchaseItem::Buy(bool booster) {
    // Copied before the scene closes, because closing may destroy this item; from there on only
    // locals and static calls are used.
    const int price = _jokerPrice;
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* scene = GetObject().GetComponentInParent<core::scenes::SceneController>();
        scenes && scene) {
        scenes->CloseScene(*scene, true);
    }
    auto* data = core::data::DataManager::Running();
    // True means the bail-out has taken over, so no exchange is sent. The callback captures
    // nothing and can run after the item is gone. Without a DataManager the check is skipped and
    // the request goes out.
    if (data && data->User().TryJokerBailout(price, [] { OnJokerBailout().Raise(); })) {
        return;
    }
    if (auto* event = Event::Instance()) {
        event->ExchangeJokers(price, booster);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
