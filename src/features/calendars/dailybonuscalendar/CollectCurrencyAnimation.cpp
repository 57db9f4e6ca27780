/*
 * Compares each Updated balance with the highest one seen so far and restarts the icon's
 * animations when it is beaten. Start sets the baseline, and the subscription lives from OnEnable
 * to OnDisable, so a hidden component does not react.
 */
#include "features/calendars/dailybonuscalendar/CollectCurrencyAnimation.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void CollectCurrencyAnimation::Start() {
    auto* event = Event::Instance();
    if (event && event->Data()) {
        _lastAmount = event->Data()->Collectables.Amount;
    }
}

void CollectCurrencyAnimation::OnEnable() {
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { OnUpdated(); });
    }
}

void CollectCurrencyAnimation::OnDisable() {
    _updated.Reset();
}

void CollectCurrencyAnimation::OnUpdated() {
    auto* event = Event::Instance();
    // A drop leaves _lastAmount as it is: with 50 remembered, going to 30 and back to 45 plays
    // nothing, while 51 does.
    if (!event || !event->Data() || event->Data()->Collectables.Amount <= _lastAmount) {
        return;
    }
    // Stored before the icon check, so the growth counts as seen even when there is no icon to
    // animate.
    _lastAmount = event->Data()->Collectables.Amount;
    if (!currencyIcon) {
        return;
    }
    using core::l10n::CoreExtensionMethods;
    CoreExtensionMethods::PlayChildrenAnimations(*currencyIcon, "", false);
    if (featureLogo) {
        CoreExtensionMethods::PlayChildrenAnimations(*featureLogo, "", false);
    }
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::calendars::DailyBonusCalendar
