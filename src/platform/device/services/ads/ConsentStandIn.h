#pragma once
// ConsentStandIn: a consent service whose answers the test sets. An update makes the status
// Required or NotRequired (as SetFormRequired says; Obtained stays Obtained) unless an update
// error is set. Showing the form when it is required opens it until the test dismisses it
// (DismissForm: consent obtained; DismissFormWithError); a form error set beforehand fails the
// load without showing anything.
//
//   ConsentStandIn consent(loop);
//   consent.SetFormRequired(true);
//   consent.RequestConsentInfoUpdate(false, onUpdated);   // next frame: no error, Required
//   consent.LoadAndShowConsentFormIfRequired(onDismissed);
//   consent.DismissForm();                                 // next frame: no error, Obtained
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <vector>

#include "platform/device/services/ads/IConsentService.h"
#include "platform/device/services/internal/MainThread.h"

namespace platform::device {

class ConsentStandIn final : public IConsentService {
public:
    explicit ConsentStandIn(engine::Loop& loop) : _main(loop) {}

    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent,
                                  std::function<void(std::optional<ConsentError>)> onDone) override;
    void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<ConsentError>)> onDismissed) override;
    ConsentStatus Status() const override { return _status; }
    void Reset() override;

    // --- The test's side
    void SetFormRequired(bool required) { _formRequired = required; }
    void SetUpdateError(std::optional<ConsentError> error) { _updateError = std::move(error); }
    void SetFormError(std::optional<ConsentError> error) { _formError = std::move(error); }
    bool IsFormShowing() const { return static_cast<bool>(_form); }
    bool DismissForm();
    bool DismissFormWithError(ConsentError error);

    // --- What it was asked
    const std::vector<bool>& UpdateRequests() const { return _updates; }  // the age tags
    int FormsShown() const { return _formsShown; }
    int Resets() const { return _resets; }

private:
    internal::MainThread _main;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _formRequired = false;
    std::optional<ConsentError> _updateError;
    std::optional<ConsentError> _formError;
    std::function<void(std::optional<ConsentError>)> _form;
    std::vector<bool> _updates;
    int _formsShown = 0;
    int _resets = 0;
};

}  // namespace platform::device
