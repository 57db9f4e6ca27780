/*
 * Holds one consent status and at most one open form, the stored dismissal callback. An update
 * decides the status. The show call acts on it, and a dismissal empties the slot and posts the
 * answer.
 */
#include "platform/device/services/ads/ConsentStandIn.h"

namespace platform::device {

void ConsentStandIn::RequestConsentInfoUpdate(
    bool tagForUnderAgeOfConsent, std::function<void(std::optional<ConsentError>)> onDone) {
    _updates.push_back(tagForUnderAgeOfConsent);
    // Error and form setting are read when the task runs, so changes made before then still count.
    _main.Post([this, onDone = std::move(onDone)] {
        if (!_updateError && _status != ConsentStatus::Obtained) {
            _status = _formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (onDone) {
            onDone(_updateError);
        }
    });
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(
    std::function<void(std::optional<ConsentError>)> onDismissed) {
    // An empty callback in _form would read as no form showing.
    if (!onDismissed) {
        onDismissed = [](std::optional<ConsentError>) {};
    }
    // A call while a form is open is answered without error and leaves the first callback waiting.
    if (_status != ConsentStatus::Required || _form) {
        _main.Post([onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
        return;
    }
    if (_formError) {
        _main.Post(
            [onDismissed = std::move(onDismissed), error = *_formError] { onDismissed(error); });
        return;
    }
    ++_formsShown;
    _form = std::move(onDismissed);
}

void ConsentStandIn::Reset() {
    ++_resets;
    _status = ConsentStatus::Unknown;
}

bool ConsentStandIn::DismissForm() {
    if (!_form) {
        return false;
    }
    _status = ConsentStatus::Obtained;
    _main.Post([callback = std::exchange(_form, {})] { callback(std::nullopt); });
    return true;
}

bool ConsentStandIn::DismissFormWithError(ConsentError error) {
    if (!_form) {
        return false;
    }
    // The status is left as it was, so while it is Required a later show call can open a form
    // again.
    _main.Post([callback = std::exchange(_form, {}), error] { callback(error); });
    return true;
}

}  // namespace platform::device
