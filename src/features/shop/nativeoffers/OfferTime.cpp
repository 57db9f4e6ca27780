/*
 * Counts down to an expiry by comparing it with the server clock on each tick instead of
 * subtracting seconds, so a late tick causes no drift. Start launches the ticking routine,
 * Initialize gives it an expiry, and UpdateTime ends it through the flag they share.
 */
#include "features/shop/nativeoffers/OfferTime.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::NativeOffers {

void OfferTime::Start() {
    StartRoutine(Repeat());
}

platform::engine::Routine OfferTime::Repeat() {
    // The flag starts out true, so ticks before Initialize do nothing but keep the routine alive.
    while (_running) {
        UpdateTime();
        co_await platform::engine::WaitForSeconds{1};
    }
}

void OfferTime::Initialize(std::int64_t startTime, std::function<void()> timeOutCallback) {
    _timeOutCallback = std::move(timeOutCallback);
    _expireDate = foundation::UnixTime::ToDateTime(static_cast<std::int32_t>(startTime));
    _running = true;
    // An expiry already past runs the callback from inside this call.
    UpdateTime();
}

void OfferTime::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

void OfferTime::UpdateTime() {
    if (!_expireDate || !_running) {
        return;
    }
    const auto now = core::data::DataManager::CurrentServerTime().reading;
    _remaining = std::chrono::duration_cast<std::chrono::seconds>(_expireDate->reading - now);
    if (expireTxt) {
        expireTxt->SetReplacements(
            "endtime", core::l10n::CoreExtensionMethods::Formatted(_remaining, true, true), "", "");
    }
    // The cast drops fractions, so 0.9 seconds left already counts as 0. The flag falls before the
    // callback, so a nested UpdateTime returns early and can't run it again.
    if (_remaining.count() <= 0) {
        _running = false;
        if (_timeOutCallback) {
            _timeOutCallback();
        }
    }
}

}  // namespace features::shop::NativeOffers
