/*
 * Fills one or two purchase boxes from the event's calendar and ties the scene to the details
 * button, the event and the store through four subscriptions. An event update runs Reload, which
 * drops all four and goes through Initialize again with the stored parameter. Each callback holds
 * a Ref and does nothing once the scene no longer resolves.
 */
#include "features/calendars/pluscalendar/PlusScene.h"

#include "core/data/OfferManager.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PurchaseBox.h"
#include "platform/engine/Ref.h"
#include "ui/SwapButton.h"

namespace features::calendars::PlusCalendar {

void PlusScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Kept because Reload has to call Initialize without being given a parameter.
    _sceneParameter = parameter;
    const platform::engine::Ref<PlusScene> self(this);
    if (showDetailsButton) {
        _activated = showDetailsButton->Activated.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->ShowDetails(true);
            }
        });
        _deactivated = showDetailsButton->Deactivated.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->ShowDetails(false);
            }
        });
    }
    auto* event = Event::Instance();
    if (event && event->Data()) {
        const auto& data = *event->Data();
        const bool held = data.PlusEnabled;
        const bool doubleChips = data.PlusChipsMultiplier;
        if (data.PlusShopItems.size() == 1 && box1) {
            box1->Initialize(1, data.PlusShopItems[0], held && !doubleChips, held && !doubleChips);
        } else if (data.PlusShopItems.size() >= 2) {
            if (box1) {
                // With two offers the flags mirror each other. Holding the pass without double
                // chips gives box1 bought and box2 disabled; with double chips, box1 is disabled
                // and box2 bought; without a pass, both can be bought.
                box1->Initialize(1, data.PlusShopItems[0], held && !doubleChips,
                                 held && doubleChips);
            }
            if (box2) {
                box2->Initialize(2, data.PlusShopItems[1], held && doubleChips,
                                 held && !doubleChips);
            }
        }
    }
    if (event) {
        _updated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* scene = self.Get()) {
                scene->Reload();
            }
        });
    }
    // The service is optional; when it is empty, no purchase subscription is made.
    if (const auto& subscribe = Event::GetServices().subscribePaymentSuccess) {
        _purchased = subscribe([self] {
            if (auto* scene = self.Get()) {
                scene->OnPurchaseSuccess();
            }
        });
    }
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffersWithTimer(Event::OfferBlockSeconds);
    }
}

void PlusScene::ShowDetails(bool shown) {
    const auto* event = Event::Instance();
    // The second box takes part only with two or more items, because Initialize gives it no item
    // otherwise.
    const bool two = event && event->Data() && event->Data()->PlusShopItems.size() > 1;
    for (auto* box : {box1, two ? box2 : nullptr}) {
        if (!box) {
            continue;
        }
        if (shown) {
            box->ShowDetails();
        } else {
            box->HideDetails();
        }
    }
}

void PlusScene::OnPurchaseSuccess() {
    // Reset before closing, so a further payment success does not come back here.
    _purchased.Reset();
    CloseScene();
}

void PlusScene::Reload() {
    // Comes before the teaser reload, so an Updated raised during it cannot enter Reload again.
    Unsubscribe();
    if (auto* event = Event::Instance()) {
        event->AfterBuyTeaserReload();
    }
    Initialize(_sceneParameter);
}

void PlusScene::Unsubscribe() {
    _activated.Reset();
    _deactivated.Reset();
    _updated.Reset();
    _purchased.Reset();
}

void PlusScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->UnblockOffers();
    }
    Unsubscribe();
}

void PlusScene::OnDestroy() {
    // Repeated here to cover a scene that is destroyed without a close request.
    Unsubscribe();
    SceneController::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
