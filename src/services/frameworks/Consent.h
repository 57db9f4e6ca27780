#pragma once
// Consent: the step before a rewarded video that asks the consent service whether the player
// must see a consent form, and shows it when one is required.
//
//   Consent::SetServices({[&] { return &consentService; }});       // the root object
//   Consent::Execute([] { PlayVideo(); }, [] { PlayVideo(); });
//
// Execute stores both callbacks (a later call replaces them, also for a step still running:
// the earlier step then ends in the later call's callbacks). With the remote setting
// "consentEnabled" off (the default) success runs at once. Otherwise the consent information
// is updated (the player not tagged as under the age of consent); an update error logs
// "Form Error ({code}): {message}" on "telmoraads" and runs error; else the form is loaded and
// shown when required, and its dismissal runs error after "Dismissed ({code}): {message}", or
// success without an error (also when no form was needed).
//
// Without a consent service, with consent on, the step logs an error and runs error.
//
// Reset clears what the consent service stored, so that the player is asked again; only with
// "consentEnabled" on (without a service it logs a warning and does nothing).
//
// Rules: main thread only. Callbacks run on the main thread, from the consent service's
// answers in a later frame, or at once when consent is off.

#include <functional>
#include <string_view>

#include "foundation/LogChannels.h"

namespace platform::device {
class IConsentService;
}
namespace core::data {
class RemoteConfig;
}

namespace services::frameworks {

struct ConsentServices {
    // The platform's consent service. Empty or null: none (see above).
    std::function<platform::device::IConsentService*()> consentService;
    // The remote settings. Empty: the running DataManager's; none there: consent is off.
    std::function<const core::data::RemoteConfig*()> remoteConfig;
};

class Consent {
public:
    static constexpr std::string_view LogTag = foundation::LogChannel::Consent;

    static void Execute(std::function<void()> success, std::function<void()> error);
    static void Reset();

    static void SetServices(ConsentServices services);
    static const ConsentServices& Services();

private:
    static void OnInfoUpdated(platform::device::IConsentService& service);
    static void Succeed();
    static void Fail();

    static inline std::function<void()> _success;
    static inline std::function<void()> _error;
};

}  // namespace services::frameworks
