// The plus calendar: the event, its default theme, its player line, its log channel and its
// reach into the store and the session.

#include <functional>
#include <utility>

#include "core/app/Session.h"
#include "core/feature/FeatureRegistry.h"
#include "core/payment/PaymentManager.h"
#include "features/calendars/pluscalendar/PlusCalendarContent.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarLine.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"

namespace {

using features::calendars::PlusCalendar::Event;

// Fills the event's service slots. Each lambda looks up its manager when called, not here, so the
// hooks can be installed before the payment manager or the session exists.
void InstallHooks() {
    Event::Services services;
    services.subscribePaymentSuccess = [](std::function<void()> handler) {
        auto* payment = core::payment::PaymentManager::Current();
        // The signal passes an argument that the handler does not take, so the inner lambda drops
        // it. Without a payment manager the caller gets an empty subscription and hears of no
        // purchase until it subscribes again.
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    services.reloadSession = [](bool force) {
        // With no current session the call does nothing.
        if (auto* session = core::app::Session::Current()) {
            session->Reload(force);
        }
    };
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(calendars, pluscalendar) {
    namespace PlusCalendar = features::calendars::PlusCalendar;
    registration.AddComponent<Event>("PlusCalendar", "plus-calendar", 417);
    registration.AddContent(&PlusCalendar::RegisterPlusCalendarContent);
    registration.AddPlayerLine<PlusCalendar::PlusCalendarLine>();
    registration.AddLogChannel(PlusCalendar::LogChannelName);
    // The second lambda reads the services when it is called, so its list reflects InstallHooks
    // only after that has run; an empty list means both slots are filled.
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
}
