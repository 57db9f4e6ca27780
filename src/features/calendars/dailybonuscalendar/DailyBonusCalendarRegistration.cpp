// The daily bonus calendar: the event, its default theme, its player lines, its log channel
// and its reach into the store and the trophy shop's wallet.

#include <functional>
#include <utility>

#include "core/feature/FeatureRegistry.h"
#include "core/payment/PaymentManager.h"
#include "features/calendars/dailybonuscalendar/CalendarDoorsLine.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarContent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLine.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"

namespace {

using features::calendars::DailyBonusCalendar::Event;
using TrophyShop = features::progression::TrophyShop::Feature;

// Fills the event's service table with lambdas, so the calendar code reaches payment and the
// trophy shop without including them. The lambdas look their target up when called, not here, so
// those singletons may appear or go after installation.
void InstallHooks() {
    Event::Services services;
    // Without a payment manager the caller gets an empty subscription, and its handler is not kept
    // for a manager that starts later.
    services.subscribePaymentSuccess = [](std::function<void()> handler) {
        auto* payment = core::payment::PaymentManager::Current();
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    // With no payment manager the price points are dropped silently; nothing is queued.
    services.loadProducts = [](Event::Services::PricePoints points) {
        if (auto* payment = core::payment::PaymentManager::Current()) {
            payment->LoadProducts(std::move(points), {}, {});
        }
    };
    services.requestTrophyWallet = [] {
        if (auto* shop = TrophyShop::Instance()) {
            shop->RequestWallet();
        }
    };
    // Without a shop the balance reads 0, the same as an empty wallet.
    services.trophyWallet = []() -> std::int64_t {
        auto* shop = TrophyShop::Instance();
        return shop ? shop->Wallet() : 0;
    };
    services.subscribeTrophyWallet = [](std::function<void()> handler) {
        auto* shop = TrophyShop::Instance();
        // The event's argument is dropped, so a handler that wants the new balance has to read
        // trophyWallet itself.
        return shop ? shop->Updated.SubscribeScoped(
                          [handler = std::move(handler)](TrophyShop&) { handler(); })
                    : platform::engine::Subscription();
    };
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(calendars, dailybonuscalendar) {
    namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;
    // The second string is also the first segment of the paths in APIEndPoints.
    registration.AddComponent<Event>("DailyBonusCalendar", "daily-bonus-calendar2", 415);
    registration.AddContent(&DailyBonusCalendar::RegisterDailyBonusCalendarContent);
    registration.AddPlayerLine<DailyBonusCalendar::DailyBonusCalendarLine>();
    registration.AddPlayerLine<DailyBonusCalendar::CalendarDoorsLine>();
    registration.AddLogChannel(DailyBonusCalendar::LogChannelName);
    // The second hook undoes the first: it unsets the services, which is why users of a service
    // test it before calling.
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
