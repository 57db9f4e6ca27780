/*
 * Fills the purchase boxes from the event's Plus data and keeps the popup current. Setup runs at
 * initialisation and on each Updated; it redraws the boxes, rearms the reload timer and renews the
 * offer block. OnDestroy ends the subscription and lifts the block.
 */
#include "features/calendars/dailybonuscalendar/PlusScene.h"

#include "core/data/OfferManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/PurchaseBox.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar {

void PlusScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    Setup();
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { Setup(); });
    }
}

void PlusScene::Setup() {
    auto* event = Event::Instance();
    // Without data nothing is drawn, and neither the reload nor the offer block is started.
    if (!event || !event->Data()) {
        return;
    }
    const auto& plus = event->Data()->Plus;
    const bool first =
        plus.Bought && (plus.BoughtVariant == "single" || plus.BoughtVariant == "first");
    const bool second = plus.Bought && plus.BoughtVariant == "double";
    if (plus.ShopItems.size() == 1 && box1) {
        box1->Initialize(1, plus.ShopItems[0], first, first);
    } else if (plus.ShopItems.size() >= 2) {
        // Each box gets its own purchase as bought and the other's as disabled: with "double", box
        // 1 is disabled and box 2 shows its checkmark.
        if (box1) {
            box1->Initialize(1, plus.ShopItems[0], first, second);
        }
        if (box2) {
            box2->Initialize(2, plus.ShopItems[1], second, first);
        }
    }
    // Clearing first leaves a single timer however often Setup runs, and a bought pass stops
    // reloading.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, "reloadTick");
    if (!plus.Bought) {
        foundation::ExtensionMethods::DelayActionWithId(
            *this, "reloadTick",
            [] {
                // The event is looked up again when the timer fires, so the action holds no
                // pointer to it or to the popup.
                if (auto* live = Event::Instance()) {
                    live->RequestInitData().Forget(LogChannelName);
                }
            },
            ReloadSeconds);
    }
    // The reload comes after 10 s and the block lasts 20 s, so an Updated that follows within the
    // next 10 s renews the block before it lapses.
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(static_cast<float>(OfferBlockSeconds));
    }
}

void PlusScene::OnDestroy() {
    // Reset before unblocking, so that no later Updated can run Setup and block the offers again.
    _updated.Reset();
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->UnblockOffers();
    }
    SceneController::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
