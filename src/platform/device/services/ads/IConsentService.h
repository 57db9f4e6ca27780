#pragma once
// The consent service (the ad platform's user-messaging service) as the program's consent step
// sees it: update the consent information, then load and show the consent form if one is
// required; reset clears what was stored so that the player is asked again.
//
//   consent.RequestConsentInfoUpdate(false, [&](std::optional<ConsentError> e) {
//       if (e) return fail(*e);
//       consent.LoadAndShowConsentFormIfRequired([&](std::optional<ConsentError> e) { ... });
//   });
//
// Rules: calls from the main thread; answers on the main thread in a later frame.

#include <functional>
#include <optional>
#include <string>

namespace platform::device {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void RequestConsentInfoUpdate(
        bool tagForUnderAgeOfConsent, std::function<void(std::optional<ConsentError>)> onDone) = 0;
    // Answers at once (in a later frame) when no form is required; otherwise when the player
    // has dismissed the form.
    virtual void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<ConsentError>)> onDismissed) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void Reset() = 0;
};

}  // namespace platform::device
